#pragma once

#include "gui_general/frame_hidable.h"

class QPlainTextEdit;

// The message panel: every report of the program as running text, kept for the whole run. The
// text area is "textbox_messages_from_processes", TEXT_WIDTH characters wide unless the window
// narrows it where the screen has less room; its lines wrap at whatever width it has.
class FrameForMessages : public FrameHidable {
    Q_OBJECT
public:
    static constexpr int TEXT_WIDTH = 60;
    static constexpr int TEXT_LINES = 30;

    explicit FrameForMessages(QWidget* parent);

    void display_message_from_process(const QString& text);

    // The text area's width in characters.
    void set_text_width(int characters);
    // The widest text area, in characters, with which the panel is no wider than width pixels
    // (its outer spacing not counted); 0 when not even one character fits.
    int text_width_within(int width) const;

private:
    QFrame* message_frame = nullptr;
    QPlainTextEdit* textbox_messages_from_processes = nullptr;
};
