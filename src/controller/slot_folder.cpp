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
#include "model/save_slot_layout.h"
#include "shared/text_places.h"
#include "shared/translation.h"

namespace {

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

SlotFolder::Path SlotFolder::Slot::save_file() const {
    return SaveSlotLayout::save_file_in_slot(folder, row.name);
}

SlotFolder::SlotFolder(ViewInterface& view, Reporter& reporter, FileWork& file_work,
                       WindowState& state)
    : m_view(view), m_reporter(reporter), m_file_work(file_work), m_state(state),
      m_values(view, reporter, file_work) {}

std::optional<std::vector<SlotEntry>> SlotFolder::slot_name_date_status_tuple_list() const {
    if (!m_state.table()) {
        return std::nullopt;
    }
    return m_state.table()->rows;
}

// ---------------------------------------------------------------------------------------------
// The remembered folder

void SlotFolder::load_remembered(std::function<void()> look_for_slots) {
    const WindowState::Stamp stamp = m_state.stamp();
    m_file_work.start_read(FileWork::Lane::slot_folder,
                           translate("SlotFolder", "Checking the remembered save-slot folder..."),
                           [this, look_for_slots, stamp](const FileWork::Link&) -> FileWork::Done {
                               auto loaded = RememberedDirectory::load();
                               return [this, loaded = std::move(loaded), look_for_slots, stamp] {
                                   // A folder the user chose, or one found meanwhile, is not pushed
                                   // aside.
                                   if (m_state.unchanged(stamp) && !m_state.shown_folder()) {
                                       _show_remembered(loaded, look_for_slots);
                                   }
                               };
                           });
}

void SlotFolder::_show_remembered(const std::variant<Path, RememberedDirectory::NotLoaded>& loaded,
                                  const std::function<void()>& look_for_slots) {
    if (const Path* directory = std::get_if<Path>(&loaded)) {
        m_state.show_folder(*directory, false);
        m_reporter.note({translate("SlotFolder", "Directory of the save slots loaded")});
        m_view.enable_directory_confirm_button();
        return;
    }
    Reporter::Lines lines = why_not_loaded(std::get<RememberedDirectory::NotLoaded>(loaded));
    // Whatever kept the remembered folder from being used, the search looks as on a first start;
    // what it finds waits for the user to confirm it.
    lines.push_back(translate("SlotFolder", "Looking for the save slots..."));
    m_state.show_no_folder();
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
    if (!m_state.shown_folder()) {
        return;
    }
    const Path directory = *m_state.shown_folder();
    const bool remember_it = m_state.shown_folder_needs_remembering();
    const WindowState::Stamp stamp = m_state.stamp();
    m_file_work.start_read(
        FileWork::Lane::slot_folder, reading_slots_text(),
        [this, directory, remember_it, stamp](const FileWork::Link&) -> FileWork::Done {
            TableRead read = read_table(directory);
            return [this, directory, remember_it, stamp, read = std::move(read)] {
                if (_may_take(directory, read, stamp)) {
                    _take_into_use(directory, read, remember_it);
                }
            };
        });
}

// The check and the table's read are one job: the folder is taken only once both are done, so
// that what the window shows never runs ahead of what was read.
void SlotFolder::set_directory(const std::string& path) {
    const WindowState::Stamp stamp = m_state.stamp();
    m_file_work.start_read(
        FileWork::Lane::slot_folder,
        fill(translate("SlotFolder", "Checking %1 for save slots..."), {printable(path)}),
        [this, path, stamp](const FileWork::Link&) -> FileWork::Done {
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
            if (!accepted) {
                return [this] {
                    m_reporter.note({translate(
                        "SlotFolder", "The selected directory did not contain save slots")});
                    m_reporter.note({not_changed_text()});
                };
            }
            TableRead read = read_table(*accepted);
            return [this, directory = *accepted, stamp, read = std::move(read)] {
                if (!_may_take(directory, read, stamp)) {
                    if (read.failure) {
                        m_reporter.note({not_changed_text()});
                    }
                    return;
                }
                m_state.show_folder(directory, false);
                m_reporter.note(
                    {translate("SlotFolder", "The directory of the save slots has been set")});
                m_view.enable_directory_confirm_button();
                _take_into_use(directory, read, true);
            };
        });
}

void SlotFolder::_take_into_use(const Path& directory, const TableRead& read, bool remember_it) {
    const std::optional<Path> offered =
        m_state.shown_folder_needs_remembering() ? m_state.shown_folder() : std::nullopt;
    if (offered && *offered != directory) {
        // A folder found while this one was read is not taken over it.
        m_reporter.note({fill(translate("SaveSearch", "Save slots were also found in: %1"),
                              {printable(text_of_path(*offered))}),
                         translate("SaveSearch", "The directory chosen meanwhile is kept")});
    }
    if (m_state.shown_folder() != directory) {
        m_state.show_folder(directory, false);
    }
    m_state.shown_folder_remembered();
    _show_table(directory, read);
    m_state.enter(WindowState::Mode::slot_table);
    if (remember_it) {
        _queue_remember(directory);
    }
}

bool SlotFolder::_may_take(const Path& directory, const TableRead& read,
                           const WindowState::Stamp& stamp) {
    if (!m_state.unchanged(stamp)) {
        m_reporter.note(
            {fill(translate("SlotFolder", "The save slots of %1 were read after the window had "
                                          "moved on, so they are not shown."),
                  {printable(text_of_path(directory))})});
        return false;
    }
    if (read.failure) {
        report_failure(m_reporter,
                       translate("SlotFolder", "Save slot table could not be refreshed"),
                       *read.failure);
        return false;
    }
    return true;
}

// A setting, written behind the window in the order asked: the folder is still good for this
// run when it cannot be kept; only the next start will not find it.
void SlotFolder::_queue_remember(const Path& directory) {
    m_file_work.queue_setting(
        FileWork::Setting::remembered_folder,
        [this, directory](const FileWork::Link&) -> FileWork::Done {
            const std::optional<Failure> failure = remember(directory);
            if (!failure) {
                return {};
            }
            return [this, failure = *failure] {
                report_failure(m_reporter,
                               translate("SlotFolder", "The directory of the save slots could not "
                                                       "be remembered for the next start"),
                               failure);
            };
        });
}

void SlotFolder::show_found(const Path& directory) {
    m_state.show_folder(directory, true);
    m_reporter.note(
        {fill(translate("SlotFolder", "Save slots found in: %1"),
              {printable(text_of_path(directory))}),
         translate("SlotFolder", "Click \"Confirm directory and continue\" to use them")});
    m_view.enable_directory_confirm_button();
}

// ---------------------------------------------------------------------------------------------
// The slot table

void SlotFolder::refresh(std::function<void(bool read)> then) {
    if (!m_state.table()) {
        m_reporter.note({translate("SlotFolder", "Save slot table could not be refreshed"),
                         translate("SlotFolder", "Directory of the save slots is not set")});
        if (then) {
            then(false);
        }
        return;
    }
    const Path directory = m_state.table()->folder;
    const WindowState::Stamp stamp = m_state.stamp();
    m_file_work.start_read(FileWork::Lane::slot_folder, reading_slots_text(),
                           [this, directory, stamp, then](const FileWork::Link&) -> FileWork::Done {
                               TableRead read = read_table(directory);
                               return [this, directory, stamp, read = std::move(read), then] {
                                   // Rows of a folder no longer in use are not shown.
                                   bool shown = false;
                                   if (m_state.folder_unchanged(stamp)) {
                                       if (read.failure) {
                                           report_failure(m_reporter,
                                                          translate("SlotFolder",
                                                                    "Save slot table could not be "
                                                                    "refreshed"),
                                                          *read.failure);
                                       } else {
                                           _show_table(directory, read);
                                           shown = true;
                                       }
                                   }
                                   if (then) {
                                       then(shown);
                                   }
                               };
                           });
}

void SlotFolder::_show_table(const Path& directory, const TableRead& read) {
    if (!read.unreadable.empty()) {
        Reporter::Lines lines = {translate(
            "SlotFolder", "Save slots that could not be read are shown as such in the slot table")};
        for (const std::string& failure : read.unreadable) {
            lines.push_back(printable(failure));
        }
        m_reporter.alert(lines);
    }
    m_state.show_table(WindowState::Table{directory, read.rows});
    m_reporter.note({translate("SlotFolder", "Save slot table refreshed")});
    // Only now: until this table is shown, the read of the older one fills the older rows.
    m_values.start_reading(directory, read.rows);
}

std::optional<SlotFolder::Slot> SlotFolder::slot_at(std::int64_t slot_table_index) {
    if (!m_state.table() || m_state.table()->rows.empty()) {
        m_reporter.note(
            {translate("SlotFolder", "There is no save slot to open: the slot table is empty")});
        return std::nullopt;
    }
    const WindowState::Table& table = *m_state.table();
    if (slot_table_index < 0 || static_cast<std::uint64_t>(slot_table_index) >= table.rows.size()) {
        m_reporter.note(
            {fill(translate("SlotFolder", "There is no save slot at position %1 of the slot table"),
                  {std::to_string(slot_table_index)})});
        return std::nullopt;
    }
    return Slot{table.folder, table.rows[static_cast<std::size_t>(slot_table_index)]};
}
