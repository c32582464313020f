#include "controller/window_state.h"

#include <utility>

#include "contract/view_interface.h"
#include "controller/printable_text.h"
#include "model/path_text.h"

namespace {

const std::string NO_DIRECTORY_TEXT = "---";

} // namespace

bool WindowState::Open::has_unwritten_changes() const {
    return loaded.data && loaded.data->is_data_modified();
}

void WindowState::enter(Mode mode) {
    if (mode != m_mode) {
        ++m_stamp.mode;
    }
    m_mode = mode;
    switch (mode) {
    case Mode::directory_select:
        m_view.enter_directory_select_mode();
        break;
    case Mode::slot_table:
        // The directory area names the folder of the rows, not one offered meanwhile.
        if (m_table && m_shown_folder != m_table->folder) {
            show_folder(m_table->folder, false);
        }
        m_view.enter_slot_table_mode();
        break;
    case Mode::item_restore:
        m_view.enter_item_restore_mode();
        break;
    }
}

void WindowState::show_folder(const Path& folder, bool needs_remembering) {
    m_shown_folder_needs_remembering = needs_remembering;
    m_shown_folder = folder;
    m_view.display_directory_of_save_slots(printable(text_of_path(folder)));
}

void WindowState::show_no_folder() {
    m_shown_folder.reset();
    m_shown_folder_needs_remembering = false;
    m_view.display_directory_of_save_slots(NO_DIRECTORY_TEXT);
}

void WindowState::show_table(Table table) {
    if (!m_table || m_table->folder != table.folder) {
        ++m_stamp.folder;
    }
    // The view shows the names; the rows kept here open the slots by their real names.
    std::vector<SlotEntry> shown = table.rows;
    for (SlotEntry& row : shown) {
        row.name = printable(row.name);
        row.problem = printable(row.problem);
    }
    m_table = std::move(table);
    m_view.set_save_slot_table_data(shown);
}

void WindowState::set_open(std::optional<Open> open) {
    ++m_stamp.save;
    // The save goes before the listener it reports to.
    if (m_open) {
        m_open->loaded.data.reset();
    }
    m_open = std::move(open);
}
