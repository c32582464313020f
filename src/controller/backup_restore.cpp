/*
 * Carries a restore through a chain of steps, each started by the end of the one before: offer
 * lists the backups, _choose lets the user pick one and reads it again, _ask puts the question,
 * and _write replaces the save and reports. A shared Restore passes along the chain with the
 * slot's name, its save file, the chosen backup and a stamp of the window. File access runs inside
 * functions given to FileWork; the functions they return use the view, the reporter and the
 * window's state. _dropped compares the stamp before the chain goes on, and _write takes a new
 * stamp because starting the write is itself a change of the window's state.
 */
#include "controller/backup_restore.h"

#include <exception>
#include <system_error>
#include <utility>

#include "contract/view_interface.h"
#include "controller/file_work.h"
#include "controller/open_save.h"
#include "controller/printable_text.h"
#include "controller/reporter.h"
#include "controller/slot_folder.h"
#include "controller/value_format.h"
#include "model/file_system.h"
#include "model/file_system_error.h"
#include "model/path_text.h"
#include "model/save_slot_layout.h"
#include "shared/local_time.h"
#include "shared/text_places.h"
#include "shared/translation.h"

namespace {

using Values = SaveBackups::Values;

std::string kind_text(SaveBackups::Kind kind) {
    // Any kind other than GameOriginal is described as this app's, so a further kind would need a
    // case of its own here.
    return kind == SaveBackups::Kind::GameOriginal
               ? translate("BackupRestore", "the game's original")
               : translate("BackupRestore", "written by this app");
}

std::string values_text(const Values& values) {
    // Hearts are counted in quarters: 12 quarters are 3 hearts. Arrows and rupees are plain
    // counts.
    return fill(translate("BackupRestore", "hearts: %1, arrows: %2, rupees: %3"),
                {format_quarter_value(values.heart_quarters), std::to_string(values.arrows),
                 std::to_string(values.rupees)});
}

// What the write of a restore did, or why it did not.
struct RestoreWrite {
    bool open_here = false; // the slot's save was open here when the restore began
    // Once a write was tried, one of written, changed and failure is set: the store either returns
    // its result or throws, and each catch fills its own field. The report relies on this when it
    // reads written after ruling out the other two.
    std::optional<SaveWrite> written;
    std::optional<SaveChangedError> changed;
    std::optional<Failure> failure;
    std::vector<std::string> deleted_backups;
    // Kept apart from failure: here the restore itself succeeded and only the tidying after it did
    // not.
    std::optional<Failure> pruning_failure;
};

} // namespace

std::string BackupRestore::describe(const SaveBackups::Backup& backup) {
    // Begins just as describe_unread does, so when a row is filled in only its last part changes.
    // A backup without values shows its problem instead, escaped by printable.
    return backup.date_and_time + "   " + kind_text(backup.kind) + "   " +
           (backup.values ? values_text(*backup.values)
                          : fill(translate("BackupRestore", "cannot be restored: %1"),
                                 {printable(backup.problem)}));
}

std::string BackupRestore::describe_unread(const SaveBackups::Backup& backup) {
    return backup.date_and_time + "   " + kind_text(backup.kind) + "   " +
           translate("BackupRestore", "reading...");
}

bool BackupRestore::is_same_file(const Path& a, const Path& b) {
    FileSystem& file_system = FileSystem::current();
    try {
        // Normalizing makes different spellings equal: "/a/b/../c" and "/a/c" both become "/a/c".
        // If resolving either path throws, both are compared unresolved, so a resolved path is
        // never held against an unresolved one.
        return file_system.resolve_links(a).lexically_normal() ==
               file_system.resolve_links(b).lexically_normal();
    } catch (const FileSystemError&) {
        return a.lexically_normal() == b.lexically_normal();
    }
}

BackupRestore::ReadForRestore BackupRestore::read_for_restore(const Path& save_file_abs_path,
                                                              const SaveBackups::Backup& backup) {
    ReadForRestore read;
    // Empty when the slot has no save. _write later takes that as the sign to create the file
    // instead of replacing one.
    read.current = SaveFileStore::read_save_file_if_present(save_file_abs_path);
    // These very bytes are what _write puts in place, so the values shown in the question are
    // those of the data restored, even if the backup's file changes in between.
    read.backup_bytes = FileSystem::current().read_file(backup.path);
    // A backup that is not a save does not throw: the values stay empty, problem says why, and
    // _ask stops there.
    read.backup_values = SaveBackups::values_of(read.backup_bytes, &read.problem);
    return read;
}

BackupRestore::BackupRestore(ViewInterface& view, Reporter& reporter, FileWork& file_work,
                             SlotFolder& slot_folder, OpenSave& open_save, WindowState& state)
    : m_view(view), m_reporter(reporter), m_file_work(file_work), m_slot_folder(slot_folder),
      m_open_save(open_save), m_state(state) {}

// Step one: the backups, listed by name, of the row's slot in the folder the row was read from.
void BackupRestore::offer(std::int64_t slot_table_index) {
    // A row without a slot ends the request without a message.
    const std::optional<SlotFolder::Slot> slot = m_slot_folder.slot_at(slot_table_index);
    if (!slot) {
        return;
    }
    // Shared because it has to outlive this call: each later step holds it through its captures.
    auto restore = std::make_shared<Restore>();
    restore->slot_name = printable(slot->row.name);
    restore->save_file = slot->save_file();
    // Taken before the read starts, so that a change of the window during the read is noticed too.
    restore->stamp = m_state.stamp();
    // Looked up here and captured by value, so the read does not have to use the window's state
    // from its own thread.
    const std::optional<Path> open_file = _open_file_with_unwritten_changes();
    m_file_work.start_read(
        FileWork::Lane::backups,
        fill(translate("BackupRestore", "Reading the backups of %1..."), {restore->slot_name}),
        [this, restore, open_file](const FileWork::Link&) -> FileWork::Done {
            // Compared inside the read because resolving links asks the file system, which may be
            // slow. open_file is empty when the open save has no unwritten changes, so such a save
            // does not hold up the list.
            const bool open_here = open_file && is_same_file(restore->save_file, *open_file);
            std::vector<SaveBackups::Backup> backups;
            std::optional<Failure> failure;
            try {
                backups = SaveBackups::list_unread(restore->save_file);
            } catch (const FileSystemError& error) {
                failure = Failure::of(error);
            }
            return [this, restore, open_here, backups = std::move(backups), failure] {
                // Checked before the other outcomes: once the window has changed, a listing
                // failure or an empty list no longer concerns what is shown.
                if (_dropped(*restore)) {
                    return;
                }
                if (open_here) {
                    _note_open_here(*restore);
                    return;
                }
                if (failure) {
                    _report(
                        fill(translate("BackupRestore", "The backups of %1 could not be listed"),
                             {restore->slot_name}),
                        *failure);
                    return;
                }
                if (backups.empty()) {
                    m_reporter.note({fill(translate("BackupRestore", "There are no backups in %1"),
                                          {restore->slot_name})});
                    return;
                }
                _choose(restore, backups);
            };
        });
}

std::optional<BackupRestore::Path> BackupRestore::_open_file_with_unwritten_changes() const {
    // Gives nothing for an open save without unwritten changes: it may be replaced, and
    // _after_write then closes it.
    if (!m_state.open() || !m_state.open()->has_unwritten_changes()) {
        return std::nullopt;
    }
    return m_state.open()->path;
}

void BackupRestore::_note_open_here(const Restore& restore) {
    m_reporter.note(
        {fill(translate("BackupRestore", "The save open here is of %1 and has unwritten changes"),
              {restore.slot_name}),
         translate("BackupRestore", "Write or discard them before restoring a "
                                    "backup of this slot")});
}

// A restore goes on only in the window it was asked in: the same table of the same folder, the
// same open save, the same mode.
bool BackupRestore::_dropped(const Restore& restore) {
    // A true answer has already put a note in the panel, so callers return without a message of
    // their own and ask once per step.
    if (m_state.unchanged(restore.stamp)) {
        return false;
    }
    m_reporter.note(
        {fill(translate("BackupRestore", "Nothing of %1 was restored, because the window changed "
                                         "while the restore was being prepared; open its backups "
                                         "again to restore one."),
              {restore.slot_name})});
    return true;
}

// Step two: the list, filled in behind it, and the chosen backup read again in full: what the
// list showed may be older than the file.
void BackupRestore::_choose(const std::shared_ptr<Restore>& restore,
                            const std::vector<SaveBackups::Backup>& backups) {
    std::vector<std::string> descriptions;
    // Descriptions, restorable flags and backups share one order, which lets the index the view
    // returns, and the one start_reading posts, stand for the same backup.
    for (const SaveBackups::Backup& backup : backups) {
        descriptions.push_back(describe_unread(backup));
    }
    // No row can be chosen before it has been read.
    const std::vector<bool> restorable(backups.size(), false);
    // Started before the list opens, because the next call returns only with the user's choice;
    // started after it, the rows would have no list to fill.
    start_reading(m_file_work, backups);
    const std::optional<std::size_t> chosen =
        m_view.choose_backup_to_restore(restore->slot_name, descriptions, restorable);
    // The list is closed, so rows still unread are no longer needed.
    m_file_work.cancel_read(FileWork::Lane::backups);
    // The order matters: a user who cancelled gets no note about a changed window, since _dropped
    // is asked only after a valid choice. The index is checked against the list before it is used.
    if (!chosen || *chosen >= backups.size() || _dropped(*restore)) {
        return;
    }
    restore->backup = backups[*chosen];
    m_file_work.start_read(
        FileWork::Lane::restore,
        fill(translate("BackupRestore", "Reading the backup %1..."),
             {printable(restore->backup.name)}),
        [this, restore](const FileWork::Link&) -> FileWork::Done {
            try {
                // Held by pointer so that the returned function carries the backup's bytes without
                // copying them.
                auto read = std::make_shared<ReadForRestore>(
                    read_for_restore(restore->save_file, restore->backup));
                return [this, restore, read] {
                    if (!_dropped(*restore)) {
                        _ask(restore, *read);
                    }
                };
            } catch (const FileSystemError& error) {
                return [this, failure = Failure::of(error)] {
                    _report(translate("BackupRestore", "The backup could not be restored"), failure,
                            translate("BackupRestore", "Nothing was written"));
                };
            }
        });
}

void BackupRestore::start_reading(FileWork& file_work, std::vector<SaveBackups::Backup> backups) {
    file_work.start_read(
        FileWork::Lane::backups, translate("BackupRestore", "Reading the backups..."),
        [backups = std::move(backups)](const FileWork::Link& link) mutable -> FileWork::Done {
            FileSystem& file_system = FileSystem::current();
            for (std::size_t index = 0; index < backups.size(); ++index) {
                // Asked before each backup, so a cancelled read finishes at most the one it is on.
                if (!link.wanted()) {
                    return {};
                }
                SaveBackups::read(file_system, backups[index]);
                // Text and flag are worked out here and captured by value, so the posted work does
                // not share the list with the loop that is still changing it.
                link.post([index, text = describe(backups[index]),
                           restorable = backups[index].restorable()](ViewInterface& shown) {
                    shown.update_backup_row(index, text, restorable);
                });
            }
            // Nothing is left to do at the end, since each row was posted as soon as it was read.
            return {};
        });
}

// The question shows what is replaced by what.
void BackupRestore::_ask(const std::shared_ptr<Restore>& restore, const ReadForRestore& read) {
    const SaveBackups::Backup& backup = restore->backup;
    // The file could be read but holds no save of this game, so the restore ends here with the
    // reason found by values_of.
    if (!read.backup_values) {
        _report(fill(translate("BackupRestore", "The backup %1 cannot be restored"),
                     {printable(backup.name)}),
                {read.problem, std::nullopt});
        return;
    }
    const std::string save_name = printable(text_of_path(restore->save_file.filename()));
    // The question, then the backup's line, then what becomes of the current save.
    std::string question = fill(translate("BackupRestore", "Restore %1 to its backup of %2?"),
                                {restore->slot_name, backup.date_and_time}) +
                           "\n  " + kind_text(backup.kind) + ", " +
                           values_text(*read.backup_values) + "\n\n";
    if (read.current) {
        // The current save need not be readable as a save: without values the question says so,
        // and the restore can still go on, as a damaged save may be the reason for it.
        const std::optional<Values> current_values = SaveBackups::values_of(read.current->bytes);
        question += fill(translate("BackupRestore",
                                   "The current %1 (%2) is kept among the backups first, so this "
                                   "restore can be undone the same way."),
                         {save_name, current_values
                                         ? values_text(*current_values)
                                         : translate("BackupRestore", "not a save of this game")});
    } else {
        question +=
            fill(translate("BackupRestore", "%1 has no %2 now: it is made anew from this backup."),
                 {restore->slot_name, save_name});
    }
    const bool confirmed = m_view.confirm_restore(question);
    // Looked at before the answer: a yes given to a question about an earlier state of the window
    // must not start a write, and a no needs no second note.
    if (_dropped(*restore)) {
        return;
    }
    if (!confirmed) {
        m_reporter.note({translate("BackupRestore", "Restoring a backup cancelled")});
        return;
    }
    _write(restore, read);
}

// Step three: the write. If the game saved while the question was open, the write refuses.
// Whether the slot's save is open here is looked at now, by the write itself: a save opened
// since the list was read is never replaced while it has unwritten changes.
void BackupRestore::_write(const std::shared_ptr<Restore>& restore, const ReadForRestore& read) {
    // Has to come before write_started, so that a refused restore leaves the window's state and
    // the stamp as they were.
    if (m_file_work.refused_while_writing()) {
        return;
    }
    const Path save_file = restore->save_file;
    // The fingerprint of the save as _ask described it. The store compares it with the file, so a
    // save the game wrote since then is not replaced unseen.
    std::optional<SaveFingerprint> current;
    if (read.current) {
        current = read.current->fingerprint;
    }
    // Unlike in offer, the path is taken whether or not there are unwritten changes: with changes
    // the write is refused, without them the save has to be closed afterwards.
    const std::optional<Path> open_file =
        m_state.open() ? std::optional<Path>(m_state.open()->path) : std::nullopt;
    const bool open_has_changes = m_state.open() && m_state.open()->has_unwritten_changes();
    Reporter* reporter = &m_reporter;
    m_state.write_started();
    // Taken after write_started, because _after_write compares with it to tell whether the same
    // save is still open. The stamp from offer would not match the state that call leaves.
    restore->stamp = m_state.stamp();
    m_file_work.start_write(
        fill(translate("BackupRestore", "Restoring %1 from its backup..."), {restore->slot_name}),
        [this, reporter, restore, save_file, current, open_file, open_has_changes,
         bytes = read.backup_bytes](const FileWork::Link& link) -> FileWork::Done {
            auto result = std::make_shared<RestoreWrite>();
            result->open_here = open_file && is_same_file(save_file, *open_file);
            // Returns before the store is called, so nothing on disk has been touched when the
            // user is told to write or discard the changes first.
            if (result->open_here && open_has_changes) {
                return [this, restore] { _note_open_here(*restore); };
            }
            try {
                // With a fingerprint the existing save is replaced after the check; without one
                // the slot had no save when it was read, and a new file is made.
                result->written =
                    current ? SaveFileStore::write_save_file(
                                  bytes, save_file, *current,
                                  [reporter, &link](const std::string& orig_name) {
                                      // Posted from within the write and not kept in the result,
                                      // so the name of the kept copy is handed over even when the
                                      // write throws afterwards.
                                      link.post([reporter, orig_name](ViewInterface&) {
                                          reporter->note(
                                              {fill(translate("BackupRestore",
                                                              "current save file kept as:\n  %1"),
                                                    {printable(orig_name)})});
                                      });
                                  })
                            : SaveFileStore::create_save_file(bytes, save_file);
            } catch (const SaveChangedError& changed) {
                // This catch stands before the general one so that a newer save is told apart from
                // a failed write: the two are reported differently.
                result->changed = changed;
            } catch (const std::exception& error) {
                result->failure = Failure::of(error);
            }
            // Only now: until the restore succeeded, the backup restored from may be the only
            // copy.
            if (result->written) {
                // A try of its own, so that an error while deleting leaves written set and the
                // restore still counts as done.
                try {
                    result->deleted_backups =
                        SaveFileStore::delete_old_backups(save_file, *result->written);
                } catch (const std::exception& error) {
                    result->pruning_failure = Failure::of(error);
                }
            }
            return [this, restore, result, had_save = current.has_value()] {
                const Restore& done = *restore;
                // The store refused and the save was not replaced, so there is no _after_write
                // here: an open save stays open.
                if (result->changed) {
                    _report(
                        fill(translate("BackupRestore",
                                       "The game saved %1 at %2, after the backups were listed"),
                             {done.slot_name,
                              format_local_time(result->changed->modified_now().as_seconds(),
                                                "%Y/%m/%d %H:%M:%S")}),
                        {translate("BackupRestore",
                                   "Nothing was restored: the newer save is left as it is"),
                         std::nullopt},
                        translate("BackupRestore", "Open the backups again to restore over it"));
                    return;
                }
                if (result->failure) {
                    _report(translate("BackupRestore", "Restoring the backup failed"),
                            *result->failure,
                            translate("BackupRestore", "The save file is whole: it holds either "
                                                       "the save it had or the restored one"));
                    // Done after a failure too, because the file may already hold the restored
                    // bytes; the open save and the table must not go on showing the old ones.
                    _after_write(done, result->open_here);
                    return;
                }
                // written is set here, as both other outcomes have returned. A slot that had a
                // save but got no .orig name is explained to the user; a slot that had none gets
                // no such note.
                if (had_save && !result->written->orig_name) {
                    m_reporter.note({fill(
                        translate(
                            "BackupRestore",
                            "current save file was written by this app; its %1 copy keeps it"),
                        {".mod"})});
                }
                m_reporter.note(
                    {fill(translate("BackupRestore", "restored save data backed up as:\n  %1"),
                          {printable(result->written->mod_name)})});
                m_reporter.note(
                    {fill(translate("BackupRestore", "Restored %1 from the backup:\n  %2"),
                          {done.slot_name, printable(done.backup.name)})});
                for (const std::string& name : result->deleted_backups) {
                    m_reporter.note(
                        {fill(translate("BackupRestore", "auto-deleted: %1"), {printable(name)})});
                }
                // Reported after the notes of success, with an outcome line saying that the backup
                // was restored all the same.
                if (result->pruning_failure) {
                    _report(translate("BackupRestore", "Deleting old backups failed"),
                            *result->pruning_failure,
                            translate("BackupRestore", "The backup was restored"));
                }
                _after_write(done, result->open_here);
            };
        });
}

// The restore's save, when it is still the one open here, is closed: its file holds other bytes
// now. The table is read again; the mode changes only to leave a restores' panel without a save.
void BackupRestore::_after_write(const Restore& restore, bool open_here) {
    // All three must hold: the restored file was the open one, a save is still open, and it is the
    // one the stamp was taken with. A save opened while the write ran is left alone. One with
    // unwritten changes at the start does not get here, since _write returned early for it.
    if (open_here && m_state.open() && m_state.save_unchanged(restore.stamp)) {
        m_open_save.close_replaced();
        m_reporter.note({fill(translate("BackupRestore",
                                        "The save that was open from %1 was closed: its file was "
                                        "replaced"),
                              {restore.slot_name})});
        // Asked only after the save was closed: this mode works on an open save, while the other
        // modes are left as they are.
        if (m_state.mode() == WindowState::Mode::item_restore) {
            m_state.enter(WindowState::Mode::slot_table);
        }
    }
    // Runs whether or not a save was closed, since the slot's file may have changed in either
    // case.
    m_slot_folder.refresh();
}

void BackupRestore::_report(const std::string& heading, const Failure& failure,
                            const std::string& outcome) {
    // The same two lines serve the pop-up and the panel. Only the failure's text is escaped here,
    // so callers pass headings whose names already went through printable. An empty outcome adds
    // no line.
    const Reporter::Lines lines = {heading, printable(failure.text)};
    m_reporter.alert_failure(lines, lines, failure,
                             outcome.empty() ? Reporter::Lines{} : Reporter::Lines{outcome});
}
