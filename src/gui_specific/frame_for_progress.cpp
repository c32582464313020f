#include "gui_specific/frame_for_progress.h"

#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <algorithm>

#include "gui_general/grid_placement.h"
#include "gui_general/named_style.h"
#include "gui_general/text_shortening.h"

namespace {

// About's spacing above and below, when it stands below the line.
constexpr int STACKED_ABOUT_PADY = 5;

} // namespace

// The progress line: its text never widens the window; it is shortened to the room the strip
// gives it, again whenever that room changes.
class ProgressLine : public QLabel {
public:
    explicit ProgressLine(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

    void set_whole_text(const QString& text) {
        whole_text = text;
        setToolTip(text);
        _fit();
    }

    // One line high whatever the text, empty or not; no width of its own.
    QSize sizeHint() const override {
        return QSize(0, fontMetrics().height()).grownBy(contentsMargins());
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QLabel::resizeEvent(event);
        _fit();
    }

private:
    void _fit() {
        const QFontMetrics metrics(font());
        const qsizetype count_at = whole_text.lastIndexOf(QStringLiteral("  ("));
        const QString count = count_at >= 0 ? whole_text.mid(count_at) : QString();
        const QString before = count_at >= 0 ? whole_text.left(count_at) : whole_text;
        const int room = std::max(0, contentsRect().width() - metrics.horizontalAdvance(count));
        setText(shortened_in_middle(before, metrics, room) + count);
    }

    QString whole_text;
};

FrameForProgress::FrameForProgress(QWidget* parent, ProgressListener& strip_listener)
    : QWidget(parent), listener(strip_listener) {
    setObjectName(QStringLiteral("progress_strip"));
    // The panels' own spacing below them, so that the strip never touches the window's edge.
    grid_of(this)->setContentsMargins(0, 0, 0, 20);

    // Drawn like a panel without a title; hidden while nothing runs, its room kept.
    box = new QFrame(this);
    set_named_style(box, FRAME_MID);
    place(box, Placement{.row = 0, .column = 0, .sticky = STICKY_NSEW});
    QSizePolicy kept_when_hidden = box->sizePolicy();
    kept_when_hidden.setRetainSizeWhenHidden(true);
    box->setSizePolicy(kept_when_hidden);

    auto* inner = new QFrame(box);
    set_named_style(inner, FRAME_INNER);
    place(inner, Placement{.row = 0, .column = 0, .sticky = STICKY_NSEW, .padx = 5, .pady = 5});
    // The line takes every pixel the button leaves.
    grid_of(inner)->setColumnStretch(0, 1);

    progress_line = new ProgressLine(inner);
    progress_line->setObjectName(QStringLiteral("progress_line"));
    place(progress_line,
          Placement{.row = 0, .column = 0, .sticky = STICKY_E | STICKY_W, .padx = 5, .pady = 5});

    cancel_button = new QPushButton(tr("Cancel"), inner);
    cancel_button->setObjectName(QStringLiteral("cancel_button"));
    // Its room is kept too, so that the line does not move when it shows.
    QSizePolicy button_kept_when_hidden = cancel_button->sizePolicy();
    button_kept_when_hidden.setRetainSizeWhenHidden(true);
    cancel_button->setSizePolicy(button_kept_when_hidden);
    place(cancel_button,
          Placement{.row = 0, .column = 1, .sticky = STICKY_E, .padx = 5, .pady = 5});
    connect(cancel_button, &QPushButton::clicked, this,
            [this] { listener.on_cancel_reading_request(); });

    about_button = new QPushButton(tr("About"), this);
    about_button->setObjectName(QStringLiteral("about_button"));
    // The Tab order through the panels stays as it was; F1 opens the box from the keyboard.
    about_button->setFocusPolicy(Qt::ClickFocus);
    set_stacked(false);
    connect(about_button, &QPushButton::clicked, this, [this] { listener.on_about_request(); });
    // The line's box takes the room the button leaves.
    grid_of(this)->setColumnStretch(0, 1);

    display_progress(QString(), false);
}

void FrameForProgress::display_progress(const QString& text, bool cancellable) {
    progress_line->set_whole_text(text);
    box->setVisible(!text.isEmpty());
    cancel_button->setVisible(!text.isEmpty() && cancellable);
}

void FrameForProgress::set_stacked(bool stacked) {
    place(about_button, Placement{.row = stacked ? 1 : 0,
                                  .column = stacked ? 0 : 1,
                                  .sticky = STICKY_E,
                                  .pady = stacked ? STACKED_ABOUT_PADY : 0});
}

QSize FrameForProgress::least_size(bool stacked) const {
    const QSize line = box->sizeHint();
    const QSize about = about_button->sizeHint();
    // The grid's margin below, and About's own spacing when it stands below the line.
    const int below = layout()->contentsMargins().bottom();
    if (stacked) {
        return QSize(std::max(line.width(), about.width()),
                     line.height() + about.height() + 2 * STACKED_ABOUT_PADY + below);
    }
    return QSize(line.width() + about.width(), std::max(line.height(), about.height()) + below);
}
