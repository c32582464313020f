#include "controller/backup_restore.h"

#include <exception>
#include <optional>
#include <system_error>

#include "contract/view_interface.h"
#include "controller/printable_text.h"
#include "controller/reporter.h"
#include "controller/value_format.h"
#include "model/file_system.h"
#include "model/file_system_error.h"
#include "model/save_file_store.h"
#include "shared/local_time.h"

namespace {

using Values = SaveBackups::Values;

std::string kind_text(SaveBackups::Kind kind) {
    return kind == SaveBackups::Kind::GameOriginal ? "the game's original" : "written by this app";
}

std::string values_text(const Values& values) {
    return "hearts: " + format_quarter_value(values.heart_quarters) +
           ", arrows: " + std::to_string(values.arrows) +
           ", rupees: " + std::to_string(values.rupees);
}

// The save file as it is, or nothing when the slot has none.
std::optional<SaveFileContents> read_save_unless_gone(const std::filesystem::path& save_file) {
    try {
        return SaveFileStore::read_save_file(save_file);
    } catch (const FileSystemError& error) {
        if (error.code() == std::errc::no_such_file_or_directory) {
            return std::nullopt;
        }
        throw;
    }
}

} // namespace

std::string BackupRestore::describe(const SaveBackups::Backup& backup) {
    return backup.date_and_time + "   " + kind_text(backup.kind) + "   " +
           (backup.values ? values_text(*backup.values) : "cannot be restored: " + backup.problem);
}

std::string BackupRestore::describe_unread(const SaveBackups::Backup& backup) {
    return backup.date_and_time + "   " + kind_text(backup.kind) + "   reading...";
}

bool BackupRestore::is_same_file(const Path& a, const Path& b) {
    FileSystem& file_system = FileSystem::current();
    try {
        return file_system.resolve_links(a).lexically_normal() ==
               file_system.resolve_links(b).lexically_normal();
    } catch (const FileSystemError&) {
        return a.lexically_normal() == b.lexically_normal();
    }
}

BackupRestore::Outcome BackupRestore::offer(const Path& save_file_abs_path,
                                            const std::string& slot_name) {
    std::vector<SaveBackups::Backup> backups;
    try {
        backups = SaveBackups::list_unread(save_file_abs_path);
    } catch (const FileSystemError& error) {
        _report("The backups of " + slot_name + " could not be listed", error.what());
        return Outcome::NothingWritten;
    }
    if (backups.empty()) {
        m_reporter.note({"There are no backups in " + slot_name});
        return Outcome::NothingWritten;
    }
    std::vector<std::string> descriptions;
    for (const SaveBackups::Backup& backup : backups) {
        descriptions.push_back(describe_unread(backup));
    }
    // No row can be chosen before it has been read.
    const std::vector<bool> restorable(backups.size(), false);
    start_reading(m_view, m_reader, backups);
    const std::optional<std::size_t> chosen =
        m_view.choose_backup_to_restore(slot_name, descriptions, restorable);
    m_reader.abandon();
    if (!chosen || *chosen >= backups.size()) {
        return Outcome::NothingWritten;
    }
    // The restore reads and checks the chosen backup in full again: what the list showed may
    // be older than the file.
    return _restore(save_file_abs_path, slot_name, backups[*chosen]);
}

void BackupRestore::start_reading(ViewInterface& view, AbandonableWorker& reader,
                                  std::vector<SaveBackups::Backup> backups) {
    // The job owns its copy of the backups and uses the file system in use now, which lives as
    // long as the program.
    FileSystem& file_system = FileSystem::current();
    reader.start(view, [&file_system,
                        backups = std::move(backups)](const AbandonableWorker::Link& link) mutable {
        for (std::size_t index = 0; index < backups.size(); ++index) {
            if (!link.wanted()) {
                return;
            }
            SaveBackups::read(file_system, backups[index]);
            link.post([index, text = describe(backups[index]),
                       restorable = backups[index].restorable()](ViewInterface& shown) {
                shown.update_backup_row(index, text, restorable);
            });
        }
    });
}

// Both files are read before the question, so that the question shows what is replaced by
// what, and the write refuses if the game saves while it is open.
BackupRestore::Outcome BackupRestore::_restore(const Path& save_file_abs_path,
                                               const std::string& slot_name,
                                               const SaveBackups::Backup& backup) {
    const std::string save_name = printable(save_file_abs_path.filename().string());
    // Without a save file the slot gets a new one, made from the backup.
    std::optional<SaveFileContents> current;
    SaveBackups::Bytes bytes;
    try {
        current = read_save_unless_gone(save_file_abs_path);
        bytes = FileSystem::current().read_file(backup.path);
    } catch (const FileSystemError& error) {
        _report("The backup could not be restored", error.what(), "Nothing was written");
        return Outcome::NothingWritten;
    }
    std::string problem;
    const std::optional<Values> restored_values = SaveBackups::values_of(bytes, &problem);
    if (!restored_values) {
        _report("The backup " + backup.name + " cannot be restored", problem);
        return Outcome::NothingWritten;
    }
    std::string question = "Restore " + slot_name + " to its backup of " + backup.date_and_time +
                           "?\n  " + kind_text(backup.kind) + ", " + values_text(*restored_values);
    if (current) {
        const std::optional<Values> current_values = SaveBackups::values_of(current->bytes);
        question +=
            "\n\nThe current " + save_name + " (" +
            (current_values ? values_text(*current_values) : "not a save of this game") +
            ") is kept among the backups first, so this restore can be undone the same way.";
    } else {
        question +=
            "\n\n" + slot_name + " has no " + save_name + " now: it is made anew from this backup.";
    }
    if (!m_view.confirm_restore(question)) {
        m_reporter.note({"Restoring a backup cancelled"});
        return Outcome::NothingWritten;
    }

    SaveWrite written;
    try {
        written = current ? SaveFileStore::write_save_file(
                                bytes, save_file_abs_path, current->fingerprint,
                                [this](const std::string& orig_name) {
                                    m_reporter.note({"current save file kept as:\n  " + orig_name});
                                })
                          : SaveFileStore::create_save_file(bytes, save_file_abs_path);
    } catch (const SaveChangedError& changed) {
        _report("The game saved " + slot_name + " at " +
                    format_local_time(changed.modified_now().as_seconds(), "%Y/%m/%d %H:%M:%S") +
                    ", after the backups were listed",
                "Nothing was restored: the newer save is left as it is",
                "Open the backups again to restore over it");
        return Outcome::NothingWritten;
    } catch (const std::exception& error) {
        _report("Restoring the backup failed", error.what(),
                "The save file is whole: it holds either the save it had or the restored one");
        return Outcome::Failed;
    }
    if (current && !written.orig_name) {
        m_reporter.note({"current save file was written by this app; its .mod copy keeps it"});
    }
    m_reporter.note({"restored save data backed up as:\n  " + written.mod_name});
    m_reporter.note({"Restored " + slot_name + " from the backup:\n  " + backup.name});
    // Only now: until the restore succeeded, the backup restored from may be the only copy.
    try {
        for (const std::string& name :
             SaveFileStore::delete_old_backups(save_file_abs_path, written)) {
            m_reporter.note({"auto-deleted: " + name});
        }
    } catch (const std::exception& error) {
        _report("Deleting old backups failed", error.what(), "The backup was restored");
    }
    return Outcome::Restored;
}

void BackupRestore::_report(const std::string& heading, const std::string& failure,
                            const std::string& outcome) {
    Reporter::Lines lines = {heading, printable(failure)};
    if (!outcome.empty()) {
        lines.push_back(outcome);
    }
    m_reporter.alert(lines);
}
