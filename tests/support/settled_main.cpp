#include "support/settled_main.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

constexpr std::chrono::seconds SETTLE_BOUND{20};

} // namespace

SettledMain::SettledMain(RecordingView** view, bool verbose)
    : m_view(view), m_main(std::make_unique<Main>(RecordingView::factory(view), verbose)) {}

void SettledMain::run() {
    m_main->run();
    EXPECT_TRUE((*m_view)->run_posted_until(
        [this] { return !file_work().is_reading(FileWork::Lane::slot_folder); }, SETTLE_BOUND))
        << "the remembered directory was not checked";
}

bool SettledMain::settle() {
    const bool idle =
        (*m_view)->run_posted_until([this] { return file_work().is_idle(); }, SETTLE_BOUND);
    (*m_view)->run_posted();
    return idle;
}

template <typename Request> auto SettledMain::settled(Request&& request) -> decltype(request()) {
    if constexpr (std::is_void_v<decltype(request())>) {
        request();
        EXPECT_TRUE(settle()) << "the request's file work did not end";
    } else {
        auto result = request();
        EXPECT_TRUE(settle()) << "the request's file work did not end";
        return result;
    }
}

void SettledMain::on_confirm_and_continue_request() {
    settled([&] { m_main->on_confirm_and_continue_request(); });
}

void SettledMain::on_set_directory_of_save_slots_request(const std::string& path) {
    settled([&] { m_main->on_set_directory_of_save_slots_request(path); });
}

// The search is left running, as a user goes on while it searches; run_search() waits for it.
void SettledMain::on_find_save_slots_request() {
    m_main->on_find_save_slots_request();
}

void SettledMain::on_cancel_reading_request() {
    settled([&] { m_main->on_cancel_reading_request(); });
}

void SettledMain::on_open_individual_file_request(const std::string& save_file_abs_path) {
    settled([&] { m_main->on_open_individual_file_request(save_file_abs_path); });
}

void SettledMain::on_refresh_save_slot_table_request() {
    settled([&] { m_main->on_refresh_save_slot_table_request(); });
}

void SettledMain::on_open_file_at_slot_index_request(std::int64_t slot_table_index) {
    settled([&] { m_main->on_open_file_at_slot_index_request(slot_table_index); });
}

void SettledMain::on_go_back_to_directory_select_request() {
    settled([&] { m_main->on_go_back_to_directory_select_request(); });
}

void SettledMain::on_backups_of_slot_request(std::int64_t slot_table_index) {
    settled([&] { m_main->on_backups_of_slot_request(slot_table_index); });
}

void SettledMain::on_item_restore_request(const std::string& request_type_id,
                                          std::int64_t int_value) {
    settled([&] { m_main->on_item_restore_request(request_type_id, int_value); });
}

void SettledMain::on_reapply_undone_changes_request() {
    settled([&] { m_main->on_reapply_undone_changes_request(); });
}

void SettledMain::on_write_save_data_to_file_request() {
    settled([&] { m_main->on_write_save_data_to_file_request(); });
}

void SettledMain::on_discard_save_data_request() {
    settled([&] { m_main->on_discard_save_data_request(); });
}

void SettledMain::on_discard_save_data_and_reload_request() {
    settled([&] { m_main->on_discard_save_data_and_reload_request(); });
}

void SettledMain::on_about_request() {
    settled([&] { m_main->on_about_request(); });
}

void SettledMain::on_keep_language_request(const std::string& language) {
    settled([&] { m_main->on_keep_language_request(language); });
}

bool SettledMain::on_close_window_request() {
    return settled([&] { return m_main->on_close_window_request(); });
}
