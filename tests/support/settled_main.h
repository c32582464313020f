#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "contract/request_interface.h"
#include "controller/main.h"
#include "support/recording_view.h"

// The controller as a user drives it who waits for each request to be done: every request is
// handed to Main, then the work posted to the window's thread is run, on the test's thread, until
// the file work the request started has ended (a bounded wait, so that a regression fails rather
// than hangs). Tests of what happens while file work is under way use raw(), which does not wait.
class SettledMain : public RequestInterface {
public:
    // Makes the controller with a RecordingView, whose address goes to *view.
    SettledMain(RecordingView** view, bool verbose);

    // Runs Main::run (the view's loop returns at once) and waits for the remembered directory's
    // check; a first start's search is left running.
    void run();
    // Runs posted work until no file work runs and nothing waits; false when that took longer
    // than a bound.
    bool settle();

    Main& raw() { return *m_main; }
    SlotFolder& slot_folder() { return m_main->slot_folder(); }
    OpenSave& open_save() { return m_main->open_save(); }
    SaveSearch& search() { return m_main->search(); }
    FileWork& file_work() { return m_main->file_work(); }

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

private:
    // Runs the request, then settles; a request that did not settle fails the test.
    template <typename Request> auto settled(Request&& request) -> decltype(request());

    RecordingView** m_view;
    std::unique_ptr<Main> m_main;
};
