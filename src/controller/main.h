#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "contract/request_interface.h"
#include "contract/view_interface.h"
#include "controller/about_program.h"
#include "controller/backup_restore.h"
#include "controller/closing_during_write.h"
#include "controller/file_work.h"
#include "controller/open_save.h"
#include "controller/reporter.h"
#include "controller/save_search.h"
#include "controller/slot_folder.h"
#include "controller/window_state.h"
#include "model/save_data_listener.h"

// The application controller: makes the view, and hands each of its requests to the use case
// that carries it out (the slot folder and its table, the open save, the search, the restore of
// a backup). It is the model's listener, tracing the tag search of each opened save when verbose.
// It owns the window's state (WindowState), the one value that the use cases share and that each
// job's result is checked against before it is applied.
// Everything here runs on the window's thread; the file work of the use cases runs on FileWork,
// whose jobs the starter runs (threads, unless a test brings its own scheduler).
class Main : public RequestInterface, public SaveDataListener {
public:
    // Builds the view with the controller as its listener.
    using ViewFactory = std::function<std::unique_ptr<ViewInterface>(RequestInterface&)>;

    explicit Main(const ViewFactory& make_view, bool verbose = false,
                  JobStarter& starter = ThreadStarter::instance());
    ~Main() override;
    Main(const Main&) = delete;
    Main& operator=(const Main&) = delete;

    // Checks the remembered directory behind the window, then runs the view's event loop;
    // returns when the window has been closed.
    void run();

    // Request interface
    void on_confirm_and_continue_request() override;
    void on_set_directory_of_save_slots_request(const std::string& path) override;
    void on_find_save_slots_request() override;
    void on_cancel_reading_request() override;
    void on_open_individual_file_request(const std::string& save_file_abs_path) override;
    void on_refresh_save_slot_table_request() override;
    void on_open_file_at_slot_index_request(std::int64_t slot_table_index) override;
    void on_go_back_to_directory_select_request() override;
    void on_backups_of_slot_request(std::int64_t slot_table_index) override;
    void on_item_restore_request(const std::string& request_type_id,
                                 std::int64_t int_value = 0) override;
    void on_reapply_undone_changes_request() override;
    void on_write_save_data_to_file_request() override;
    void on_discard_save_data_request() override;
    void on_discard_save_data_and_reload_request() override;
    void on_about_request() override;
    void on_keep_language_request(const std::string& language) override;
    bool on_close_window_request() override;

    // Model listener
    void on_save_data_message(const std::string& message) override;
    void on_byte_data_pattern_location_found(std::uint32_t pattern_int,
                                             std::uint64_t location_int) override;
    void on_byte_data_pattern_value_found(std::uint32_t pattern_int,
                                          std::uint32_t value_int) override;

    // The use cases, for tests and the entry point.
    SlotFolder& slot_folder() { return m_slot_folder; }
    OpenSave& open_save() { return m_open_save; }
    SaveSearch& search() { return m_search; }
    FileWork& file_work() { return m_file_work; }
    ClosingDuringWrite& closing() { return m_closing; }
    const WindowState& state() const { return m_state; }

private:
    // True, after telling the user, while a write or a restore runs: nothing else may touch a
    // save or a slot until it has ended.
    bool _refused_while_writing() { return m_file_work.refused_while_writing(); }
    // Closes the window once no setting is being written.
    void _close_after_settings();

    std::unique_ptr<ViewInterface> gui;
    // Every report to the user goes through it.
    Reporter m_reporter;
    FileWork m_file_work;
    WindowState m_state;
    SlotFolder m_slot_folder;
    OpenSave m_open_save;
    SaveSearch m_search;
    BackupRestore m_backup_restore;
    ClosingDuringWrite m_closing;
    AboutProgram m_about;
    bool m_closing_after_settings = false;
};
