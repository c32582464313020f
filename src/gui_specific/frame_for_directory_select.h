#pragma once

#include "gui_general/frame_hidable.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

// What the directory selection panel asks of its owner.
class DirectorySelectListener {
public:
    virtual ~DirectorySelectListener() = default;

    virtual void on_confirm_and_continue_request() = 0;
    virtual void on_request_info_about_dir_select() = 0;
    virtual void on_select_directory_request() = 0;
    virtual void on_select_individual_file_request() = 0;
    virtual void on_find_save_slots_request() = 0;
    virtual void on_cancel_search_request() = 0;
};

// The panel of the directory selection mode. Its directory text is
// "textbox_save_slots_directory"; its buttons, left to right, are "confirm_button",
// "info_button", "select_directory_button" and "select_file_button"; below them is
// "find_save_slots_button", and while a search runs its progress line "search_progress_label"
// and "cancel_search_button".
class FrameForDirectorySelect : public FrameHidable {
    Q_OBJECT
public:
    FrameForDirectorySelect(QWidget* parent, DirectorySelectListener& panel_listener);

    void enable_directory_confirm_button();
    void display_directory_of_save_slots(const QString& message);
    // Shows the progress line and Cancel with this text; an empty text hides them.
    void display_search_progress(const QString& text);

private:
    DirectorySelectListener& listener;
    QPlainTextEdit* textbox_save_slots_directory = nullptr;
    QPushButton* confirm_button = nullptr;
    QLabel* search_progress_label = nullptr;
    QPushButton* cancel_search_button = nullptr;
};
