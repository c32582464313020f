#include "gui_specific/frame_for_messages.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>

#include "gui_general/named_style.h"
#include "gui_specific/panel_parts.h"

FrameForMessages::FrameForMessages(QWidget* parent) : FrameHidable(parent, 0, 3, STICKY_N, 10, 20) {
    setObjectName(QStringLiteral("messages_panel"));
    auto* title = new QLabel(tr("Messages"), this);
    set_named_style(title, FRAME_MID);
    place(title, Placement{.row = 0, .column = 0, .sticky = STICKY_W, .padx = 5, .pady = 5});

    auto* message_frame = new QFrame(this);
    set_named_style(message_frame, FRAME_INNER);
    place(message_frame,
          Placement{.row = 1, .column = 0, .sticky = STICKY_NSEW, .padx = 5, .pady = 5});

    textbox_messages_from_processes =
        create_text_area(message_frame, QStringLiteral("textbox_messages_from_processes"), 60, 30);
    QPlainTextEdit* text_area = textbox_messages_from_processes;
    place(text_area, Placement{.row = 1, .column = 0, .sticky = STICKY_W, .padx = 10, .pady = 10});
}

void FrameForMessages::display_message_from_process(const QString& text) {
    QPlainTextEdit* text_area = textbox_messages_from_processes;
    // Inserted through a cursor at the very end, so that an empty text is exactly one blank
    // line and a leading line break leaves one blank line; the user still cannot edit.
    QTextCursor cursor(text_area->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text + QLatin1Char('\n'));
    QScrollBar* scroll_bar = text_area->verticalScrollBar();
    scroll_bar->setValue(scroll_bar->maximum());
}
