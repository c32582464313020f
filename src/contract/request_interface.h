#pragma once

#include <cstdint>
#include <string>

// The requests the view sends to the controller. Main implements it.
// Paths are in the file system's native encoding (on Linux, the bytes of the name).
class RequestInterface {
public:
    virtual ~RequestInterface() = default;

    virtual void on_confirm_and_continue_request() = 0;
    virtual void on_set_directory_of_save_slots_request(const std::string& path) = 0;
    // Searches the usual places for the save slots and offers what it finds.
    virtual void on_find_save_slots_request() = 0;
    // Stops every read that runs (the search, the slot table, an open), if any: what they
    // found is dropped. Writes and restores are never stopped.
    virtual void on_cancel_reading_request() = 0;
    virtual void on_open_individual_file_request(const std::string& save_file_abs_path) = 0;
    virtual void on_refresh_save_slot_table_request() = 0;
    virtual void on_open_file_at_slot_index_request(std::int64_t slot_table_index) = 0;
    // "Go back to directory selection", from the slot table.
    virtual void on_go_back_to_directory_select_request() = 0;
    // Lists the backups of the slot at that row and restores the one the user chooses.
    virtual void on_backups_of_slot_request(std::int64_t slot_table_index) = 0;
    virtual void on_item_restore_request(const std::string& request_type_id,
                                         std::int64_t int_value = 0) = 0;
    // Applies again, once the user agrees, the restores and refills of this tool's last write
    // to the open slot that a save of the game undid.
    virtual void on_reapply_undone_changes_request() = 0;
    virtual void on_write_save_data_to_file_request() = 0;
    virtual void on_discard_save_data_request() = 0;
    virtual void on_discard_save_data_and_reload_request() = 0;
    // Shows the About box: the version, the licence, and where the program keeps its files.
    virtual void on_about_request() = 0;
    // Keeps the language chosen in the About box for the next start ("" follows the system's).
    virtual void on_keep_language_request(const std::string& language) = 0;
    // The window is about to close; false keeps it open: the user chose to stay, writing the
    // unwritten changes did not succeed, or a write runs, which closing waits for (the
    // controller then closes the window itself with close_window once the write has ended).
    virtual bool on_close_window_request() = 0;
};
