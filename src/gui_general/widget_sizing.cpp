#include "gui_general/widget_sizing.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTextDocument>

namespace {

int character_width(const QWidget* widget) {
    return QFontMetrics(widget->font()).horizontalAdvance(QLatin1Char('0'));
}

// The widget's width for a content of the given width: its frame and margins added the way
// its style adds them.
int width_for_content(const QWidget* widget, int content_width) {
    const QMargins margins = widget->contentsMargins();
    if (auto* button = qobject_cast<const QPushButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.features = QStyleOptionButton::None;
        const QSize content(content_width, QFontMetrics(button->font()).height());
        return button->style()
            ->sizeFromContents(QStyle::CT_PushButton, &option, content, button)
            .width();
    }
    if (auto* entry = qobject_cast<const QLineEdit*>(widget)) {
        QStyleOptionFrame option;
        option.initFrom(entry);
        option.lineWidth =
            entry->hasFrame() ? entry->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
        const QMargins text = entry->textMargins();
        // QLineEdit keeps 2 pixels of its own on each side of the text.
        const QSize content(content_width + text.left() + text.right() + 4 + margins.left() +
                                margins.right(),
                            QFontMetrics(entry->font()).height());
        return entry->style()
            ->sizeFromContents(QStyle::CT_LineEdit, &option, content, entry)
            .width();
    }
    return content_width + margins.left() + margins.right();
}

} // namespace

void set_width_in_characters(QWidget* widget, int characters) {
    widget->setProperty(REQUESTED_WIDTH_PROPERTY, character_width(widget) * qMax(characters, 0));
    widget->updateGeometry();
}

int requested_width(const QWidget* widget) {
    const QVariant content_width = widget->property(REQUESTED_WIDTH_PROPERTY);
    if (!content_width.isValid()) {
        return -1;
    }
    return width_for_content(widget, content_width.toInt());
}

void set_size_in_characters(QPlainTextEdit* text_area, int characters, int lines) {
    const QFontMetrics metrics(text_area->font());
    const int frame = 2 * text_area->frameWidth();
    const int document_margin = 2 * static_cast<int>(text_area->document()->documentMargin() + 0.5);
    const QMargins viewport = text_area->contentsMargins();
    // One pixel more than the characters need, so that a full line does not wrap.
    const int width = metrics.horizontalAdvance(QLatin1Char('0')) * characters + 1 +
                      document_margin + frame + viewport.left() + viewport.right();
    const int height = metrics.lineSpacing() * lines + document_margin + frame + viewport.top() +
                       viewport.bottom();
    text_area->setFixedSize(width, height);
}
