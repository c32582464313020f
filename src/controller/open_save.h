#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "controller/failure.h"
#include "controller/file_work.h"
#include "controller/loaded_save.h"
#include "controller/window_state.h"
#include "model/save_data.h"
#include "model/save_file_store.h"
#include "model/save_write_history.h"
#include "shared/local_time.h"

class Reporter;
class SaveDataListener;
class SlotFolder;
class ViewInterface;

// The open save: opening it (from a slot or a chosen file), its restores and refills, writing it,
// discarding it or reopening it, and the writes of this program that a save of the game undid.
// The open save itself is part of the window's state (WindowState), which this use case alone
// changes. Opening and writing are jobs of FileWork: an open is a read of the open-save lane (a
// newer open drops an older one's result), a write is a write. An open's result is applied only
// to the window it was started for, and a save with unwritten changes is left only by a write,
// Discard, or the question on closing. The save's bytes, and the fingerprint of the file they
// were read from, are only ever touched on the window's thread.
class OpenSave {
public:
    using Path = std::filesystem::path;
    using AppliedRequest = ::AppliedRequest;
    using LoadedSave = ::LoadedSave;

    // What reading a save file found. The file work of an open, needing neither the view nor a
    // thread: the listener hears the tag search as it runs.
    struct ReadSave {
        enum class Outcome { opened, missing, unreadable, not_a_save };
        Outcome outcome = Outcome::unreadable;
        LoadedSave save; // opened: the save
        Failure failure; // unreadable: why (the reason, without the path)
    };
    static ReadSave read_save(const Path& path, std::shared_ptr<SaveDataListener> listener);

    // What writing a save's bytes did: the write made (with the old backups deleted after it for
    // a save from a slot, or why they were not), or that the game saved the file after it was
    // read, or the failure that stopped the write.
    struct FileWrite {
        std::optional<SaveWrite> written;
        std::vector<std::string> deleted_backups;
        std::optional<Failure> pruning_failure;
        std::optional<SaveChangedError> changed;
        std::optional<Failure> failure;
    };
    // The file work of a write, the same for the window and the command line: the store's write,
    // checked against the fingerprint of the read, then, for a slot, the pruning of old backups.
    static FileWrite write_file(const std::vector<std::uint8_t>& bytes, const Path& path,
                                const SaveFingerprint& fingerprint, bool from_slot,
                                const SaveFileStore::OriginalKept& original_kept);
    // A save over the contents read; throws what building its SaveData throws.
    static LoadedSave load_save(SaveFileContents contents,
                                std::shared_ptr<SaveDataListener> listener);

    // listener hears the tag search of every save opened (on the window's thread, in order).
    OpenSave(ViewInterface& view, Reporter& reporter, FileWork& file_work, SlotFolder& slot_folder,
             WindowState& state, SaveDataListener& listener, bool verbose);

    void open_individual_file(const std::string& path);
    void open_slot(std::int64_t slot_table_index);
    // One restore or refill on the open save, reported, and kept for a reopen.
    void apply(const std::string& request_type_id, std::int64_t int_value);
    // Applies again, once the user agrees, the restores and refills of the undone write.
    void reapply_undone_changes();
    // Writes the changes after the warning; false, after saying why, when no write was started.
    bool write();
    void discard() { _discard_save_data(); }
    void discard_and_reload();
    // Closes the open save without a question: its file was replaced by a restore.
    void close_replaced();
    // The reads were cancelled: a reopen that was under way leaves the restores' panel, which has
    // no save any more, for the place the save was opened from.
    void reads_cancelled();

    // What closing the window means for the open save: asks about unwritten changes.
    enum class Closing { close, stay, after_write };
    Closing on_close_window();

    // Shows the no-save pop-up and message and returns true when no save is open.
    bool is_save_data_null();
    // True, after saying so, when the open save has unwritten changes: nothing may replace it.
    bool refused_for_unwritten_changes();

    bool verbose;
    // The wall clock, in seconds since the epoch; tests set a fixed one.
    std::function<double()> wall_clock = current_epoch_seconds;

    SaveData* save_data() const;
    std::optional<Path> save_file_abs_path() const;
    bool current_data_from_slot() const;
    // The file as it was read when the open save was opened; a write checks it first.
    std::optional<SaveFingerprint> save_fingerprint() const;
    std::vector<AppliedRequest> applied_requests() const;
    // The restores and refills of this program's last write to the open slot, when a save of the
    // game undid some of them; offered to be applied again.
    const std::vector<AppliedRequest>& undone_write_requests() const {
        return m_undone_write_requests;
    }

private:
    // Reads the save file behind the window and opens what it holds, if the window is still as
    // it was at stamp.
    void _read_save_data(const Path& path, bool from_slot, const WindowState::Stamp& stamp);
    void _finish_read(const Path& path, bool from_slot, ReadSave read,
                      const std::optional<SaveWriteHistory::Finding>& finding,
                      const std::optional<Failure>& history_failure);
    // A read that did not open a save: said, and after a reopen, whose save was closed already,
    // the window goes back to where the save was opened from (a slot, when back_to_slot).
    void _not_opened(const Path& path, bool from_slot, bool back_to_slot, const ReadSave& read);
    void _note_dropped_open(const Path& path, bool from_slot);
    void _display_simple_save_data_stats();
    // A write done: its reports, its pruning, and the save closed when the window is still as
    // the write left it.
    void _finish_write(const SaveWrite& written, const std::vector<std::string>& deleted,
                       const std::optional<Failure>& pruning_failure, const Path& path,
                       bool from_slot, const WindowState::Stamp& stamp);
    // The game saved the file after it was opened: its newer save is opened with the changes
    // made so far applied to it again, unless it could not be read; nothing is written.
    void _reopen_changed_save(const SaveChangedError& changed, LoadedSave newer,
                              const Failure& newer_problem, const Path& path, bool from_slot,
                              const WindowState::Stamp& stamp);
    // Closes the open save, back to where it was opened from; then runs once the slot table has
    // been refreshed, when it is shown again.
    void _discard_save_data(const std::function<void()>& then = {});
    // Back to where a save was opened from: the slot table, refreshed, or the directory area.
    void _leave_to(bool from_slot, const std::function<void()>& then);
    void _close();
    void _report_unreadable_save_file(const std::string& path_text, const Failure& reason);
    // After a slot was opened: explains a write of this program that the game's save undid, and
    // warns when the game saved the slot moments ago.
    void _look_at_write_history(const Path& path, const SaveWriteHistory::Finding& finding);
    void _apply_restore(const std::string& request_type_id, std::int64_t int_value);
    // The open save's slot, or its file, as the strip names it.
    std::string _shown_name(const Path& path, bool from_slot) const;
    // Says that an answer came after the open save changed, so it was not used.
    void _note_answer_dropped();

    ViewInterface& m_view;
    Reporter& m_reporter;
    FileWork& m_file_work;
    SlotFolder& m_slot_folder;
    WindowState& m_state;
    SaveDataListener& m_listener;

    std::vector<AppliedRequest> m_undone_write_requests;
    std::string m_undone_write_time; // when that write was made, as its .mod copy is named
    // The writes whose undoing was explained already, by slot: each is explained once a run.
    std::set<std::pair<Path, std::string>> m_explained_undone_writes;
    // Whether the save being reopened, closed already, came from a slot.
    std::optional<bool> m_reopening_from_slot;
};
