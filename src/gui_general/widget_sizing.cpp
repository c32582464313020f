#include "gui_general/widget_sizing.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTextDocument>
#include <cmath>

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

namespace {

bool growing_widths = false;

} // namespace

void let_widths_grow_to_fit_texts(bool grow) {
    growing_widths = grow;
}

bool widths_grow_to_fit_texts() {
    return growing_widths;
}

void set_width_in_characters(QWidget* widget, int characters) {
    widget->setProperty(REQUESTED_WIDTH_PROPERTY, qMax(characters, 0));
    widget->updateGeometry();
}

int requested_width(const QWidget* widget) {
    const QVariant characters = widget->property(REQUESTED_WIDTH_PROPERTY);
    if (!characters.isValid()) {
        return -1;
    }
    return width_for_content(widget, character_width(widget) * characters.toInt());
}

namespace {

// The text area's whole width for lines of this many characters.
int text_area_width(const QPlainTextEdit* text_area, int characters) {
    // Fractional advances matter over sixty characters.
    const QFontMetricsF metrics(text_area->font());
    const double document_margin = 2 * text_area->document()->documentMargin();
    // The contents margins hold the frame; one pixel more keeps a full line from wrapping.
    const QMargins frame = text_area->contentsMargins();
    return static_cast<int>(std::ceil(metrics.horizontalAdvance(QLatin1Char('0')) * characters +
                                      document_margin)) +
           1 + frame.left() + frame.right();
}

// Its whole height for this many lines.
int text_area_height(const QPlainTextEdit* text_area, int lines) {
    const QFontMetricsF metrics(text_area->font());
    const double document_margin = 2 * text_area->document()->documentMargin();
    const QMargins frame = text_area->contentsMargins();
    // The text area gives each line a whole number of pixels and counts a line as shown only
    // with one pixel to spare below it.
    return static_cast<int>(std::ceil(metrics.lineSpacing())) * lines +
           static_cast<int>(std::ceil(document_margin)) + 1 + frame.top() + frame.bottom();
}

} // namespace

void set_size_in_characters(QPlainTextEdit* text_area, int characters, int lines) {
    text_area->setFixedSize(text_area_width(text_area, characters),
                            text_area_height(text_area, lines));
}

int characters_within(const QPlainTextEdit* text_area, int width) {
    const int digit = qMax(QFontMetrics(text_area->font()).horizontalAdvance(QLatin1Char('0')), 1);
    int characters = qMax(width / digit + 1, 0);
    while (characters > 0 && text_area_width(text_area, characters) > width) {
        --characters;
    }
    return characters;
}
