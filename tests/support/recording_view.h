#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "contract/request_interface.h"
#include "contract/view_interface.h"
#include "shared/slot_entry.h"

// A view that records every call the controller makes on it, in order, and answers the write
// warning from a queue the test fills (the default answer when the queue is empty).
//
// Each call is kept as one line of a transcript, so a test can compare a whole sequence:
//   "directory: <text>"   "message: <text>"   "popup: <text>"   "enable confirm"
//   "main loop"           "table: <rows>"      "mode: directory select" / "slot table" /
//   "item restore"        "warning: accepted" / "warning: declined"
//   "choose folder: <texts joined by " | ">"  "search folder: <question>"
//   "unwritten changes: write" / "discard" / "stay"
//   "backups of <slot>: <texts joined by " | ", not restorable ones marked "(x) ">" - the rows
//       as they stand when the list is answered: while it is open, posted work runs until every
//       row has been updated (a user who waits for the list to fill), or while_choosing_backup
//       runs in place of that wait
//   "confirm restore: <text>"
//   "reapply offer: shown" / "hidden"    "confirm reapply: <text>"
//   "close window"        "confirm leave: <text>"
// The progress lines come at the pace of the file work, so they are kept apart: their texts in
// progress_lines() ("" where the line was hidden) and, at the same positions,
// progress_cancellable() (whether the line showed its Cancel). So do the values of the slot
// table's rows: each update as "<index>: <hearts>, <arrows>, <rupees>", "<index>: cannot be read"
// or "<index>: not read" in slot_value_updates(), and the value cells of the last table as they
// stand in table_values().
//
// Work handed to the window's thread (from any thread) waits until the test runs it, on the
// test's thread, with run_posted() or run_posted_until(). Work handed over with a delay waits on
// the view's own clock, which only run_delayed() advances: run_posted() never runs it.
// Table rows are written as name/status pairs ("table: slot_01 mod, slot_00 not_found"); the
// full rows of each table call are kept in tables().
class RecordingView : public ViewInterface {
public:
    RecordingView() = default;

    // A factory for Main that stores the created view's address in *created.
    static std::function<std::unique_ptr<ViewInterface>(RequestInterface&)>
    factory(RecordingView** created);

    void display_directory_of_save_slots(const std::string& text) override;
    void display_message_from_process(const std::string& text) override;
    void enable_directory_confirm_button() override;
    void start_main_loop() override;
    void set_save_slot_table_data(const std::vector<SlotEntry>& rows) override;
    void update_slot_values(std::size_t index, const SlotRowValues& values) override;
    void enter_directory_select_mode() override;
    void enter_slot_table_mode() override;
    void enter_item_restore_mode() override;
    void display_popup_info(const std::string& text) override;
    bool display_write_to_file_warning(const std::string& changes) override;
    std::optional<std::size_t>
    choose_found_save_folder(const std::vector<std::string>& folders) override;
    std::string choose_folder_to_search(const std::string& question) override;
    UnwrittenChangesAnswer ask_about_unwritten_changes() override;
    std::optional<std::size_t>
    choose_backup_to_restore(const std::string& slot_name, const std::vector<std::string>& backups,
                             const std::vector<bool>& restorable) override;
    void update_backup_row(std::size_t index, const std::string& text, bool restorable) override;
    bool confirm_restore(const std::string& text) override;
    void offer_reapply_of_undone_changes(bool offered) override;
    bool confirm_reapply_of_undone_changes(const std::string& text) override;
    void run_on_window_thread(std::function<void()> work) override;
    void run_on_window_thread_after(std::chrono::milliseconds delay,
                                    std::function<void()> work) override;
    void display_progress(const std::string& text, bool cancellable) override;
    void enable_save_controls(bool enabled) override;
    void close_window() override;
    bool confirm_leave_during_write(const std::string& text) override;
    // Recorded as "about: " and the paragraphs joined by " | ", then " | language: " and the kept
    // language when one is kept.
    void show_about(const std::vector<std::string>& paragraphs,
                    const std::string& kept_language) override;

    // Runs the posted work, and any work it posts, until none waits; the number run. Delayed
    // work whose time has not come on the view's clock stays waiting.
    std::size_t run_posted();
    // Advances the view's clock by up_to, running on the way the posted work, as run_posted()
    // does, and each delayed work as its time comes: in the order of their times, those of one
    // time in the order handed over. While one runs the clock stands at its time, so that work
    // it hands over with a delay is due that much after it (and runs too when that is within
    // up_to). The number of pieces of work run; run_delayed(0ms) runs what is due now.
    std::size_t run_delayed(std::chrono::milliseconds up_to);
    // The view's clock: the sum of what run_delayed() has advanced it by, from 0.
    std::chrono::milliseconds clock() const;
    // Delayed work not yet run, and how long until the next one is due on the view's clock
    // (nothing when none waits).
    std::size_t delayed_waiting() const;
    std::optional<std::chrono::milliseconds> next_delayed_due_in() const;
    // Runs posted work as it arrives until the condition holds after a piece of work (or at
    // once); false when it did not hold within the time. For work that other threads post.
    bool run_posted_until(const std::function<bool()>& condition,
                          std::chrono::milliseconds within = std::chrono::seconds(20));
    // Work posted and not yet run.
    std::size_t posted_waiting() const;

    // Answers for the next write warnings, first in first out.
    std::deque<bool> warning_answers;
    // What each write warning listed, in order.
    std::vector<std::string> warning_changes;
    bool default_warning_answer = true;
    // Answers for the next found-folder choosers (nothing when empty: cancelled) and for the
    // next offers to search a folder ("" when empty: declined).
    std::deque<std::optional<std::size_t>> folder_choices;
    std::deque<std::string> folders_to_search;
    // Answers for the next questions about unwritten changes on closing (Stay when empty).
    std::deque<UnwrittenChangesAnswer> unwritten_changes_answers;
    // Answers for the next backup lists (nothing when empty: cancelled) and restore questions
    // (no when empty).
    std::deque<std::optional<std::size_t>> backup_choices;
    std::deque<bool> restore_answers;
    // Answers for the next questions before undone changes are applied again (no when empty).
    std::deque<bool> reapply_answers;
    // Answers for the next questions whether to leave while a write is held (no when empty).
    std::deque<bool> leave_answers;
    // Whether the offer to apply undone changes again is shown now.
    bool reapply_offered = false;
    // Run while a backups list is open, before it is answered, in place of waiting for its rows
    // to fill: the test runs the posted work it wants.
    std::function<void()> while_choosing_backup;
    // Run while the restore question is open, before it is answered: what the game does then.
    std::function<void()> while_asking_restore;
    // Run while any question or chooser but the backups list is open, before it is answered
    // (not again for a question asked from inside it): jobs that end while the user reads.
    std::function<void()> while_asking;

    // Every call so far, one line each.
    const std::vector<std::string>& transcript() const { return m_transcript; }
    // The calls since the last clear().
    std::vector<std::string> since_clear() const;
    // Forgets nothing; marks where since_clear() starts.
    void clear() { m_mark = m_transcript.size(); }

    // Only the texts of one kind of call, in order, over the whole run.
    std::vector<std::string> messages() const { return texts_of("message: "); }
    std::vector<std::string> popups() const { return texts_of("popup: "); }
    const std::vector<std::vector<SlotEntry>>& tables() const { return m_tables; }
    const std::vector<std::string>& progress_lines() const { return m_progress; }
    const std::vector<bool>& progress_cancellable() const { return m_progress_cancellable; }
    const std::vector<std::string>& slot_value_updates() const { return m_slot_value_updates; }
    // One text per row of the last table, as its value cells show it: "reading..." until filled
    // for a row with a save file, then "<hearts>, <arrows>, <rupees>" or "cannot be read"; ""
    // for a row without values.
    const std::vector<std::string>& table_values() const { return m_table_values; }
    // Whether the save controls are enabled now (they are until disabled; kept out of the
    // transcript, since they come at the pace of the file work), and whether close_window() was
    // called.
    bool save_controls_enabled() const { return m_save_controls_enabled; }
    bool window_closed() const { return m_window_closed; }
    // The rows of the backups list open now (or last open), as they stand, not restorable ones
    // marked "(x) ", and the updates that came while no list was open.
    std::vector<std::string> backup_rows() const;
    std::size_t backup_row_updates_while_closed() const { return m_backup_updates_while_closed; }
    // The mode last entered, or "" when no mode call was made.
    std::string mode() const { return m_mode; }
    // The directory text last shown, or "" when none.
    std::string directory() const { return m_directory; }

private:
    void _while_question_open();
    bool m_in_question = false;
    std::vector<std::string> texts_of(const std::string& prefix) const;
    void record(std::string line) { m_transcript.push_back(std::move(line)); }
    void enter_mode(const std::string& mode);

    std::function<void()> _take_posted();
    // Moves the first delayed work due by the given time to the end of the posted work and sets
    // the clock to its time; false when none is due by then.
    bool _post_next_delayed(std::chrono::milliseconds by);

    struct Delayed {
        std::chrono::milliseconds due;
        std::function<void()> work;
    };

    mutable std::mutex m_posted_mutex;
    std::condition_variable m_posted_arrived;
    std::deque<std::function<void()>> m_posted;
    // Guarded by m_posted_mutex, as the posted work; kept in the order handed over.
    std::vector<Delayed> m_delayed;
    std::chrono::milliseconds m_clock{0};

    std::vector<std::string> m_transcript;
    std::size_t m_mark = 0;
    std::vector<std::vector<SlotEntry>> m_tables;
    std::vector<std::string> m_progress;
    std::vector<bool> m_progress_cancellable;
    std::vector<std::string> m_slot_value_updates;
    std::vector<std::string> m_table_values;
    bool m_save_controls_enabled = true;
    bool m_window_closed = false;
    std::vector<std::string> m_backup_texts;
    std::vector<bool> m_backup_restorable;
    std::vector<bool> m_backup_updated;
    bool m_backup_list_open = false;
    std::size_t m_backup_updates_while_closed = 0;
    std::string m_mode;
    std::string m_directory;
};
