#include "controller/slot_folder.h"

#include <exception>
#include <utility>

#include "contract/view_interface.h"
#include "controller/failure.h"
#include "controller/printable_text.h"
#include "controller/reporter.h"
#include "model/absolute_path.h"
#include "model/file_system_error.h"
#include "model/path_text.h"
#include "model/save_slot_directory.h"
#include "shared/text_places.h"
#include "shared/translation.h"

namespace {

const std::string NO_DIRECTORY_TEXT = "---";

// The texts said in more than one place, in the player's language.
std::string could_not_load_text() {
    return translate("SlotFolder", "Directory of the save slots could not be loaded");
}
std::string load_error_text() {
    return translate("SlotFolder",
                     "An error occurred while trying to load the directory of the save slots");
}
std::string not_changed_text() {
    return translate("SlotFolder", "The directory of the save slots has NOT been changed");
}
std::string reading_slots_text() {
    return translate("SlotFolder", "Reading the save slots...");
}

// A pop-up, then the heading after a blank line and the failure on its own line, then what to do.
void report_failure(Reporter& reporter, const std::string& heading, const Failure& failure) {
    const Reporter::Lines lines = {heading, printable(failure.text)};
    reporter.alert_failure(lines, lines, failure);
}

} // namespace

SlotFolder::TableRead SlotFolder::read_table(const Path& directory) {
    TableRead read;
    try {
        read.rows = SaveSlotDirectory::read_slot_rows(directory, &read.unreadable);
    } catch (const std::exception& error) {
        read.rows.clear();
        read.failure = Failure::of(error);
    }
    return read;
}

std::optional<SlotFolder::Path> SlotFolder::accepted_directory(const std::string& chosen_text) {
    const Path chosen = absolute_normal(chosen_text);
    if (SaveSlotDirectory::holds_save_slots(chosen)) {
        return chosen;
    }
    if (SaveSlotDirectory::holds_save_slots(chosen.parent_path())) {
        return chosen.parent_path();
    }
    return std::nullopt;
}

std::optional<Failure> SlotFolder::remember(const Path& directory) {
    try {
        RememberedDirectory::save(directory);
    } catch (const FileSystemError& error) {
        return Failure::of(error);
    }
    return std::nullopt;
}

SlotFolder::SlotFolder(ViewInterface& view, Reporter& reporter, FileWork& file_work)
    : m_view(view), m_reporter(reporter), m_file_work(file_work),
      m_values(view, reporter, file_work) {}

// ---------------------------------------------------------------------------------------------
// The remembered folder

void SlotFolder::load_remembered(std::function<void()> look_for_slots) {
    m_file_work.start_read(FileWork::Lane::slot_folder,
                           translate("SlotFolder", "Checking the remembered save-slot folder..."),
                           [this, look_for_slots](const FileWork::Link&) -> FileWork::Done {
                               auto loaded = RememberedDirectory::load();
                               return [this, loaded = std::move(loaded), look_for_slots] {
                                   _show_remembered(loaded, look_for_slots);
                               };
                           });
}

void SlotFolder::_show_remembered(const std::variant<Path, RememberedDirectory::NotLoaded>& loaded,
                                  const std::function<void()>& look_for_slots) {
    if (const Path* directory = std::get_if<Path>(&loaded)) {
        m_save_slot_parent_dir_abs_path = *directory;
        m_view.display_directory_of_save_slots(printable(text_of_path(*directory)));
        m_reporter.note({translate("SlotFolder", "Directory of the save slots loaded")});
        m_view.enable_directory_confirm_button();
        return;
    }
    Reporter::Lines lines = why_not_loaded(std::get<RememberedDirectory::NotLoaded>(loaded));
    // Whatever kept the remembered folder from being used, the search looks as on a first start;
    // what it finds waits for the user to confirm it.
    lines.push_back(translate("SlotFolder", "Looking for the save slots..."));
    m_view.display_directory_of_save_slots(NO_DIRECTORY_TEXT);
    m_reporter.note(lines);
    if (look_for_slots) {
        look_for_slots();
    }
}

std::vector<std::string>
SlotFolder::why_not_loaded(const RememberedDirectory::NotLoaded& not_loaded) {
    using Kind = RememberedDirectory::NotLoaded::Kind;
    const std::string folder = printable(text_of_path(not_loaded.directory));
    std::vector<std::string> lines;
    switch (not_loaded.kind) {
    case Kind::NothingRemembered:
        lines = {could_not_load_text()};
        break;
    case Kind::Unreadable:
        lines = {load_error_text(),
                 fill(translate("SlotFolder", "The remembered folder could not be read: %1"),
                      {printable(not_loaded.reason)})};
        break;
    case Kind::Missing:
        lines = {could_not_load_text(),
                 fill(translate("SlotFolder", "The remembered folder %1 is missing: is the SD card "
                                              "inserted, or was the folder moved?"),
                      {folder})};
        break;
    case Kind::NotAFolder:
        lines = {
            could_not_load_text(),
            fill(translate("SlotFolder", "The remembered folder %1 is not a folder."), {folder})};
        break;
    case Kind::NoSaveSlots:
        lines = {could_not_load_text(),
                 fill(translate("SlotFolder",
                                "The remembered folder %1 holds no save-slot folders any more."),
                      {folder})};
        break;
    case Kind::FolderUnreadable:
        lines = {load_error_text(),
                 fill(translate("SlotFolder", "The remembered folder %1 may not be read: %2"),
                      {folder, printable(not_loaded.reason)})};
        break;
    }
    // A failure of the system gets its line of what to do.
    if (not_loaded.code) {
        if (std::optional<std::string> advice = advice_for(not_loaded.code)) {
            lines.push_back(*advice);
        }
    }
    return lines;
}

// ---------------------------------------------------------------------------------------------
// Choosing and confirming the folder

void SlotFolder::confirm_and_continue() {
    if (!m_save_slot_parent_dir_abs_path) {
        return;
    }
    const bool remember_it = m_save_slot_parent_dir_waits_for_confirm;
    m_save_slot_parent_dir_waits_for_confirm = false;
    const Path directory = *m_save_slot_parent_dir_abs_path;
    m_file_work.start_read(FileWork::Lane::slot_folder, reading_slots_text(),
                           [this, directory, remember_it](const FileWork::Link&) -> FileWork::Done {
                               std::optional<Failure> remember_failure;
                               if (remember_it) {
                                   remember_failure = remember(directory);
                               }
                               TableRead read = read_table(directory);
                               return [this, directory, remember_failure, read = std::move(read)] {
                                   _report_remember_failure(remember_failure);
                                   _apply_table(directory, read);
                                   m_view.enter_slot_table_mode();
                               };
                           });
}

void SlotFolder::set_directory(const std::string& path) {
    // Counted when asked, not once the folder is checked: a search that ends meanwhile must not
    // show what it found over the user's choice.
    ++m_directory_choices;
    m_file_work.start_read(
        FileWork::Lane::slot_folder,
        fill(translate("SlotFolder", "Checking %1 for save slots..."), {printable(path)}),
        [this, path](const FileWork::Link&) -> FileWork::Done {
            std::optional<Path> accepted;
            try {
                accepted = accepted_directory(path);
            } catch (const FileSystemError& error) {
                return [this, failure = Failure::of(error)] {
                    report_failure(m_reporter,
                                   translate("SlotFolder", "The selected directory could not be "
                                                           "checked for save slots"),
                                   failure);
                    m_reporter.note({not_changed_text()});
                };
            }
            return [this, accepted] {
                if (!accepted) {
                    m_reporter.note({translate(
                        "SlotFolder", "The selected directory did not contain save slots")});
                    m_reporter.note({not_changed_text()});
                    return;
                }
                _finish_set_directory(*accepted);
            };
        });
}

// The folder is taken at once; remembering it and reading its table follow behind the window,
// so that two choices in a row are remembered in the order they were made.
void SlotFolder::_finish_set_directory(const Path& save_slots_abs_path) {
    const bool directory_changed = m_save_slot_parent_dir_abs_path != save_slots_abs_path;
    m_save_slot_parent_dir_abs_path = save_slots_abs_path;
    m_save_slot_parent_dir_waits_for_confirm = false;
    m_file_work.start_read(
        FileWork::Lane::slot_folder, reading_slots_text(),
        [this, save_slots_abs_path, directory_changed](const FileWork::Link&) -> FileWork::Done {
            std::optional<Failure> remember_failure = remember(save_slots_abs_path);
            TableRead read = read_table(save_slots_abs_path);
            return [this, save_slots_abs_path, directory_changed, remember_failure,
                    read = std::move(read)] {
                _report_remember_failure(remember_failure);
                m_view.display_directory_of_save_slots(
                    printable(text_of_path(save_slots_abs_path)));
                m_reporter.note(
                    {translate("SlotFolder", "The directory of the save slots has been set")});
                m_view.enable_directory_confirm_button();
                if (!_apply_table(save_slots_abs_path, read) && directory_changed &&
                    m_slot_name_date_status_tuple_list) {
                    // The rows are of the previous directory: opening one would open that name
                    // here.
                    m_slot_name_date_status_tuple_list = std::vector<SlotEntry>{};
                    m_view.set_save_slot_table_data({});
                    m_values.start_reading(save_slots_abs_path, {});
                    m_reporter.more(translate("SlotFolder", "The slot table was emptied: it showed "
                                                            "the previous directory's slots"));
                }
                m_view.enter_slot_table_mode();
            };
        });
}

void SlotFolder::_report_remember_failure(const std::optional<Failure>& failure) {
    if (failure) {
        // The directory is still good for this run; only the next start will not find it.
        report_failure(m_reporter,
                       translate("SlotFolder", "The directory of the save slots could not be "
                                               "remembered for the next start"),
                       *failure);
    }
}

void SlotFolder::show_found(const Path& directory) {
    m_save_slot_parent_dir_abs_path = directory;
    m_save_slot_parent_dir_waits_for_confirm = true;
    m_view.display_directory_of_save_slots(printable(text_of_path(directory)));
    m_reporter.note(
        {fill(translate("SlotFolder", "Save slots found in: %1"),
              {printable(text_of_path(directory))}),
         translate("SlotFolder", "Click \"Confirm directory and continue\" to use them")});
    m_view.enable_directory_confirm_button();
}

// ---------------------------------------------------------------------------------------------
// The slot table

void SlotFolder::refresh(std::function<void(bool read)> then) {
    if (!m_save_slot_parent_dir_abs_path) {
        m_reporter.note({translate("SlotFolder", "Save slot table could not be refreshed"),
                         translate("SlotFolder", "Directory of the save slots is not set")});
        if (then) {
            then(false);
        }
        return;
    }
    const Path directory = *m_save_slot_parent_dir_abs_path;
    m_file_work.start_read(FileWork::Lane::slot_folder, reading_slots_text(),
                           [this, directory, then](const FileWork::Link&) -> FileWork::Done {
                               TableRead read = read_table(directory);
                               return [this, directory, read = std::move(read), then] {
                                   const bool was_read = _apply_table(directory, read);
                                   if (then) {
                                       then(was_read);
                                   }
                               };
                           });
}

bool SlotFolder::_apply_table(const Path& directory, const TableRead& read) {
    if (read.failure) {
        report_failure(m_reporter,
                       translate("SlotFolder", "Save slot table could not be refreshed"),
                       *read.failure);
        return false;
    }
    if (!read.unreadable.empty()) {
        Reporter::Lines lines = {translate(
            "SlotFolder", "Save slots that could not be read are shown as such in the slot table")};
        for (const std::string& failure : read.unreadable) {
            lines.push_back(printable(failure));
        }
        m_reporter.alert(lines);
    }
    m_slot_name_date_status_tuple_list = read.rows;
    // The view shows the names; the rows kept here open the slots by their real names.
    std::vector<SlotEntry> shown = read.rows;
    for (SlotEntry& row : shown) {
        row.name = printable(row.name);
        row.problem = printable(row.problem);
    }
    m_view.set_save_slot_table_data(shown);
    m_reporter.note({translate("SlotFolder", "Save slot table refreshed")});
    // Only now: until this table is shown, the read of the older one fills the older rows.
    m_values.start_reading(directory, read.rows);
    return true;
}

const SlotEntry* SlotFolder::slot_row_at(std::int64_t slot_table_index) {
    if (!m_slot_name_date_status_tuple_list || m_slot_name_date_status_tuple_list->empty()) {
        m_reporter.note(
            {translate("SlotFolder", "There is no save slot to open: the slot table is empty")});
        return nullptr;
    }
    const auto& rows = *m_slot_name_date_status_tuple_list;
    if (slot_table_index < 0 || static_cast<std::uint64_t>(slot_table_index) >= rows.size()) {
        m_reporter.note(
            {fill(translate("SlotFolder", "There is no save slot at position %1 of the slot table"),
                  {std::to_string(slot_table_index)})});
        return nullptr;
    }
    return &rows[static_cast<std::size_t>(slot_table_index)];
}
