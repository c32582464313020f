#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "slot_entry.h"
#include "view_interface.h"

class QWidget;
class RequestInterface;
class ImageContainer;
class FrameForDirectorySelect;
class FrameForSlotTable;
class FrameForItemRestore;
class FrameForMessages;

// The view: the one window, its styles, its three modes and its dialogs. Implements the view
// interface for the controller, and offers the panels their operations, which it carries out
// itself or forwards to the controller.
class GUIMain : public ViewInterface {
public:
    static constexpr const char* WINDOW_TITLE = "Brallowick Mendrevy - TOTK";
    static constexpr const char* COLOR_OUTER = "#C0C0D0";
    static constexpr const char* COLOR_MID = "#90B090";
    static constexpr const char* COLOR_INNER = "#C0D0C0";

    explicit GUIMain(RequestInterface& gui_listener);
    ~GUIMain() override;

    // View interface
    void display_directory_of_save_slots(const std::string& text) override;
    void display_message_from_process(const std::string& text) override;
    void enable_directory_confirm_button() override;
    void start_main_loop() override;
    void set_save_slot_table_data(const std::vector<SlotEntry>& rows) override;
    void enter_directory_select_mode() override;
    void enter_slot_table_mode() override;
    void enter_item_restore_mode() override;
    void display_popup_info(const std::string& text) override;
    bool display_write_to_file_warning() override;

    // Panel-facing operations
    void on_confirm_and_continue_request();
    void on_select_directory_request();
    void on_request_info_about_dir_select();
    void on_select_individual_file_request();
    void on_save_slot_refresh_request();
    void on_open_save_slot_request(std::int64_t index);
    void on_go_back_to_directory_select_request();
    void on_item_restore_request(const std::string& request_type_id, std::int64_t int_value = 0);
    void on_value_not_set(const std::string& value_id);
    void on_write_changes_request();
    void on_discard_changes_request();
    void on_discard_changes_and_reload_request();

    QWidget* window() const { return main_window.get(); }
    FrameForDirectorySelect* directory_select_panel() const { return frame_for_directory_select; }
    FrameForSlotTable* slot_table_panel() const { return frame_for_slot_table; }
    FrameForItemRestore* item_restore_panel() const { return frame_for_item_restore; }
    FrameForMessages* messages_panel() const { return frame_for_messages; }

private:
    void _create_styles();
    // The window takes the size its shown panels need.
    void _fit_window_to_content();

    RequestInterface& listener;
    std::unique_ptr<QWidget> main_window;
    std::unique_ptr<ImageContainer> image_container;
    // Children of main_window, owned through it.
    FrameForDirectorySelect* frame_for_directory_select = nullptr;
    FrameForSlotTable* frame_for_slot_table = nullptr;
    FrameForItemRestore* frame_for_item_restore = nullptr;
    FrameForMessages* frame_for_messages = nullptr;
};
