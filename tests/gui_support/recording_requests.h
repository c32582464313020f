#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "contract/request_interface.h"

// A controller stand-in that records every request the view sends, one text per call, such as
// "on_open_file_at_slot_index_request(3)".
class RecordingRequests : public RequestInterface {
public:
    void on_confirm_and_continue_request() override {
        calls.push_back("on_confirm_and_continue_request()");
    }
    void on_set_directory_of_save_slots_request(const std::string& path) override {
        calls.push_back("on_set_directory_of_save_slots_request(" + path + ")");
    }
    void on_find_save_slots_request() override { calls.push_back("on_find_save_slots_request()"); }
    void on_cancel_reading_request() override { calls.push_back("on_cancel_reading_request()"); }
    void on_open_individual_file_request(const std::string& save_file_abs_path) override {
        calls.push_back("on_open_individual_file_request(" + save_file_abs_path + ")");
    }
    void on_refresh_save_slot_table_request() override {
        calls.push_back("on_refresh_save_slot_table_request()");
    }
    void on_go_back_to_directory_select_request() override {
        calls.push_back("on_go_back_to_directory_select_request()");
    }
    void on_open_file_at_slot_index_request(std::int64_t slot_table_index) override {
        calls.push_back("on_open_file_at_slot_index_request(" + std::to_string(slot_table_index) +
                        ")");
    }
    void on_backups_of_slot_request(std::int64_t slot_table_index) override {
        calls.push_back("on_backups_of_slot_request(" + std::to_string(slot_table_index) + ")");
    }
    void on_item_restore_request(const std::string& request_type_id,
                                 std::int64_t int_value = 0) override {
        calls.push_back("on_item_restore_request(" + request_type_id + ", " +
                        std::to_string(int_value) + ")");
    }
    void on_reapply_undone_changes_request() override {
        calls.push_back("on_reapply_undone_changes_request()");
    }
    void on_write_save_data_to_file_request() override {
        calls.push_back("on_write_save_data_to_file_request()");
    }
    void on_discard_save_data_request() override {
        calls.push_back("on_discard_save_data_request()");
    }
    void on_discard_save_data_and_reload_request() override {
        calls.push_back("on_discard_save_data_and_reload_request()");
    }

    void on_about_request() override { calls.push_back("on_about_request()"); }
    void on_keep_language_request(const std::string& language) override {
        calls.push_back("on_keep_language_request(" + language + ")");
    }
    bool on_close_window_request() override {
        calls.push_back("on_close_window_request()");
        return close_answer;
    }

    std::vector<std::string> calls;
    bool close_answer = true;
};
