#include "gui_specific/frame_for_messages.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>

#include "gui_general/named_style.h"
#include "gui_general/widget_sizing.h"
#include "gui_specific/panel_parts.h"

namespace {

// Outer spacing of the inner frame on the panel, and of the text area in the inner frame.
constexpr int FRAME_PADX = 5;
constexpr int TEXT_PADX = 10;

} // namespace

FrameForMessages::FrameForMessages(QWidget* parent) : FrameHidable(parent, 0, 3, STICKY_N, 10, 20) {
    setObjectName(QStringLiteral("messages_panel"));
    auto* title = new QLabel(tr("Messages"), this);
    set_named_style(title, FRAME_MID);
    place(title, Placement{.row = 0, .column = 0, .sticky = STICKY_W, .padx = 5, .pady = 5});

    message_frame = new QFrame(this);
    set_named_style(message_frame, FRAME_INNER);
    place(message_frame,
          Placement{.row = 1, .column = 0, .sticky = STICKY_NSEW, .padx = FRAME_PADX, .pady = 5});

    textbox_messages_from_processes = create_text_area(
        message_frame, QStringLiteral("textbox_messages_from_processes"), TEXT_WIDTH, TEXT_LINES);
    QPlainTextEdit* text_area = textbox_messages_from_processes;
    place(text_area,
          Placement{.row = 1, .column = 0, .sticky = STICKY_W, .padx = TEXT_PADX, .pady = 10});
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

void FrameForMessages::set_text_width(int characters) {
    set_size_in_characters(textbox_messages_from_processes, characters, TEXT_LINES);
    // The panel's size follows at once, not only once the layouts have run.
    message_frame->updateGeometry();
    updateGeometry();
}

int FrameForMessages::text_width_within(int width) const {
    // The panel is as wide as the text area with the spacing and frames around it, counted here
    // rather than taken from the panel's size hint, which lags behind a change of the text
    // area's width until the layouts have run.
    ensurePolished();
    const QMargins panel = contentsMargins();
    const QMargins frame = message_frame->contentsMargins();
    const int around = panel.left() + panel.right() + 2 * FRAME_PADX + frame.left() +
                       frame.right() + 2 * TEXT_PADX;
    return characters_within(textbox_messages_from_processes, width - around);
}
