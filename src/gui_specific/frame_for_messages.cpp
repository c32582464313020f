#include "gui_specific/frame_for_messages.h"

#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>

#include "gui_general/named_style.h"
#include "gui_general/widget_sizing.h"

namespace {

Placement at(int row, int column, int sticky, int padx, int pady) {
    Placement placement;
    placement.row = row;
    placement.column = column;
    placement.sticky = sticky;
    placement.padx = padx;
    placement.pady = pady;
    return placement;
}

} // namespace

FrameForMessages::FrameForMessages(QWidget* parent) : FrameHidable(parent, 0, 3, STICKY_N, 10, 20) {
    auto* title = new QLabel(QStringLiteral("Messages"), this);
    set_named_style(title, FRAME_MID);
    place(title, at(0, 0, STICKY_W, 5, 5));

    auto* message_frame = new QFrame(this);
    set_named_style(message_frame, FRAME_INNER);
    place(message_frame, at(1, 0, STICKY_NSEW, 5, 5));

    textbox_messages_from_processes = new QPlainTextEdit(message_frame);
    QPlainTextEdit* text_area = textbox_messages_from_processes;
    text_area->setObjectName(QStringLiteral("textbox_messages_from_processes"));
    text_area->setStyleSheet(
        QStringLiteral("QPlainTextEdit { background-color: #303030; color: #D0D0D0; }"));
    text_area->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    text_area->setReadOnly(true);
    text_area->setUndoRedoEnabled(false);
    text_area->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text_area->setWordWrapMode(QTextOption::WrapAnywhere);
    text_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text_area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    set_size_in_characters(text_area, 60, 30);
    place(text_area, at(1, 0, STICKY_W, 10, 10));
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
