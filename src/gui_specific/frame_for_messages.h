#pragma once

#include "gui_general/frame_hidable.h"

class QPlainTextEdit;

// The message panel: every report of the program as running text, kept for the whole run. The
// text area is "textbox_messages_from_processes".
class FrameForMessages : public FrameHidable {
    Q_OBJECT
public:
    explicit FrameForMessages(QWidget* parent);

    void display_message_from_process(const QString& text);

private:
    QPlainTextEdit* textbox_messages_from_processes = nullptr;
};
