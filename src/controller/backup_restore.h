#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controller/failure.h"
#include "controller/window_state.h"
#include "model/save_backups.h"
#include "model/save_file_store.h"

class FileWork;
class OpenSave;
class SaveData;
class Reporter;
class SlotFolder;
class ViewInterface;

// Restores one slot's save file from one of its backups, in three steps: a read (the backups
// listed; the list opens at once with each backup's kind, date and time from its name, and a read
// behind it fills in each row's values, or why it cannot be restored), the user's choice and one
// question on the window's thread (after the chosen backup and the current save were read again
// in full), and a write. The current save is kept first by the store's write (as an .orig when the
// game wrote it; when this program wrote it, its .mod copy holds it already), so a restore is
// undone by restoring the backup it left. The backup's bytes replace the save through the same
// never-torn, fingerprint-checked write as every change; old backups are pruned only once the
// restore has succeeded. A save open here from that slot with unwritten changes is never thrown
// away by a restore (the write itself looks); one without is closed, since its file then holds
// other bytes. Each step goes on only while the window is as it was when the backups were asked
// for (WindowState): the same table, open save and mode; otherwise the restore is dropped, and
// the message panel says so.
class BackupRestore {
public:
    using Path = std::filesystem::path;

    // The file work of a restore, needing neither the view nor a thread.
    // The slot's save as it is (nothing when it has none) and the chosen backup, read in full.
    struct ReadForRestore {
        std::optional<SaveFileContents> current;
        SaveBackups::Bytes backup_bytes;
        std::optional<SaveBackups::Values> backup_values; // set when the backup is a save
        std::string problem;                              // why it is not
    };
    // Throws FileSystemError when either could not be read.
    static ReadForRestore read_for_restore(const Path& save_file_abs_path,
                                           const SaveBackups::Backup& backup);

    BackupRestore(ViewInterface& view, Reporter& reporter, FileWork& file_work,
                  SlotFolder& slot_folder, OpenSave& open_save, WindowState& state);

    // Lists the backups of the slot at that row and restores the one the user chooses and
    // confirms.
    void offer(std::int64_t slot_table_index);

    // True when both paths name one file, links followed; paths that cannot be resolved are
    // compared as they are spelled.
    static bool is_same_file(const Path& a, const Path& b);

    // "2023/06/15 14:00:00   the game's original   hearts: 3.0, arrows: 120, rupees: 50", or
    // the reason in place of the values.
    static std::string describe(const SaveBackups::Backup& backup);
    // A backup not read yet: "2023/06/15 14:00:00   the game's original   reading...".
    static std::string describe_unread(const SaveBackups::Backup& backup);

    // Reads the listed backups as a read of the backups lane (abandoning what it read before);
    // each row read is handed to the view's update_backup_row, until the read is cancelled.
    static void start_reading(FileWork& file_work, std::vector<SaveBackups::Backup> backups);

private:
    // One restore under way, from the list to the write.
    struct Restore {
        Path save_file;        // in the folder of the row it was asked for
        std::string slot_name; // as shown
        // The window it was asked in; once the write has started, the window as the write left
        // it.
        WindowState::Stamp stamp;
        SaveBackups::Backup backup;
    };
    void _choose(const std::shared_ptr<Restore>& restore,
                 const std::vector<SaveBackups::Backup>& backups);
    void _ask(const std::shared_ptr<Restore>& restore, const ReadForRestore& read);
    void _write(const std::shared_ptr<Restore>& restore, const ReadForRestore& read);
    // The end of a restore that wrote, or tried to: the save open here, and the slot table.
    void _after_write(const Restore& restore, bool open_here);
    // True, after saying so, when the window changed since the restore was asked for.
    bool _dropped(const Restore& restore);
    void _note_open_here(const Restore& restore);
    std::optional<Path> _open_file_with_unwritten_changes() const;
    // A pop-up and the same report in the message panel: the heading, the failure (shown
    // escaped), what to do about it and what it means for the save, each on a line of its own.
    void _report(const std::string& heading, const Failure& failure,
                 const std::string& outcome = {});

    ViewInterface& m_view;
    Reporter& m_reporter;
    FileWork& m_file_work;
    SlotFolder& m_slot_folder;
    OpenSave& m_open_save;
    WindowState& m_state;
};
