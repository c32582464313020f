#include "controller/open_save.h"

#include <exception>
#include <system_error>

#include "contract/view_interface.h"
#include "controller/printable_text.h"
#include "controller/reporter.h"
#include "controller/restore_operations.h"
#include "controller/slot_folder.h"
#include "controller/value_format.h"
#include "controller/write_report.h"
#include "model/absolute_path.h"
#include "model/file_system_error.h"
#include "model/path_text.h"
#include "model/save_data_listener.h"
#include "model/save_slot_layout.h"
#include "shared/text_places.h"
#include "shared/translation.h"
#include "shared/value_error.h"

// Opening, changing, writing and discarding the open save.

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

// A copy of a save that is never changed, to compare the open save with. It hears nothing: its
// lookups repeat the ones the open save's listener hears.
std::shared_ptr<const SaveData> unchanged_copy(const std::vector<std::uint8_t>& bytes) {
    static SilentSaveDataListener silent;
    return std::make_shared<const SaveData>(bytes, silent);
}

std::string shown(const std::filesystem::path& path) {
    return printable(text_of_path(path));
}

// Hands each report of a tag search to the window's thread, in order, while the job that runs it
// is wanted.
class RelayingListener : public SaveDataListener {
public:
    RelayingListener(FileWork::Link link, SaveDataListener& target)
        : m_link(std::move(link)), m_target(target) {}

    void on_save_data_message(const std::string& message) override {
        m_link.post([target = &m_target, message](ViewInterface&) {
            target->on_save_data_message(message);
        });
    }
    void on_byte_data_pattern_location_found(std::uint32_t pattern_int,
                                             std::uint64_t location_int) override {
        m_link.post([target = &m_target, pattern_int, location_int](ViewInterface&) {
            target->on_byte_data_pattern_location_found(pattern_int, location_int);
        });
    }
    void on_byte_data_pattern_value_found(std::uint32_t pattern_int,
                                          std::uint32_t value_int) override {
        m_link.post([target = &m_target, pattern_int, value_int](ViewInterface&) {
            target->on_byte_data_pattern_value_found(pattern_int, value_int);
        });
    }

private:
    FileWork::Link m_link;
    SaveDataListener& m_target;
};

// What a write job found: the write, and when the game saved meanwhile, its newer save with the
// changes applied to it again.
struct WriteResult {
    OpenSave::FileWrite file;
    OpenSave::LoadedSave newer; // changed: the newer save, when it could be read
    Failure newer_problem;      // changed: why the newer save was not opened
};

} // namespace

// ---------------------------------------------------------------------------------------------
// The file work

OpenSave::LoadedSave OpenSave::load_save(SaveFileContents contents,
                                         std::shared_ptr<SaveDataListener> listener) {
    LoadedSave save;
    save.as_read = unchanged_copy(contents.bytes);
    save.listener = std::move(listener);
    save.data = std::make_unique<SaveData>(std::move(contents.bytes), *save.listener);
    save.fingerprint = contents.fingerprint;
    return save;
}

OpenSave::ReadSave OpenSave::read_save(const Path& path,
                                       std::shared_ptr<SaveDataListener> listener) {
    ReadSave read;
    std::optional<SaveFileContents> contents;
    try {
        contents = SaveFileStore::read_save_file_if_present(path);
    } catch (const std::exception& error) {
        read.failure = Failure::reason_of(error);
        return read;
    }
    if (!contents) {
        read.outcome = ReadSave::Outcome::missing;
        return read;
    }
    try {
        read.save = load_save(std::move(*contents), std::move(listener));
    } catch (const std::exception& error) {
        read.failure = Failure::of(error);
        return read;
    }
    read.outcome = read.save.data->are_all_addresses_set() ? ReadSave::Outcome::opened
                                                           : ReadSave::Outcome::not_a_save;
    return read;
}

OpenSave::FileWrite OpenSave::write_file(const std::vector<std::uint8_t>& bytes, const Path& path,
                                         const SaveFingerprint& fingerprint, bool from_slot,
                                         const SaveFileStore::OriginalKept& original_kept) {
    FileWrite result;
    try {
        result.written = SaveFileStore::write_save_file(bytes, path, fingerprint, original_kept);
    } catch (const SaveChangedError& changed) {
        result.changed = changed;
    } catch (const std::exception& error) {
        // A file-system step, or anything else that stopped the write before it finished.
        result.failure = Failure::of(error);
    }
    if (result.written && from_slot) {
        try {
            result.deleted_backups = SaveFileStore::delete_old_backups(path, *result.written);
        } catch (const std::exception& error) {
            result.pruning_failure = Failure::of(error);
        }
    }
    return result;
}

// ---------------------------------------------------------------------------------------------
// Opening and closing

OpenSave::OpenSave(ViewInterface& view, Reporter& reporter, FileWork& file_work,
                   SlotFolder& slot_folder, SaveDataListener& listener, bool verbose)
    : verbose(verbose), m_view(view), m_reporter(reporter), m_file_work(file_work),
      m_slot_folder(slot_folder), m_listener(listener) {}

std::shared_ptr<SaveDataListener> OpenSave::_relay(const FileWork::Link& link) {
    return std::make_shared<RelayingListener>(link, m_listener);
}

std::string OpenSave::_shown_name(const Path& path, bool from_slot) const {
    return shown(from_slot ? path.parent_path().filename() : path.filename());
}

void OpenSave::open_individual_file(const std::string& path) {
    m_file_work.start_read(FileWork::Lane::open_save,
                           fill(translate("OpenSave", "Opening %1..."), {printable(path)}),
                           [this, path](const FileWork::Link&) -> FileWork::Done {
                               Path absolute;
                               try {
                                   absolute = absolute_normal(path);
                               } catch (const FileSystemError& error) {
                                   return [this, path, reason = Failure::reason_of(error)] {
                                       _report_unreadable_save_file(path, reason);
                                   };
                               }
                               return [this, absolute] { _read_save_data(absolute, false); };
                           });
}

void OpenSave::open_slot(std::int64_t slot_table_index) {
    const SlotEntry* row = m_slot_folder.slot_row_at(slot_table_index);
    if (row == nullptr) {
        return;
    }
    if (row->status == SlotStatus::unreadable) {
        m_reporter.note(
            {fill(translate("OpenSave", "%1 cannot be opened: it could not be read: %2"),
                  {printable(row->name), printable(row->problem)})});
        return;
    }
    _read_save_data(SaveSlotLayout::save_file_in_slot(
                        m_slot_folder.save_slot_parent_dir_abs_path().value(), row->name),
                    true);
}

void OpenSave::_read_save_data(const Path& path, bool from_slot) {
    m_file_work.start_read(
        FileWork::Lane::open_save,
        fill(translate("OpenSave", "Opening %1..."), {_shown_name(path, from_slot)}),
        [this, path, from_slot](const FileWork::Link& link) -> FileWork::Done {
            ReadSave read = read_save(path, _relay(link));
            // A slot's backups tell whether a save of the game undid a write of this program.
            std::optional<SaveWriteHistory::Finding> finding;
            std::optional<Failure> history_failure;
            if (from_slot && read.outcome == ReadSave::Outcome::opened) {
                try {
                    finding = SaveWriteHistory::examine(path, read.save.data->get_bytearray(),
                                                        read.save.fingerprint.modified);
                } catch (const std::exception& error) {
                    history_failure = Failure::of(error);
                }
            }
            auto shared = std::make_shared<ReadSave>(std::move(read));
            return [this, path, from_slot, shared, finding, history_failure] {
                _finish_read(path, from_slot, std::move(*shared), finding, history_failure);
            };
        });
}

void OpenSave::_finish_read(const Path& path, bool from_slot, ReadSave read,
                            const std::optional<SaveWriteHistory::Finding>& finding,
                            const std::optional<Failure>& history_failure) {
    m_save_file_abs_path = path;
    m_current_data_from_slot = from_slot;
    switch (read.outcome) {
    case ReadSave::Outcome::missing:
        _discard_save_data([this, path] {
            m_reporter.note({fill(translate("OpenSave", "Could not open: %1, the file is missing"),
                                  {shown(path)})});
        });
        return;
    case ReadSave::Outcome::unreadable:
        _report_unreadable_save_file(text_of_path(path), read.failure);
        return;
    case ReadSave::Outcome::not_a_save: {
        const Reporter::Lines not_a_save = {
            translate("OpenSave", "The save file could not be opened"),
            translate("OpenSave", "It does not appear to be a valid save file for this game")};
        m_reporter.note(not_a_save);
        m_reporter.popup(not_a_save);
        _adopt({});
        m_current_data_from_slot = false;
        return;
    }
    case ReadSave::Outcome::opened:
        break;
    }
    _adopt(std::move(read.save));
    m_applied_requests.clear();
    m_reporter.note({fill(translate("OpenSave", "Opened save data from: %1 in directory: %2"),
                          {shown(path.filename()), shown(path.parent_path())})});
    _display_simple_save_data_stats();
    m_view.enter_item_restore_mode();
    m_undone_write_requests.clear();
    if (history_failure) {
        // Only advice depends on it: the slot stays open, and the user learns what was not
        // checked and why (a FileSystemError names the step, the path and the reason).
        m_reporter.note_failure({translate("OpenSave", "Whether the game saved over a write of "
                                                       "this program could not be checked"),
                                 printable(history_failure->text)},
                                *history_failure);
    } else if (finding) {
        _look_at_write_history(path, *finding);
    }
}

void OpenSave::_adopt(LoadedSave save) {
    // The save goes before the listener it reports to.
    m_open.data.reset();
    m_open = std::move(save);
    m_save_fingerprint.reset();
    if (m_open.data) {
        m_save_fingerprint = m_open.fingerprint;
    }
}

void OpenSave::_report_unreadable_save_file(const std::string& path_text, const Failure& reason) {
    // Nothing was opened and the mode stays; the flag is cleared so that a later discard does
    // not return to a slot table for a save that never opened.
    _adopt({});
    m_current_data_from_slot = false;
    const std::string path_shown = printable(path_text);
    const std::string reason_shown = printable(reason.text);
    m_reporter.alert_failure(
        {fill(translate("OpenSave", "Could not open: %1"), {path_shown}),
         fill(translate("OpenSave", "The file could not be read: %1"), {reason_shown})},
        {fill(translate("OpenSave", "Could not open: %1, the file could not be read: %2"),
              {path_shown, reason_shown})},
        reason);
}

void OpenSave::_look_at_write_history(const Path& path, const SaveWriteHistory::Finding& finding) {
    const double saved_at = m_save_fingerprint.value().modified.as_seconds();
    const std::string slot_name = shown(path.parent_path().filename());
    if (finding.undone) {
        const SaveWriteHistory::UndoneWrite& undone = *finding.undone;
        if (m_explained_undone_writes.insert({path, undone.mod_name}).second) {
            Reporter::Lines lines = {fill(
                translate("OpenSave", "The changes this program wrote to %1 at %2 did not "
                                      "stick: the game saved over them at %3"),
                {slot_name, undone.written_at, format_local_time(saved_at, "%Y/%m/%d %H:%M:%S")})};
            for (const UndoneValue& value : undone.undone) {
                lines.push_back("  " + describe_undone_value(value));
            }
            lines.push_back(translate("OpenSave", "The game was still running in the emulator, and "
                                                  "its save put its own values back"));
            lines.push_back(translate("OpenSave",
                                      "To keep the changes: close the game in the emulator, open "
                                      "this slot, apply the changes again, write, then start the "
                                      "game and load the slot"));
            lines.push_back(translate("OpenSave",
                                      "\"Apply the undone changes again\" makes the same restores "
                                      "and refills once more; then write as usual"));
            m_reporter.note(lines);
        }
        for (const WrittenOperation& operation : undone.operations) {
            m_undone_write_requests.push_back(
                AppliedRequest{operation.request_type_id, operation.quantity});
        }
        m_undone_write_time = undone.written_at;
        m_view.offer_reapply_of_undone_changes(true);
    }
    if (!finding.written_by_this_tool) {
        if (const std::optional<std::string> warning =
                recent_game_save_warning(wall_clock() - saved_at)) {
            m_reporter.note({*warning});
        }
    }
}

void OpenSave::_display_simple_save_data_stats() {
    const SaveData& save = *m_open.data;
    m_reporter.more(
        fill(translate("OpenSave", "hearts: %1"), {format_quarter_value(save.get_heart_value())}));
    m_reporter.more(fill(translate("OpenSave", "max_hearts: %1"),
                         {format_quarter_value(save.get_max_heart_value())}));
    m_reporter.more(
        fill(translate("OpenSave", "arrows: %1"), {std::to_string(save.get_arrow_value())}));
    m_reporter.more(
        fill(translate("OpenSave", "rupees: %1"), {std::to_string(save.get_rupee_value())}));
}

// The mode changes at once; a slot table fills in behind the window, and what then follows is
// said after its refresh, in that order.
void OpenSave::_discard_save_data(const std::function<void()>& then) {
    if (m_current_data_from_slot) {
        m_view.enter_slot_table_mode();
        m_slot_folder.refresh([then](bool) {
            if (then) {
                then();
            }
        });
    } else {
        m_view.enter_directory_select_mode();
        if (then) {
            then();
        }
    }
    _adopt({});
    m_current_data_from_slot = false;
}

void OpenSave::close_replaced() {
    _adopt({});
    m_current_data_from_slot = false;
}

bool OpenSave::is_save_data_null() {
    if (m_open.data) {
        return false;
    }
    m_reporter.alert({translate("OpenSave", "Error: no save data is loaded")});
    return true;
}

// ---------------------------------------------------------------------------------------------
// Restores and refills

void OpenSave::apply(const std::string& request_type_id, std::int64_t int_value) {
    if (is_save_data_null()) {
        return;
    }
    _apply_restore(request_type_id, int_value);
}

// The same restores and refills as the undone write, each to the amount the user chose then;
// the health refill fills to the maximum of the save open now.
void OpenSave::reapply_undone_changes() {
    if (is_save_data_null()) {
        return;
    }
    if (m_undone_write_requests.empty()) {
        m_reporter.note({translate("OpenSave", "There are no undone changes to apply again")});
        return;
    }
    std::string question =
        fill(translate("OpenSave",
                       "Apply again the changes this program wrote at %1, which the game's save "
                       "undid?"),
             {m_undone_write_time});
    for (const AppliedRequest& request : m_undone_write_requests) {
        question += "\n  " + describe_operation(
                                 WrittenOperation{request.request_type_id, request.int_value});
    }
    question += "\n\n" + translate("OpenSave", "They are made to the save open here; nothing is "
                                               "written until you write.");
    if (!m_view.confirm_reapply_of_undone_changes(question)) {
        return;
    }
    const std::vector<AppliedRequest> requests = std::move(m_undone_write_requests);
    m_undone_write_requests.clear();
    m_view.offer_reapply_of_undone_changes(false);
    for (const AppliedRequest& request : requests) {
        _apply_restore(request.request_type_id, request.int_value);
    }
}

void OpenSave::_apply_restore(const std::string& request_type_id, std::int64_t int_value) {
    RestoreOutcome outcome;
    try {
        outcome = find_restore_operation(request_type_id)->apply(*m_open.data, int_value);
    } catch (const ValueError& error) {
        // A quantity out of its range is refused by the save data, which then changes nothing.
        m_reporter.alert({fill(translate("OpenSave", "value error: %1"), {error.what()})},
                         {translate("OpenSave", "value error:"), error.what()});
        return;
    }
    m_reporter.note(outcome.report);
    if (outcome.changed) {
        m_applied_requests.push_back(AppliedRequest{request_type_id, int_value});
    }
}

// ---------------------------------------------------------------------------------------------
// Writing, discarding and reopening

bool OpenSave::write() {
    if (is_save_data_null()) {
        return false;
    }
    if (!m_open.data->is_data_modified()) {
        m_reporter.note({translate("OpenSave", "There are no changes to write")});
        return false;
    }
    const SaveData* asked_about = m_open.data.get();
    if (!m_view.display_write_to_file_warning(changes_to_write(*m_open.as_read, *m_open.data,
                                                               m_save_file_abs_path.value(),
                                                               m_current_data_from_slot))) {
        m_reporter.note({translate("OpenSave", "Write changes cancelled")});
        return false;
    }
    if (m_open.data.get() != asked_about) {
        // Work that finished while the warning was open replaced the save; the warning was about
        // another one.
        return false;
    }
    if (verbose) {
        _display_simple_save_data_stats();
    }

    const Path path = m_save_file_abs_path.value();
    const bool from_slot = m_current_data_from_slot;
    const std::vector<AppliedRequest> applied = m_applied_requests;
    return m_file_work.start_write(
        fill(translate("OpenSave", "Writing %1..."), {_shown_name(path, from_slot)}),
        [this, path, from_slot, applied, bytes = m_open.data->get_bytearray(),
         fingerprint = m_save_fingerprint.value()](const FileWork::Link& link) -> FileWork::Done {
            auto result = std::make_shared<WriteResult>();
            result->file = write_file(bytes, path, fingerprint, from_slot,
                                      [this, &link](const std::string& orig_name) {
                                          link.post([this, orig_name](ViewInterface&) {
                                              m_reporter.note({original_kept_message(orig_name)});
                                          });
                                      });
            if (result->file.changed) {
                // The game's newer save, with the changes made here applied to it again.
                try {
                    result->newer = load_save(SaveFileStore::read_save_file(path), _relay(link));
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
            return [this, result] {
                const FileWrite& file = result->file;
                if (file.changed) {
                    _reopen_changed_save(*file.changed, std::move(result->newer),
                                         result->newer_problem);
                } else if (file.failure) {
                    report_write_failure(
                        m_reporter, translate("OpenSave", "Writing the save failed"),
                        translate("OpenSave", "Writing the save failed: %1"), *file.failure,
                        translate("OpenSave", "The save is still open with all its changes; "
                                              "nothing was lost. You can try writing again."));
                } else {
                    _finish_write(*file.written, file.deleted_backups, file.pruning_failure);
                }
            };
        });
}

void OpenSave::_finish_write(const SaveWrite& written, const std::vector<std::string>& deleted,
                             const std::optional<Failure>& pruning_failure) {
    // The file on disk is now this write; a later write of the same save starts from it.
    m_save_fingerprint = written.fingerprint;
    m_applied_requests.clear();
    for (const std::string& line : written_messages(written, m_save_file_abs_path.value(),
                                                    m_current_data_from_slot, deleted)) {
        m_reporter.note({line});
    }
    if (pruning_failure) {
        report_write_failure(
            m_reporter, translate("OpenSave", "Deleting old backups failed"),
            translate("OpenSave", "Deleting old backups failed: %1"), *pruning_failure,
            translate("OpenSave",
                      "The save was written, and it is still open with all its changes."));
        // A further write starts from what is on disk now.
        m_open.as_read = unchanged_copy(m_open.data->get_bytearray());
        return;
    }
    // Written: the save is closed as a discarded one is, back to where it was opened from.
    _discard_save_data();
}

void OpenSave::_reopen_changed_save(const SaveChangedError& changed, LoadedSave newer,
                                    const Failure& newer_problem) {
    const std::string when =
        format_local_time(changed.modified_now().as_seconds(), "%Y/%m/%d %H:%M:%S");
    const std::string saved = fill(
        m_current_data_from_slot
            ? translate("OpenSave", "The game saved this slot at %1, after it was opened")
            : translate("OpenSave", "The game saved this save file at %1, after it was opened"),
        {when});
    if (!newer.data) {
        const Reporter::Lines problem = {saved, printable(newer_problem.text)};
        m_reporter.alert_failure(
            problem, problem, newer_problem,
            {translate("OpenSave",
                       "The save open here is kept with its changes; nothing was written")});
        return;
    }
    const int reapplied = static_cast<int>(m_applied_requests.size());
    _adopt(std::move(newer));
    const std::string applied =
        translate("OpenSave",
                  "The newer save was opened and the %n change(s) made here were applied to it "
                  "again; nothing was written",
                  nullptr, reapplied);
    m_reporter.alert({saved, applied, translate("OpenSave", "Write again to keep them")});
    _display_simple_save_data_stats();
}

void OpenSave::discard_and_reload() {
    if (is_save_data_null()) {
        return;
    }
    if (!m_open.data->is_data_modified()) {
        m_reporter.note({translate("OpenSave", "There are no changes to discard")});
        return;
    }
    _adopt({});
    _read_save_data(m_save_file_abs_path.value(), m_current_data_from_slot);
}

// Nothing is asked without unwritten changes. Writing goes through the usual warning, and the
// window closes only once the save is written.
OpenSave::Closing OpenSave::on_close_window() {
    if (!m_open.data || !m_open.data->is_data_modified()) {
        return Closing::close;
    }
    switch (m_view.ask_about_unwritten_changes()) {
    case UnwrittenChangesAnswer::Write:
        return write() ? Closing::after_write : Closing::stay;
    case UnwrittenChangesAnswer::Discard:
        _adopt({});
        m_current_data_from_slot = false;
        return Closing::close;
    case UnwrittenChangesAnswer::Stay:
        break;
    }
    return Closing::stay;
}
