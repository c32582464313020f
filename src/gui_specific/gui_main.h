#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "contract/view_interface.h"
#include "gui_specific/frame_for_directory_select.h"
#include "gui_specific/frame_for_item_restore.h"
#include "gui_specific/frame_for_progress.h"
#include "gui_specific/frame_for_slot_table.h"
#include "gui_specific/window_title.h"
#include "shared/slot_entry.h"

class QWidget;
class RequestInterface;
class CloseGuard;
class ImageContainer;
class FrameForMessages;
class AboutDialog;
class ScrollingContent;
class MessageArrangement;

// The view: the one window, its three modes and its dialogs. Implements the view interface for
// the controller; the panels announce their buttons to it through their listener interfaces, and
// it carries them out itself or forwards them to the controller. The panels sit on
// "window_content", inside the window's scroll area "window_scroll_area", and are named
// "directory_select_panel", "slot_table_panel", "item_restore_panel" and "messages_panel"; the
// progress strip "progress_strip" is below the message panel, in every mode. The message panel
// stands to the right of the work panel; on a screen too narrow for it, it is narrower, or it
// goes below the work panel (see MessageArrangement). F1 and the strip's About button ask the
// controller for the About box. The slot table and item restore panels are built when first
// needed, so that the window shows sooner; the button images are checked before it shows. The
// window is the size of its shown panels; on a screen smaller than that, it fits the screen and
// its content scrolls. The application style is set before, by the entry point.
class GUIMain : public ViewInterface,
                public DirectorySelectListener,
                public SlotTableListener,
                public ItemRestoreListener,
                public ProgressListener {
public:
    static constexpr const char* WINDOW_TITLE = ::WINDOW_TITLE;

    explicit GUIMain(RequestInterface& gui_listener);
    ~GUIMain() override;

    // View interface
    void display_directory_of_save_slots(const std::string& text) override;
    void display_message_from_process(const std::string& text) override;
    void enable_directory_confirm_button() override;
    void start_main_loop() override;
    void set_save_slot_table_data(const std::vector<SlotEntry>& rows) override;
    void update_slot_values(std::size_t index, const SlotRowValues& values) override;
    void enter_directory_select_mode() override;
    void enter_slot_table_mode() override;
    void enter_item_restore_mode() override;
    void display_popup_info(const std::string& text) override;
    bool display_write_to_file_warning(const std::string& changes) override;
    std::optional<std::size_t>
    choose_found_save_folder(const std::vector<std::string>& folders) override;
    std::string choose_folder_to_search(const std::string& question) override;
    UnwrittenChangesAnswer ask_about_unwritten_changes() override;
    std::optional<std::size_t>
    choose_backup_to_restore(const std::string& slot_name, const std::vector<std::string>& backups,
                             const std::vector<bool>& restorable) override;
    void update_backup_row(std::size_t index, const std::string& text, bool restorable) override;
    bool confirm_restore(const std::string& text) override;
    void offer_reapply_of_undone_changes(bool offered) override;
    bool confirm_reapply_of_undone_changes(const std::string& text) override;
    // Queued to the window's object: runs in its event loop, and never once the window is gone.
    void run_on_window_thread(std::function<void()> work) override;
    // A timer of the window's object: runs in its event loop, never once the window is gone or
    // has closed.
    void run_on_window_thread_after(std::chrono::milliseconds delay,
                                    std::function<void()> work) override;
    void display_progress(const std::string& text, bool cancellable) override;
    void enable_save_controls(bool enabled) override;
    void close_window() override;
    bool confirm_leave_during_write(const std::string& text) override;
    void show_about(const std::vector<std::string>& paragraphs,
                    const std::string& kept_language) override;

    QWidget* window() const { return main_window.get(); }

private:
    // What the panels announce; reached only through their listener interfaces.
    // Directory selection panel
    void on_confirm_and_continue_request() override;
    void on_select_directory_request() override;
    void on_request_info_about_dir_select() override;
    void on_select_individual_file_request() override;
    void on_find_save_slots_request() override;
    // Slot table panel
    void on_save_slot_refresh_request() override;
    void on_open_save_slot_request(std::int64_t index) override;
    void on_go_back_to_directory_select_request() override;
    void on_backups_of_slot_request(std::int64_t index) override;
    // Item restore panel
    void on_item_restore_request(const std::string& request_type_id,
                                 std::int64_t int_value) override;
    void on_value_not_set(const std::string& value_id) override;
    void on_write_changes_request() override;
    void on_discard_changes_request() override;
    void on_discard_changes_and_reload_request() override;
    void on_reapply_undone_changes_request() override;
    // Progress strip
    void on_cancel_reading_request() override;
    void on_about_request() override;

    // The two panels that are built when first needed.
    FrameForSlotTable& slot_table_panel();
    FrameForItemRestore& item_restore_panel();
    // Shows this work panel, and hides the others that are built.
    void show_work_panel(FrameHidable& panel);

    RequestInterface& listener;
    std::unique_ptr<QWidget> main_window;
    std::unique_ptr<ImageContainer> image_container;
    // Children of main_window, owned through it: the scrolling content, and the panels on it.
    ScrollingContent* scrolling_content = nullptr;
    QWidget* content = nullptr;
    FrameForDirectorySelect* frame_for_directory_select = nullptr;
    FrameForSlotTable* frame_for_slot_table = nullptr;     // until first needed
    FrameForItemRestore* frame_for_item_restore = nullptr; // until first needed
    FrameForMessages* frame_for_messages = nullptr;
    FrameForProgress* frame_for_progress = nullptr;
    CloseGuard* close_guard = nullptr;
    // Places the message panel and the progress strip for the shown work panel.
    std::unique_ptr<MessageArrangement> message_arrangement;
    FrameHidable* shown_work_panel = nullptr;
    // Given to a panel built later, too.
    bool save_controls_enabled = true;
    // Made when first shown; a child window of main_window.
    AboutDialog* about_dialog = nullptr;
};
