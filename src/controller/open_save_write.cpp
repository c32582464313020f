#include <exception>

#include "contract/view_interface.h"
#include "controller/open_save.h"
#include "controller/printable_text.h"
#include "controller/relaying_listener.h"
#include "controller/reporter.h"
#include "controller/restore_operations.h"
#include "controller/value_format.h"
#include "controller/write_report.h"
#include "shared/text_places.h"
#include "shared/translation.h"
#include "shared/value_error.h"

// Writing the open save, and what follows when the game saved the file after it was opened.

namespace {

// The failed step, what to do about it, and what became of the open save: the pop-up has the
// heading above the failure, the message panel one line of both (panel_line, with the failure as
// %1).
void report_write_failure(Reporter& reporter, const std::string& heading,
                          const std::string& panel_line, const Failure& failure,
                          const std::string& outcome) {
    const std::string failed = printable(failure.text);
    reporter.alert_failure({heading, failed}, {fill(panel_line, {failed})}, failure, {outcome});
}

// What a write job found: the write, and when the game saved meanwhile, its newer save with the
// changes applied to it again.
struct WriteResult {
    OpenSave::FileWrite file;
    OpenSave::LoadedSave newer; // changed: the newer save, when it could be read
    Failure newer_problem;      // changed: why the newer save was not opened
};

} // namespace

bool OpenSave::write() {
    if (is_save_data_null()) {
        return false;
    }
    if (!m_state.open()->has_unwritten_changes()) {
        m_reporter.note({translate("OpenSave", "There are no changes to write")});
        return false;
    }
    const WindowState::Open& asked_about = *m_state.open();
    const WindowState::Stamp asked = m_state.stamp();
    const bool accepted = m_view.display_write_to_file_warning(
        changes_to_write(*asked_about.loaded.as_read, *asked_about.loaded.data, asked_about.path,
                         asked_about.from_slot));
    if (!m_state.unchanged(asked)) {
        // Work that finished while the warning was open replaced or closed the save: the warning
        // was about another one.
        _note_answer_dropped();
        return false;
    }
    if (!accepted) {
        m_reporter.note({translate("OpenSave", "Write changes cancelled")});
        return false;
    }
    if (m_file_work.refused_while_writing()) {
        return false;
    }
    if (verbose) {
        _display_simple_save_data_stats();
    }

    const WindowState::Open& open = *m_state.open();
    const Path path = open.path;
    const bool from_slot = open.from_slot;
    Reporter* reporter = &m_reporter;
    SaveDataListener* listener = &m_listener;
    m_state.write_started();
    const WindowState::Stamp stamp = m_state.stamp();
    // The job owns copies of all it uses; the listener and the reporter are reached only from
    // the window's thread, through the link.
    return m_file_work.start_write(
        fill(translate("OpenSave", "Writing %1..."), {_shown_name(path, from_slot)}),
        [this, reporter, listener, path, from_slot, stamp, applied = open.applied,
         bytes = open.loaded.data->get_bytearray(),
         fingerprint = open.fingerprint](const FileWork::Link& link) -> FileWork::Done {
            auto result = std::make_shared<WriteResult>();
            result->file = write_file(bytes, path, fingerprint, from_slot,
                                      [reporter, &link](const std::string& orig_name) {
                                          link.post([reporter, orig_name](ViewInterface&) {
                                              reporter->note({original_kept_message(orig_name)});
                                          });
                                      });
            if (result->file.changed) {
                // The game's newer save, with the changes made here applied to it again.
                try {
                    result->newer = load_save(SaveFileStore::read_save_file(path),
                                              relaying_listener(link, listener));
                } catch (const std::exception& error) {
                    result->newer_problem = Failure::reason_of(error);
                    result->newer_problem.text =
                        fill(translate("OpenSave", "The newer save could not be read: %1"),
                             {result->newer_problem.text});
                }
                if (result->newer.data && !result->newer.data->are_all_addresses_set()) {
                    result->newer = {};
                    result->newer_problem = {
                        translate("OpenSave", "The newer file does not appear to be a valid save "
                                              "file for this game"),
                        std::nullopt};
                }
                for (const AppliedRequest& request : applied) {
                    if (!result->newer.data) {
                        break;
                    }
                    try {
                        find_restore_operation(request.request_type_id)
                            ->apply(*result->newer.data, request.int_value);
                    } catch (const ValueError&) {
                        // Accepted once, so never refused now; nothing of it was changed if it
                        // were.
                    }
                }
            }
            return [this, result, path, from_slot, stamp] {
                const FileWrite& file = result->file;
                if (file.changed) {
                    _reopen_changed_save(*file.changed, std::move(result->newer),
                                         result->newer_problem, path, from_slot, stamp);
                } else if (file.failure) {
                    report_write_failure(
                        m_reporter, translate("OpenSave", "Writing the save failed"),
                        translate("OpenSave", "Writing the save failed: %1"), *file.failure,
                        translate("OpenSave", "The save is still open with all its changes; "
                                              "nothing was lost. You can try writing again."));
                } else {
                    _finish_write(*file.written, file.deleted_backups, file.pruning_failure, path,
                                  from_slot, stamp);
                }
            };
        });
}

// Always reported; the open save is the one written while nothing replaced it since.
void OpenSave::_finish_write(const SaveWrite& written, const std::vector<std::string>& deleted,
                             const std::optional<Failure>& pruning_failure, const Path& path,
                             bool from_slot, const WindowState::Stamp& stamp) {
    WindowState::Open* open =
        m_state.open() && m_state.save_unchanged(stamp) ? &*m_state.open() : nullptr;
    if (open != nullptr) {
        // The file on disk is now this write; a later write of the same save starts from it.
        open->fingerprint = written.fingerprint;
        open->applied.clear();
    }
    for (const std::string& line : written_messages(written, path, from_slot, deleted)) {
        m_reporter.note({line});
    }
    if (pruning_failure) {
        report_write_failure(
            m_reporter, translate("OpenSave", "Deleting old backups failed"),
            translate("OpenSave", "Deleting old backups failed: %1"), *pruning_failure,
            translate("OpenSave",
                      "The save was written, and it is still open with all its changes."));
        if (open != nullptr) {
            // A further write starts from what is on disk now.
            open->loaded.as_read = unchanged_copy(open->loaded.data->get_bytearray());
        }
        return;
    }
    // Written: the save is closed as a discarded one is, back to where it was opened from.
    if (open != nullptr && m_state.mode_unchanged(stamp)) {
        _discard_save_data();
    }
}

void OpenSave::_reopen_changed_save(const SaveChangedError& changed, LoadedSave newer,
                                    const Failure& newer_problem, const Path& path, bool from_slot,
                                    const WindowState::Stamp& stamp) {
    const std::string when =
        format_local_time(changed.modified_now().as_seconds(), "%Y/%m/%d %H:%M:%S");
    const std::string saved = fill(
        from_slot
            ? translate("OpenSave", "The game saved this slot at %1, after it was opened")
            : translate("OpenSave", "The game saved this save file at %1, after it was opened"),
        {when});
    if (!m_state.open() || !m_state.save_unchanged(stamp)) {
        // Nothing of this program's is open to carry the changes over to.
        m_reporter.alert({saved});
        return;
    }
    if (!newer.data) {
        const Reporter::Lines problem = {saved, printable(newer_problem.text)};
        m_reporter.alert_failure(
            problem, problem, newer_problem,
            {translate("OpenSave",
                       "The save open here is kept with its changes; nothing was written")});
        return;
    }
    WindowState::Open reopened;
    reopened.applied = m_state.open()->applied;
    reopened.fingerprint = newer.fingerprint;
    reopened.loaded = std::move(newer);
    reopened.path = path;
    reopened.from_slot = from_slot;
    const int reapplied = static_cast<int>(reopened.applied.size());
    m_state.set_open(std::move(reopened));
    const std::string applied =
        translate("OpenSave",
                  "The newer save was opened and the %n change(s) made here were applied to it "
                  "again; nothing was written",
                  nullptr, reapplied);
    m_reporter.alert({saved, applied, translate("OpenSave", "Write again to keep them")});
    _display_simple_save_data_stats();
}
