#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "shared/slot_entry.h"

// The answers to closing the window while an open save has unwritten changes.
enum class UnwrittenChangesAnswer { Write, Discard, Stay };

// What a row of the slot table shows of its save's values, once the read of them has ended.
struct SlotRowValues {
    enum class State {
        read,       // the texts below are shown
        unreadable, // the hearts cell says that the save cannot be read; the others are empty
        not_read,   // the read was cancelled before this row: its cells are emptied
    };
    State state = State::read;
    std::string hearts; // "current / max", e.g. "3.0 / 10.0"
    std::string arrows;
    std::string rupees;
};

// What the controller requires of the view. GUIMain implements it; controller tests use a
// recording fake.
class ViewInterface {
public:
    virtual ~ViewInterface() = default;

    virtual void display_directory_of_save_slots(const std::string& text) = 0;
    // Appends the text and one line break to the message panel.
    virtual void display_message_from_process(const std::string& text) = 0;
    virtual void enable_directory_confirm_button() = 0;
    // Runs the event loop; returns when the window has been closed.
    virtual void start_main_loop() = 0;
    // The slot table, newest first. A row whose slot has a save file (SlotEntry::has_save_file)
    // shows "reading..." in its value cells until update_slot_values fills them; the others show
    // no values.
    virtual void set_save_slot_table_data(const std::vector<SlotEntry>& rows) = 0;
    // A row of the table shown now gets its save's values, once read (or why it has none);
    // ignored for an index outside the table.
    virtual void update_slot_values(std::size_t index, const SlotRowValues& values) = 0;
    virtual void enter_directory_select_mode() = 0;
    virtual void enter_slot_table_mode() = 0;
    virtual void enter_item_restore_mode() = 0;
    // A modal information box; returns when closed.
    virtual void display_popup_info(const std::string& text) = 0;
    // The write warning, with what will be written after its own text: the slot or the file,
    // then one line for each value that changes. True only for OK.
    virtual bool display_write_to_file_warning(const std::string& changes) = 0;
    // A chooser of one of several found save folders, each described in one text, newest
    // first; the position chosen, or nothing when cancelled.
    virtual std::optional<std::size_t>
    choose_found_save_folder(const std::vector<std::string>& folders) = 0;
    // Offers to search a folder of the user's choice (a portable emulator's) after the usual
    // places held nothing; the folder, or "" when declined.
    virtual std::string choose_folder_to_search(const std::string& question) = 0;
    // The backups of a slot, newest first, each described in one text; only those marked
    // restorable can be chosen. Modal: while it is open, work handed to the window's thread
    // runs, and update_backup_row changes its rows. The position chosen for restoring, or nothing
    // when cancelled.
    virtual std::optional<std::size_t>
    choose_backup_to_restore(const std::string& slot_name, const std::vector<std::string>& backups,
                             const std::vector<bool>& restorable) = 0;
    // A row of the backups list that is open now gets its text and whether it can be chosen,
    // once the backup has been read; ignored when no backups list is open.
    virtual void update_backup_row(std::size_t index, const std::string& text, bool restorable) = 0;
    // The one question before a restore; true only for yes.
    virtual bool confirm_restore(const std::string& text) = 0;
    // Asks what to do with unwritten changes when the window is being closed.
    virtual UnwrittenChangesAnswer ask_about_unwritten_changes() = 0;
    // Shows or hides the item restore panel's offer to apply again the changes of a write that
    // a save of the game undid; entering the item restore mode hides it.
    virtual void offer_reapply_of_undone_changes(bool offered) = 0;
    // The one question before those changes are applied again; true only for yes.
    virtual bool confirm_reapply_of_undone_changes(const std::string& text) = 0;

    // Hands work to the window's thread: it runs there after the call running now returns, in
    // the order posted. The one operation that may be called from any thread; work posted
    // while the window is going away may never run.
    virtual void run_on_window_thread(std::function<void()> work) = 0;
    // Runs work on the window's thread once the delay has passed, unless the window is gone by
    // then. For the controller's own deadlines (closing that waits for a write).
    virtual void run_on_window_thread_after(std::chrono::milliseconds delay,
                                            std::function<void()> work) = 0;
    // The line in the strip below the message panel that says what file work runs now ("Reading
    // the save slots...", "Writing slot_02..."), shown in every mode, with its Cancel button when
    // the work can be cancelled; an empty text hides both.
    virtual void display_progress(const std::string& text, bool cancellable) = 0;
    // While a write or a restore runs, every control that would open, change, write, discard or
    // restore a save, or choose or refresh the slots, is disabled; enabled again when it ends.
    virtual void enable_save_controls(bool enabled) = 0;
    // Closes the window without asking the controller again: closing waited for a write, which
    // has ended now.
    virtual void close_window() = 0;
    // Shows the About box, or brings it to the front with these texts when it is open already;
    // returns at once (the box is not modal). Each paragraph is one or more whole sentences;
    // kept_language is the language kept for the next start ("" for the system's).
    virtual void show_about(const std::vector<std::string>& paragraphs,
                            const std::string& kept_language) = 0;
    // Closing has waited this long for a write held in one call of the file system; the text
    // says which file and that the save file is whole either way. True to leave anyway.
    virtual bool confirm_leave_during_write(const std::string& text) = 0;
};
