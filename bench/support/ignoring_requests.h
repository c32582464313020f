#pragma once

#include <cstdint>
#include <string>

#include "contract/request_interface.h"

// A controller that asks for nothing, for benchmarks of the window alone.
class IgnoringRequests : public RequestInterface {
public:
    void on_confirm_and_continue_request() override {}
    void on_set_directory_of_save_slots_request(const std::string&) override {}
    void on_find_save_slots_request() override {}
    void on_cancel_reading_request() override {}
    void on_open_individual_file_request(const std::string&) override {}
    void on_refresh_save_slot_table_request() override {}
    void on_open_file_at_slot_index_request(std::int64_t) override {}
    void on_go_back_to_directory_select_request() override {}
    void on_backups_of_slot_request(std::int64_t) override {}
    void on_item_restore_request(const std::string&, std::int64_t) override {}
    void on_reapply_undone_changes_request() override {}
    void on_write_save_data_to_file_request() override {}
    void on_discard_save_data_request() override {}
    void on_discard_save_data_and_reload_request() override {}
    void on_about_request() override {}
    void on_keep_language_request(const std::string&) override {}
    bool on_close_window_request() override { return true; }
};
