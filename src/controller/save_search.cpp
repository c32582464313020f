#include "controller/save_search.h"

#include <optional>
#include <string>

#include "contract/view_interface.h"
#include "controller/file_work.h"
#include "controller/printable_text.h"
#include "controller/reporter.h"
#include "controller/slot_folder.h"
#include "model/absolute_path.h"
#include "model/file_system.h"
#include "model/file_system_error.h"
#include "model/path_text.h"
#include "shared/local_time.h"
#include "shared/text_places.h"
#include "shared/translation.h"

namespace {

// What to do when no search finds the slots; said in more than one place.
std::string find_by_hand_text() {
    return translate("SaveSearch",
                     "Click \"Info about selecting the directory\" to learn where to find them, "
                     "then \"Select new directory\"");
}

std::string shown(const std::filesystem::path& path) {
    return printable(text_of_path(path));
}

} // namespace

SaveSearch::SaveSearch(ViewInterface& view, Reporter& reporter, FileWork& file_work,
                       SlotFolder& slot_folder, const WindowState& state)
    : m_view(view), m_reporter(reporter), m_file_work(file_work), m_slot_folder(slot_folder),
      m_state(state) {}

bool SaveSearch::is_searching() const {
    return m_file_work.is_reading(FileWork::Lane::search);
}

bool SaveSearch::cancel() {
    const bool searching = is_searching();
    m_file_work.cancel_read(FileWork::Lane::search);
    return searching;
}

void SaveSearch::_start(const std::vector<Path>& search_places, Purpose purpose) {
    SaveFolderSearch::Limits limits = save_folder_search_limits;
    // A folder the user chose is searched whole, network shares and user-space mounts in it too.
    limits.enter_every_mount = purpose == Purpose::PortableFolder;
    const WindowState::Stamp stamp = m_state.stamp();
    m_file_work.start_read(
        FileWork::Lane::search, translate("SaveSearch", "Searching for save slots..."),
        [this, search_places, limits, purpose,
         stamp](const FileWork::Link& link) -> FileWork::Done {
            const auto progress = [this, &link](const SaveFolderSearch::Progress& where) {
                link.post([this, where](ViewInterface&) {
                    m_file_work.set_progress(
                        FileWork::Lane::search,
                        fill(translate("SaveSearch", "Searching %1  (%2 entries seen)"),
                             {shown(where.folder), std::to_string(where.entries_visited)}));
                });
            };
            SaveFolderSearch::Result result = SaveFolderSearch::search(
                FileSystem::current(), search_places, limits, link.stop_token(), progress);
            return [this, purpose, search_places, result = std::move(result), stamp] {
                _on_finished(purpose, search_places, result, stamp);
            };
        });
}

bool SaveSearch::_may_offer(const WindowState::Stamp& stamp) const {
    return m_state.folder_unchanged(stamp) && m_state.mode() == WindowState::Mode::directory_select;
}

void SaveSearch::_on_finished(Purpose purpose, const std::vector<Path>& search_places,
                              const SaveFolderSearch::Result& result,
                              const WindowState::Stamp& stamp) {
    _report_cut_short(result);
    if (purpose == Purpose::AtStart) {
        if (_may_offer(stamp)) {
            _found_at_start(result.found);
        }
        return;
    }
    if (result.found.empty()) {
        if (purpose == Purpose::PortableFolder) {
            m_reporter.note({fill(translate("SaveSearch", "No save slots were found in: %1"),
                                  {shown(search_places.front())}),
                             find_by_hand_text()});
            return;
        }
        _offer_portable_folder_search(search_places);
        return;
    }
    if (!_may_offer(stamp)) {
        _note_kept(result.found);
        return;
    }
    _offer_found(result.found, stamp);
}

void SaveSearch::_note_kept(const std::vector<SaveFolderSearch::Found>& found) {
    Reporter::Lines lines;
    for (const SaveFolderSearch::Found& folder : found) {
        lines.push_back(fill(translate("SaveSearch", "Save slots were also found in: %1"),
                             {shown(folder.directory)}));
    }
    lines.push_back(translate("SaveSearch", "The directory chosen meanwhile is kept"));
    m_reporter.note(lines);
}

void SaveSearch::_offer_portable_folder_search(const std::vector<Path>& search_places) {
    Reporter::Lines not_found = {
        translate("SaveSearch", "No save slots were found. The search looked in:")};
    for (const Path& place : search_places) {
        not_found.push_back("  " + shown(place));
    }
    not_found.push_back(find_by_hand_text());
    m_reporter.note(not_found);
    const std::string folder = m_view.choose_folder_to_search(
        translate("SaveSearch",
                  "No save slots were found in the usual places.\n\nIf your emulator is a "
                  "portable one (it keeps its data in a \"user\" folder beside the program), its "
                  "folder can be searched too.\n\nChoose a folder to search?"));
    if (folder.empty()) {
        return;
    }
    Path portable;
    try {
        portable = absolute_normal(folder);
    } catch (const FileSystemError& error) {
        const Reporter::Lines lines = {
            translate("SaveSearch", "The chosen folder could not be searched"),
            printable(error.what())};
        m_reporter.alert_failure(lines, lines, Failure::of(error));
        return;
    }
    _start({portable}, Purpose::PortableFolder);
}

// Only fills the directory area: the newest folder found is shown, and nothing is remembered
// until the user confirms; when nothing is found, the user learns what to do next.
void SaveSearch::_found_at_start(const std::vector<SaveFolderSearch::Found>& found) {
    if (found.empty()) {
        m_reporter.note(
            {translate("SaveSearch", "No save slots were found in the usual places."),
             translate("SaveSearch",
                       "To find them, click \"Find save slots automatically\" and search a folder "
                       "of your choice, or choose the folder with \"Select new directory\"; "
                       "\"Info about selecting the directory\" tells where the emulator keeps "
                       "them.")});
        return;
    }
    m_slot_folder.show_found(found.front().directory);
    if (found.size() > 1) {
        m_reporter.more(fill(
            translate("SaveSearch",
                      "%1 directories with save slots were found; the one with the newest save is "
                      "shown. Click \"Find save slots automatically\" to choose another"),
            {std::to_string(found.size())}));
    }
}

void SaveSearch::_report_cut_short(const SaveFolderSearch::Result& result) {
    if (result.stop == SaveFolderSearch::Stop::EntryLimitReached) {
        m_reporter.note(
            {fill(translate("SaveSearch", "The search stopped after looking at %1 entries; folders "
                                          "further in were not searched"),
                  {std::to_string(result.entries_visited)})});
    } else if (result.stop == SaveFolderSearch::Stop::TimeLimitReached) {
        m_reporter.note({fill(translate("SaveSearch",
                                        "The search stopped at its time limit of %1 milliseconds; "
                                        "folders further in were not searched"),
                              {std::to_string(save_folder_search_limits.max_time.count())})});
    }
    for (const Path& path : result.given_up) {
        m_reporter.note(
            {fill(translate("SaveSearch", "The search gave up on %1: it did not answer within %2 "
                                          "milliseconds; nothing in it was searched"),
                  {shown(path), std::to_string(save_folder_search_limits.max_call_time.count())})});
    }
    for (const Path& path : result.not_entered) {
        m_reporter.note(
            {fill(translate("SaveSearch", "The search passed over %1: a network share or a "
                                          "user-space file system is mounted there"),
                  {shown(path)}),
             translate("SaveSearch",
                       "To use save slots in it, choose it with \"Select new directory\"")});
    }
}

void SaveSearch::_offer_found(const std::vector<SaveFolderSearch::Found>& found,
                              const WindowState::Stamp& stamp) {
    if (found.size() == 1) {
        m_slot_folder.show_found(found.front().directory);
        return;
    }
    std::vector<std::string> descriptions;
    for (const SaveFolderSearch::Found& folder : found) {
        const int slot_count = static_cast<int>(folder.slot_count);
        // Its newest save and how many slots it has.
        const std::string summary =
            folder.newest_save_time == 0
                ? translate("SaveSearch", "no save yet, %n slot(s)", nullptr, slot_count)
                : fill(translate("SaveSearch", "newest save %1, %n slot(s)", nullptr, slot_count),
                       {format_local_time(folder.newest_save_time, "%Y/%m/%d %H:%M:%S")});
        descriptions.push_back(shown(folder.directory) + "\n    " + summary);
    }
    const std::optional<std::size_t> chosen = m_view.choose_found_save_folder(descriptions);
    if (chosen && *chosen < found.size() && !_may_offer(stamp)) {
        // A folder was taken into use while the chooser was open.
        _note_kept({found[*chosen]});
        return;
    }
    if (!chosen || *chosen >= found.size()) {
        m_reporter.note({translate(
            "SaveSearch",
            "No directory was chosen; the directory of the save slots has NOT been changed")});
        return;
    }
    m_slot_folder.show_found(found[*chosen].directory);
}
