/*
 * Reads a chosen file or a slot's save in a FileWork job and makes the result the open save, or
 * takes the window back to where the save came from. The job only reads; the closure it returns
 * changes the window, and only while the stamp taken for the open still matches. Both ways of
 * opening, and a reopen, meet in _read_save_data and go on to _finish_read. A reopen closes the
 * save first and leaves a mark in m_reopening_from_slot, which _finish_read or a cancel uses up.
 * Closing and changing the mode are separate steps, so what depends on the open save is read
 * before _close.
 */
#include "controller/open_save.h"

#include <exception>
#include <utility>

#include "contract/view_interface.h"
#include "controller/printable_text.h"
#include "controller/relaying_listener.h"
#include "controller/reporter.h"
#include "controller/slot_folder.h"
#include "model/absolute_path.h"
#include "model/file_system_error.h"
#include "model/path_text.h"
#include "shared/text_places.h"
#include "shared/translation.h"

// Opening, reopening, discarding and closing the open save.

namespace {

std::string shown(const std::filesystem::path& path) {
    return printable(text_of_path(path));
}

} // namespace

OpenSave::OpenSave(ViewInterface& view, Reporter& reporter, FileWork& file_work,
                   SlotFolder& slot_folder, WindowState& state, SaveDataListener& listener,
                   bool verbose)
    : verbose(verbose), m_view(view), m_reporter(reporter), m_file_work(file_work),
      m_slot_folder(slot_folder), m_state(state), m_listener(listener) {}

// The pointer is borrowed from the open save and dangles once set_open replaces or clears it. It
// is null when nothing is open.
SaveData* OpenSave::save_data() const {
    return m_state.open() ? m_state.open()->loaded.data.get() : nullptr;
}

std::optional<OpenSave::Path> OpenSave::save_file_abs_path() const {
    if (!m_state.open()) {
        return std::nullopt;
    }
    return m_state.open()->path;
}

// False also when nothing is open, so a caller that closes the save has to ask first.
bool OpenSave::current_data_from_slot() const {
    return m_state.open() && m_state.open()->from_slot;
}

std::optional<SaveFingerprint> OpenSave::save_fingerprint() const {
    if (!m_state.open()) {
        return std::nullopt;
    }
    return m_state.open()->fingerprint;
}

// A copy of the list. An empty result means either that no save is open or that nothing was
// applied to it.
std::vector<OpenSave::AppliedRequest> OpenSave::applied_requests() const {
    if (!m_state.open()) {
        return {};
    }
    return m_state.open()->applied;
}

std::string OpenSave::_shown_name(const Path& path, bool from_slot) const {
    // A slot is known by the folder its save lies in: for a path ending in 3/game.sav the name is
    // "3" for a slot and "game.sav" for a chosen file.
    return shown(from_slot ? path.parent_path().filename() : path.filename());
}

bool OpenSave::refused_for_unwritten_changes() {
    if (!m_state.open() || !m_state.open()->has_unwritten_changes()) {
        return false;
    }
    m_reporter.note({translate("OpenSave", "The save open here has unwritten changes: write or "
                                           "discard them before opening another save.")});
    return true;
}

// ---------------------------------------------------------------------------------------------
// Opening

void OpenSave::open_individual_file(const std::string& path) {
    if (refused_for_unwritten_changes()) {
        return;
    }
    // Taken before the path is made absolute and handed on unchanged, so a window that changes
    // during that first job drops the open as well.
    const WindowState::Stamp stamp = m_state.stamp();
    // The first of two jobs in the same lane: this one only makes the path absolute, and its
    // closure starts the one that reads the file.
    m_file_work.start_read(
        FileWork::Lane::open_save, fill(translate("OpenSave", "Opening %1..."), {printable(path)}),
        [this, path, stamp](const FileWork::Link&) -> FileWork::Done {
            Path absolute;
            try {
                absolute = absolute_normal(path);
            } catch (const FileSystemError& error) {
                // The reason is copied into the closure, because the exception is gone by the time
                // the closure runs.
                return [this, path, reason = Failure::reason_of(error)] {
                    _report_unreadable_save_file(path, reason);
                };
            }
            return [this, absolute, stamp] { _read_save_data(absolute, false, stamp); };
        });
}

// An index without a slot is ignored silently. Otherwise the slot already knows its save file, so
// the job that resolves a path is not needed here.
void OpenSave::open_slot(std::int64_t slot_table_index) {
    if (refused_for_unwritten_changes()) {
        return;
    }
    const std::optional<SlotFolder::Slot> slot = m_slot_folder.slot_at(slot_table_index);
    if (!slot) {
        return;
    }
    // The table's row already carries the problem, so the user is told at once and no read is
    // started.
    if (slot->row.status == SlotStatus::unreadable) {
        m_reporter.note(
            {fill(translate("OpenSave", "%1 cannot be opened: it could not be read: %2"),
                  {printable(slot->row.name), printable(slot->row.problem)})});
        return;
    }
    _read_save_data(slot->save_file(), true, m_state.stamp());
}

void OpenSave::_read_save_data(const Path& path, bool from_slot, const WindowState::Stamp& stamp) {
    // This can fail only for a chosen file, whose stamp is older than its path job. A slot and a
    // reopen pass a stamp taken just before the call.
    if (!m_state.unchanged(stamp)) {
        _note_dropped_open(path, from_slot);
        return;
    }
    SaveDataListener* listener = &m_listener;
    m_file_work.start_read(
        FileWork::Lane::open_save,
        fill(translate("OpenSave", "Opening %1..."), {_shown_name(path, from_slot)}),
        [this, listener, path, from_slot, stamp](const FileWork::Link& link) -> FileWork::Done {
            // The listener is not called directly from the job: the relaying one passes what the
            // tag search reports through the link.
            ReadSave read = read_save(path, relaying_listener(link, listener));
            // A slot's backups tell whether a save of the game undid a write of this program.
            std::optional<SaveWriteHistory::Finding> finding;
            std::optional<Failure> history_failure;
            // Only an opened result is sure to have save data to compare; a missing file leaves
            // read.save.data null. A chosen file is not examined.
            if (from_slot && read.outcome == ReadSave::Outcome::opened) {
                try {
                    finding = SaveWriteHistory::examine(path, read.save.data->get_bytearray(),
                                                        read.save.fingerprint.modified);
                } catch (const std::exception& error) {
                    history_failure = Failure::of(error);
                }
            }
            // A shared handle lets the closure be copied without copying the save it carries.
            auto shared = std::make_shared<ReadSave>(std::move(read));
            return [this, path, from_slot, stamp, shared, finding, history_failure] {
                // Changes made meanwhile to the save open here are never pushed aside.
                if (!m_state.unchanged(stamp) ||
                    (m_state.open() && m_state.open()->has_unwritten_changes())) {
                    _note_dropped_open(path, from_slot);
                    return;
                }
                // The save is moved out of the shared result, so this closure can deliver it only
                // once.
                _finish_read(path, from_slot, std::move(*shared), finding, history_failure);
            };
        });
}

// Only the message is given: the open save, if there is one, and the mode stay as they are.
void OpenSave::_note_dropped_open(const Path& path, bool from_slot) {
    m_reporter.note({fill(translate("OpenSave", "%1 was read after the window had moved on, so it "
                                                "was not opened."),
                          {_shown_name(path, from_slot)})});
}

void OpenSave::_finish_read(const Path& path, bool from_slot, ReadSave read,
                            const std::optional<SaveWriteHistory::Finding>& finding,
                            const std::optional<Failure>& history_failure) {
    // The mark is taken and cleared whatever the outcome, or a later failed open would still be
    // treated as the end of this reopen.
    const std::optional<bool> reopened_from_slot = std::exchange(m_reopening_from_slot, {});
    if (read.outcome != ReadSave::Outcome::opened) {
        // The mark wins over from_slot. If a reopen of a slot's save is overtaken by opening a
        // chosen file and that file fails, from_slot is false but the mark is true, so the window
        // returns to the slot table.
        _not_opened(path, from_slot, reopened_from_slot.value_or(from_slot), read);
        return;
    }
    WindowState::Open open;
    // Copied before read.save is moved from. The open save keeps its own fingerprint because a
    // finished write replaces it with that of the file just written.
    open.fingerprint = read.save.fingerprint;
    open.loaded = std::move(read.save);
    open.path = path;
    open.from_slot = from_slot;
    // This has to come before the statistics and the look at the history, which both read the open
    // save from m_state without testing that there is one.
    m_state.set_open(std::move(open));
    m_reporter.note({fill(translate("OpenSave", "Opened save data from: %1 in directory: %2"),
                          {shown(path.filename()), shown(path.parent_path())})});
    _display_simple_save_data_stats();
    m_state.enter(WindowState::Mode::item_restore);
    // Emptied before _look_at_write_history, which only appends; otherwise the requests of a slot
    // opened earlier would be offered for this save.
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

// A save open before a new open stays open; only a reopen, whose save was closed when it was
// asked for, leaves the restores' panel, which then has nothing to show.
void OpenSave::_not_opened(const Path& path, bool from_slot, bool back_to_slot,
                           const ReadSave& read) {
    // The report may run only after a refresh of the slot table, when the read is gone, so it
    // holds copies of the path, the outcome and the failure.
    const std::function<void()> report = [this, path, outcome = read.outcome,
                                          failure = read.failure] {
        switch (outcome) {
        case ReadSave::Outcome::missing:
            m_reporter.note({fill(translate("OpenSave", "Could not open: %1, the file is missing"),
                                  {shown(path)})});
            return;
        case ReadSave::Outcome::unreadable:
            _report_unreadable_save_file(text_of_path(path), failure);
            return;
        case ReadSave::Outcome::not_a_save: {
            const Reporter::Lines not_a_save = {
                translate("OpenSave", "The save file could not be opened"),
                translate("OpenSave", "It does not appear to be a valid save file for this game")};
            m_reporter.note(not_a_save);
            m_reporter.popup(not_a_save);
            return;
        }
        case ReadSave::Outcome::opened:
            return;
        }
    };
    // The restores' panel with no open save means that a reopen failed. With another save still
    // open, the window stays where it is and only the report is made.
    if (!m_state.open() && m_state.mode() == WindowState::Mode::item_restore) {
        _leave_to(back_to_slot, report);
    } else if (from_slot && read.outcome == ReadSave::Outcome::missing) {
        // The table showed a save that is gone: it is read again first.
        m_slot_folder.refresh([report](bool) { report(); });
    } else {
        report();
    }
}

void OpenSave::_report_unreadable_save_file(const std::string& path_text, const Failure& reason) {
    const std::string path_shown = printable(path_text);
    const std::string reason_shown = printable(reason.text);
    m_reporter.alert_failure(
        {fill(translate("OpenSave", "Could not open: %1"), {path_shown}),
         fill(translate("OpenSave", "The file could not be read: %1"), {reason_shown})},
        {fill(translate("OpenSave", "Could not open: %1, the file could not be read: %2"),
              {path_shown, reason_shown})},
        reason);
}

// ---------------------------------------------------------------------------------------------
// Discarding, reopening and closing

// The mode changes at once; a slot table fills in behind the window, and what then follows is
// said after its refresh, in that order.
void OpenSave::_discard_save_data(const std::function<void()>& then) {
    // Asked before _close, after which the answer would be false and a slot's save would lead to
    // the directory area.
    const bool from_slot = current_data_from_slot();
    _close();
    _leave_to(from_slot, then);
}

// The function may be empty, and calling an empty std::function throws, so both branches test it.
// For the directory area it runs before this method returns; for a slot it is copied into the
// refresh callback.
void OpenSave::_leave_to(bool from_slot, const std::function<void()>& then) {
    if (from_slot) {
        m_state.enter(WindowState::Mode::slot_table);
        m_slot_folder.refresh([then](bool) {
            if (then) {
                then();
            }
        });
    } else {
        m_state.enter(WindowState::Mode::directory_select);
        if (then) {
            then();
        }
    }
}

// Destroys the save data together with its unwritten changes. The mode is left alone, so the
// caller decides what the window shows next.
void OpenSave::_close() {
    m_state.set_open(std::nullopt);
}

void OpenSave::close_replaced() {
    _close();
}

void OpenSave::discard_and_reload() {
    if (is_save_data_null()) {
        return;
    }
    // Without changes the file is not read again, even if it is different on disk by now.
    if (!m_state.open()->has_unwritten_changes()) {
        m_reporter.note({translate("OpenSave", "There are no changes to discard")});
        return;
    }
    // Path and origin are copied because _close destroys the object they are read from.
    const Path path = m_state.open()->path;
    const bool from_slot = m_state.open()->from_slot;
    _close();
    m_reopening_from_slot = from_slot;
    // The stamp is taken after _close: an earlier one would no longer match, and the read would be
    // dropped. The mode stays on the restores' panel until the result arrives.
    _read_save_data(path, from_slot, m_state.stamp());
}

// A cancelled read does not reach _finish_read, so the mark has to be used up here. The window
// moves only if it still shows the empty panel; the mark is cleared in either case.
void OpenSave::reads_cancelled() {
    if (m_reopening_from_slot && !m_state.open() &&
        m_state.mode() == WindowState::Mode::item_restore) {
        _leave_to(*m_reopening_from_slot, {});
    }
    m_reopening_from_slot.reset();
}

// More than a query, since it alerts the user: call it where an action needs a save. After false,
// save_data() and m_state.open() can be dereferenced.
bool OpenSave::is_save_data_null() {
    if (save_data() != nullptr) {
        return false;
    }
    m_reporter.alert({translate("OpenSave", "Error: no save data is loaded")});
    return true;
}

void OpenSave::_note_answer_dropped() {
    m_reporter.note({translate("OpenSave", "The answer was not used: the open save changed while "
                                           "the question was open.")});
}

// Nothing is asked without unwritten changes. Writing goes through the usual warning, and the
// window closes only once the save is written.
OpenSave::Closing OpenSave::on_close_window() {
    if (!m_state.open() || !m_state.open()->has_unwritten_changes()) {
        return Closing::close;
    }
    const WindowState::Stamp stamp = m_state.stamp();
    const UnwrittenChangesAnswer answer = m_view.ask_about_unwritten_changes();
    // Checked before the answer is looked at, because file work can finish while the question is
    // shown. A Discard would otherwise close a save the user was not asked about.
    if (!m_state.unchanged(stamp)) {
        _note_answer_dropped();
        return Closing::stay;
    }
    switch (answer) {
    case UnwrittenChangesAnswer::Write:
        // write() shows its own warning, so a user who chose Write can still cancel there; it then
        // returns false and the window stays.
        return write() ? Closing::after_write : Closing::stay;
    case UnwrittenChangesAnswer::Discard:
        _close();
        return Closing::close;
    case UnwrittenChangesAnswer::Stay:
        break;
    }
    return Closing::stay;
}
