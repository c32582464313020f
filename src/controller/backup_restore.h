#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "controller/abandonable_worker.h"
#include "model/save_backups.h"

class Reporter;
class ViewInterface;

// Restores one slot's save file from one of its backups, asking the user through the view (the
// list of backups, the one question) and telling what happened through the reporter.
// The list opens at once with each backup's kind, date and time from its name; a thread reads
// the backups one by one behind it and fills in each row's values, or why it cannot be restored.
// The current save is kept first by the store's write (as an .orig when the game wrote it; when
// this tool wrote it, its .mod copy holds it already), so a restore is undone by restoring the
// backup it left. The backup's bytes replace the save through the same never-torn, fingerprint-
// checked write as every change; old backups are pruned only once the restore has succeeded.
class BackupRestore {
public:
    using Path = std::filesystem::path;

    enum class Outcome {
        NothingWritten, // cancelled, nothing to restore, or refused before the write began
        Restored,
        Failed, // the write began and failed; the save file is whole, old or restored
    };

    // reader reads the listed backups: it outlives this object and is abandoned when the list
    // closes. It stops between two reads; a read that hangs is left behind, never waited for.
    BackupRestore(ViewInterface& view, Reporter& reporter, AbandonableWorker& reader)
        : m_view(view), m_reporter(reporter), m_reader(reader) {}

    // Lists the backups beside save_file_abs_path and restores the one the user chooses and
    // confirms. slot_name is the slot as shown to the user.
    Outcome offer(const Path& save_file_abs_path, const std::string& slot_name);

    // True when both paths name one file, links followed; paths that cannot be resolved are
    // compared as they are spelled.
    static bool is_same_file(const Path& a, const Path& b);

    // "2023/06/15 14:00:00   the game's original   hearts: 3.0, arrows: 120, rupees: 50", or
    // the reason in place of the values.
    static std::string describe(const SaveBackups::Backup& backup);
    // A backup not read yet: "2023/06/15 14:00:00   the game's original   reading...".
    static std::string describe_unread(const SaveBackups::Backup& backup);

    // Starts reading the listed backups on reader (abandoning what it read before), through the
    // file system in use now; each row read is handed to the view's update_backup_row on the
    // window's thread, unless reader was abandoned by then.
    static void start_reading(ViewInterface& view, AbandonableWorker& reader,
                              std::vector<SaveBackups::Backup> backups);

private:
    Outcome _restore(const Path& save_file_abs_path, const std::string& slot_name,
                     const SaveBackups::Backup& backup);
    // A pop-up and the same report in the message panel: the heading, the failure (shown
    // escaped) and what it means for the save, each on a line of its own.
    void _report(const std::string& heading, const std::string& failure,
                 const std::string& outcome = {});

    ViewInterface& m_view;
    Reporter& m_reporter;
    AbandonableWorker& m_reader;
};
