#include "controller/main.h"

#include <stdexcept>

#include "controller/restore_operations.h"
#include "controller/value_format.h"
#include "shared/text_places.h"
#include "shared/translation.h"

Main::Main(const ViewFactory& make_view, bool verbose, JobStarter& starter)
    : gui(make_view(*this)), m_reporter(*gui), m_file_work(*gui, m_reporter, starter),
      m_state(*gui), m_slot_folder(*gui, m_reporter, m_file_work, m_state),
      m_open_save(*gui, m_reporter, m_file_work, m_slot_folder, m_state, *this, verbose),
      m_search(*gui, m_reporter, m_file_work, m_slot_folder, m_state),
      m_backup_restore(*gui, m_reporter, m_file_work, m_slot_folder, m_open_save, m_state),
      m_closing(*gui, m_reporter, m_file_work), m_about(*gui, m_reporter, m_file_work) {}

// Jobs that still run, a write left behind included, post nothing from now on.
Main::~Main() {
    m_file_work.abandon_all();
}

void Main::run() {
    // On a first start the search runs once the window is up.
    m_slot_folder.load_remembered([this] { m_search.search_at_start(); });
    gui->start_main_loop();
}

// ---------------------------------------------------------------------------------------------
// Request interface

void Main::on_confirm_and_continue_request() {
    if (!_refused_while_writing()) {
        m_slot_folder.confirm_and_continue();
    }
}

void Main::on_set_directory_of_save_slots_request(const std::string& path) {
    if (!_refused_while_writing()) {
        m_slot_folder.set_directory(path);
    }
}

void Main::on_find_save_slots_request() {
    m_search.find_save_slots();
}

void Main::on_cancel_reading_request() {
    const bool searching = m_search.is_searching();
    if (!m_file_work.cancel_reads()) {
        return;
    }
    m_slot_folder.reads_cancelled();
    m_open_save.reads_cancelled();
    m_reporter.note({searching ? translate("Main", "The search for save slots was cancelled")
                               : translate("Main", "The reading was cancelled.")});
}

void Main::on_open_individual_file_request(const std::string& save_file_abs_path) {
    if (!_refused_while_writing()) {
        m_open_save.open_individual_file(save_file_abs_path);
    }
}

void Main::on_refresh_save_slot_table_request() {
    if (!_refused_while_writing()) {
        m_slot_folder.refresh();
    }
}

void Main::on_open_file_at_slot_index_request(std::int64_t slot_table_index) {
    if (!_refused_while_writing()) {
        m_open_save.open_slot(slot_table_index);
    }
}

// The slot table's own button: elsewhere there is nothing to go back from.
void Main::on_go_back_to_directory_select_request() {
    if (m_state.mode() == WindowState::Mode::slot_table) {
        m_state.enter(WindowState::Mode::directory_select);
    }
}

void Main::on_backups_of_slot_request(std::int64_t slot_table_index) {
    if (!_refused_while_writing()) {
        m_backup_restore.offer(slot_table_index);
    }
}

void Main::on_item_restore_request(const std::string& request_type_id, std::int64_t int_value) {
    if (!find_restore_operation(request_type_id)) {
        throw std::invalid_argument("the request_type_id is not valid");
    }
    if (!_refused_while_writing()) {
        m_open_save.apply(request_type_id, int_value);
    }
}

void Main::on_reapply_undone_changes_request() {
    if (!_refused_while_writing()) {
        m_open_save.reapply_undone_changes();
    }
}

void Main::on_write_save_data_to_file_request() {
    if (!_refused_while_writing()) {
        m_open_save.write();
    }
}

void Main::on_discard_save_data_request() {
    if (!_refused_while_writing()) {
        m_open_save.discard();
    }
}

void Main::on_discard_save_data_and_reload_request() {
    if (!_refused_while_writing()) {
        m_open_save.discard_and_reload();
    }
}

// Shown while a write runs too: it touches no save.
void Main::on_about_request() {
    m_about.show();
}

void Main::on_keep_language_request(const std::string& language) {
    m_about.keep_language(language);
}

// A write that runs is waited for; the window closes once it has ended and left no unwritten
// changes (a write that failed keeps the window open with its save). Settings being written are
// waited for too.
bool Main::on_close_window_request() {
    const auto close_once_written = [this] {
        const SaveData* open = m_open_save.save_data();
        if (open == nullptr || !open->is_data_modified()) {
            _close_after_settings();
        }
    };
    if (m_closing.waiting() || m_closing_after_settings) {
        return false;
    }
    if (m_file_work.is_writing()) {
        m_closing.wait(close_once_written);
        return false;
    }
    switch (m_open_save.on_close_window()) {
    case OpenSave::Closing::close:
        if (m_file_work.is_writing_settings()) {
            _close_after_settings();
            return false;
        }
        return true;
    case OpenSave::Closing::stay:
        return false;
    case OpenSave::Closing::after_write:
        m_closing.wait(close_once_written);
        return false;
    }
    return false;
}

void Main::_close_after_settings() {
    m_closing_after_settings = true;
    m_file_work.after_settings([this] {
        m_closing_after_settings = false;
        gui->close_window();
    });
}

// ---------------------------------------------------------------------------------------------
// Model listener: traces the tag search only when verbose.

void Main::on_save_data_message(const std::string& message) {
    if (!m_open_save.verbose) {
        return;
    }
    m_reporter.note({message});
}

void Main::on_byte_data_pattern_location_found(std::uint32_t pattern_int,
                                               std::uint64_t location_int) {
    if (!m_open_save.verbose) {
        return;
    }
    m_reporter.more("  " + fill(translate("Main", "byte pattern: %1"), {format_hex(pattern_int)}));
    m_reporter.more("  " + fill(translate("Main", "location: %1"), {format_hex(location_int)}));
}

void Main::on_byte_data_pattern_value_found(std::uint32_t pattern_int, std::uint32_t value_int) {
    if (!m_open_save.verbose) {
        return;
    }
    m_reporter.more("  " + fill(translate("Main", "byte pattern: %1"), {format_hex(pattern_int)}));
    m_reporter.more("  " + fill(translate("Main", "value: %1"), {format_hex(value_int)}));
}
