#pragma once

#include <filesystem>
#include <string>

#include "model/save_backups.h"

class Reporter;
class ViewInterface;

// Restores one slot's save file from one of its backups, asking the user through the view (the
// list of backups, the one question) and telling what happened through the reporter.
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

    BackupRestore(ViewInterface& view, Reporter& reporter) : m_view(view), m_reporter(reporter) {}

    // Lists the backups beside save_file_abs_path and restores the one the user chooses and
    // confirms. slot_name is the slot as shown to the user.
    Outcome offer(const Path& save_file_abs_path, const std::string& slot_name);

    // True when both paths name one file, links followed; paths that cannot be resolved are
    // compared as they are spelled.
    static bool is_same_file(const Path& a, const Path& b);

    // "2023/06/15 14:00:00   the game's original   hearts: 3.0, arrows: 120, rupees: 50", or
    // the reason in place of the values.
    static std::string describe(const SaveBackups::Backup& backup);

private:
    Outcome _restore(const Path& save_file_abs_path, const std::string& slot_name,
                     const SaveBackups::Backup& backup);
    // A pop-up and the same report in the message panel: the heading, the failure (shown
    // escaped) and what it means for the save, each on a line of its own.
    void _report(const std::string& heading, const std::string& failure,
                 const std::string& outcome = {});

    ViewInterface& m_view;
    Reporter& m_reporter;
};
