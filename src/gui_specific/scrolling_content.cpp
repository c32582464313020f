#include "gui_specific/scrolling_content.h"

#include <QEvent>
#include <QGridLayout>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <utility>

#include "gui_general/grid_placement.h"
#include "gui_general/touch_scrolling.h"

namespace {

// The scroll area around the window's content. It asks for the content's whole size (a plain
// QScrollArea caps its wish at a few dozen lines), plus the scroll bars it shows.
class ContentScrollArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override {
        QSize size = widget() != nullptr ? widget()->sizeHint() : QSize(0, 0);
        if (verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) {
            size.rwidth() += verticalScrollBar()->sizeHint().width();
        }
        if (horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) {
            size.rheight() += horizontalScrollBar()->sizeHint().height();
        }
        return size;
    }
};

// Runs its work once the watched widget's layout has settled after a change (a layout request),
// on the window's thread, at most once for a burst of changes.
class LayoutWatch : public QObject {
public:
    LayoutWatch(QObject* parent, std::function<void()> settled)
        : QObject(parent), m_settled(std::move(settled)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::LayoutRequest && !m_pending) {
            m_pending = true;
            QTimer::singleShot(0, this, [this] {
                m_pending = false;
                m_settled();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_settled;
    bool m_pending = false;
};

} // namespace

ScrollingContent::ScrollingContent(QWidget* window) : QObject(window), m_window(window) {
    auto* window_layout = new QVBoxLayout(window);
    window_layout->setContentsMargins(0, 0, 0, 0);
    m_scroll_area = new ContentScrollArea(window);
    m_scroll_area->setObjectName(QStringLiteral("window_scroll_area"));
    m_scroll_area->setFrameShape(QFrame::NoFrame);
    m_scroll_area->setWidgetResizable(true);
    // No stop of its own on the keyboard path: Tab goes from button to button as before, and
    // the area scrolls the button reached into view.
    m_scroll_area->setFocusPolicy(Qt::NoFocus);
    scroll_by_touch(m_scroll_area);
    window_layout->addWidget(m_scroll_area);
    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("window_content"));
    // The scroll area's viewport draws in the base colour; the content keeps the window's.
    m_content->setPalette(window->palette());
    m_content->setAutoFillBackground(true);
    grid_of(m_content)->setSizeConstraint(QLayout::SetMinimumSize);
    m_scroll_area->setWidget(m_content);
    m_content->installEventFilter(new LayoutWatch(this, [this] { fit_window_to_grown_content(); }));
}

void ScrollingContent::fit_window_to_grown_content() {
    const QSize needed = m_content->sizeHint();
    const QSize shown = m_scroll_area->viewport()->size();
    if (needed.width() > shown.width() || needed.height() > shown.height()) {
        fit_window_to_content();
    }
}

void ScrollingContent::fit_window_to_content() {
    m_content->layout()->activate();
    const QSize needed = m_content->sizeHint();
    // The screen's room for the window, without the window manager's frame once it is known.
    QSize room = m_window->screen()->availableGeometry().size();
    room -= m_window->frameGeometry().size() - m_window->geometry().size();
    const bool fits = needed.width() <= room.width() && needed.height() <= room.height();
    // Where the content fits, the window is exactly its size and cannot be made smaller, as
    // without the scroll area. Where it does not, the window takes the room there is and scrolls.
    const Qt::ScrollBarPolicy bars = fits ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    m_scroll_area->setHorizontalScrollBarPolicy(bars);
    m_scroll_area->setVerticalScrollBarPolicy(bars);
    m_scroll_area->setMinimumSize(fits ? needed : QSize(0, 0));
    m_window->layout()->activate();
    m_window->resize(fits ? needed : m_window->sizeHint().boundedTo(room));
}
