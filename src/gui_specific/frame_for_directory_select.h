#pragma once

#include "gui_general/frame_hidable.h"

class GUIMain;
class QPlainTextEdit;
class QPushButton;

// The panel of the directory selection mode.
class FrameForDirectorySelect : public FrameHidable {
    Q_OBJECT
public:
    FrameForDirectorySelect(QWidget* parent, GUIMain& frame_for_directory_select_listener);

    void enable_directory_confirm_button();
    void display_directory_of_save_slots(const QString& message);

    QPlainTextEdit* textbox_save_slots_directory = nullptr;
    QPushButton* confirm_button = nullptr;

private:
    GUIMain& listener;
};
