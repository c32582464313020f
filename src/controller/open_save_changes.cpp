/*
 * Changes the open save in memory and tells the user about its values and its slot's history;
 * nothing here writes to disk. A single request and the reapplied ones both end in _apply_restore,
 * which records what took effect in the open save's applied list, so that the write code can
 * repeat it on a newer save. _look_at_write_history runs after a slot is opened and fills
 * m_undone_write_requests, which reapply_undone_changes later empties. These methods work on the
 * save in m_state, so one must be open before the private ones are called.
 */
#include "contract/view_interface.h"
#include "controller/open_save.h"
#include "controller/printable_text.h"
#include "controller/reporter.h"
#include "controller/restore_operations.h"
#include "controller/undone_changes.h"
#include "controller/value_format.h"
#include "controller/write_report.h"
#include "model/path_text.h"
#include "shared/text_places.h"
#include "shared/translation.h"
#include "shared/value_error.h"

// What is done to the open save: its restores and refills, the undone changes applied again, and
// what the open save's values and its slot's history tell the user.

namespace {

std::string shown(const std::filesystem::path& path) {
    return printable(text_of_path(path));
}

} // namespace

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
    // The question names each request with its amount, so the user agrees to the very list that is
    // applied below.
    for (const AppliedRequest& request : m_undone_write_requests) {
        question += "\n  " + describe_operation(
                                 WrittenOperation{request.request_type_id, request.int_value});
    }
    question += "\n\n" + translate("OpenSave", "They are made to the save open here; nothing is "
                                               "written until you write.");
    const WindowState::Stamp stamp = m_state.stamp();
    const bool agreed = m_view.confirm_reapply_of_undone_changes(question);
    // If another slot was opened while the question was shown, both the open save and
    // m_undone_write_requests may belong to that slot, so even a yes is not used.
    if (!m_state.unchanged(stamp)) {
        _note_answer_dropped();
        return;
    }
    // After a no, the list and the offer stay, and the user can ask again.
    if (!agreed) {
        return;
    }
    // Moved into a local list and then cleared, because a moved-from vector has no guaranteed
    // content. A second call therefore finds nothing to apply, and the changes are not made twice.
    const std::vector<AppliedRequest> requests = std::move(m_undone_write_requests);
    m_undone_write_requests.clear();
    m_view.offer_reapply_of_undone_changes(false);
    // Each request is reported and, if refused, caught on its own, so one refusal does not stop
    // those after it.
    for (const AppliedRequest& request : requests) {
        _apply_restore(request.request_type_id, request.int_value);
    }
}

// Needs an open save and an identifier that find_restore_operation knows, since both are used
// without a test.
void OpenSave::_apply_restore(const std::string& request_type_id, std::int64_t int_value) {
    RestoreOutcome outcome;
    try {
        outcome = find_restore_operation(request_type_id)->apply(*save_data(), int_value);
    } catch (const ValueError& error) {
        // A quantity out of its range is refused by the save data, which then changes nothing.
        m_reporter.alert({fill(translate("OpenSave", "value error: %1"), {error.what()})},
                         {translate("OpenSave", "value error:"), error.what()});
        // A refused request must not reach the applied list, which is repeated when the game's
        // newer save is opened.
        return;
    }
    // Reported before the test below, so the user also hears of a request that changed nothing.
    m_reporter.note(outcome.report);
    if (outcome.changed) {
        // Only requests that changed something are kept, in the order they were made. The list is
        // repeated in that order on a newer save, and its length is the number of changes told to
        // the user then.
        m_state.open()->applied.push_back(AppliedRequest{request_type_id, int_value});
    }
}

// ---------------------------------------------------------------------------------------------
// What the open save tells

void OpenSave::_display_simple_save_data_stats() {
    // Dereferenced without a test: the caller has to have set the open save already.
    const SaveData& save = *save_data();
    m_reporter.more(
        fill(translate("OpenSave", "hearts: %1"), {format_quarter_value(save.get_heart_value())}));
    m_reporter.more(fill(translate("OpenSave", "max_hearts: %1"),
                         {format_quarter_value(save.get_max_heart_value())}));
    m_reporter.more(
        fill(translate("OpenSave", "arrows: %1"), {std::to_string(save.get_arrow_value())}));
    m_reporter.more(
        fill(translate("OpenSave", "rupees: %1"), {std::to_string(save.get_rupee_value())}));
}

void OpenSave::_look_at_write_history(const Path& path, const SaveWriteHistory::Finding& finding) {
    // The modification time of the file as it was read. It serves as the time of the game's save
    // in the message and as the start of the age worked out below.
    const double saved_at = m_state.open()->fingerprint.modified.as_seconds();
    const std::string slot_name = shown(path.parent_path().filename());
    if (finding.undone) {
        const SaveWriteHistory::UndoneWrite& undone = *finding.undone;
        // insert reports true only for a pair not seen before. When the same slot is opened again
        // with the same undone write, the explanation is skipped, but the code after this block
        // still fills the list and makes the offer.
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
        // Appends to a list that _finish_read has just emptied.
        for (const WrittenOperation& operation : undone.operations) {
            m_undone_write_requests.push_back(
                AppliedRequest{operation.request_type_id, operation.quantity});
        }
        // Kept with the list, since the question about reapplying names this time.
        m_undone_write_time = undone.written_at;
        m_view.offer_reapply_of_undone_changes(true);
    }
    // When this program wrote the file last, its age says nothing about a running game, so the
    // warning is left out.
    if (!finding.written_by_this_tool) {
        // The age is in seconds: a clock at 1000 and a file saved at 970 give 30. Without a
        // warning for that age there is no message.
        if (const std::optional<std::string> warning =
                recent_game_save_warning(wall_clock() - saved_at)) {
            m_reporter.note({*warning});
        }
    }
}
