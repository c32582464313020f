#pragma once

#include <QObject>
#include <QSize>
#include <functional>

class QScreen;
class QScrollArea;
class QWidget;

// The main window's content, "window_content", inside the scroll area "window_scroll_area" that
// fills the window. The window is the size of its content where the screen has room for it, and
// cannot be made smaller; on a screen too small, it takes the screen's room and its content
// scrolls. The content's grid lays out whatever is placed on it; the window follows it as it
// grows (see fit_window_to_grown_content), and fits it again when it moves to another screen or
// its screen's room changes.
class ScrollingContent : public QObject {
    Q_OBJECT
public:
    // Fills the window, which must have no layout yet; owned by the window. Before each fit,
    // arrange may arrange the content for the room it has (see width_for_height); it says
    // whether it moved anything.
    ScrollingContent(QWidget* window, std::function<bool()> arrange);

    // The widget to place the panels on.
    QWidget* content() const { return m_content; }

    // The window's room on its screen, without the window manager's frame once it is known.
    QSize room() const;
    // The width the content can have without scrolling sideways, when it is this high: the
    // room's, less a vertical scroll bar's where the content is higher than the room.
    int width_for_height(int content_height) const;

    // The content is arranged for the room; then the window takes the size the content needs, or
    // on a screen too small for it, the screen's room, and its content scrolls.
    void fit_window_to_content();
    // Once the content has grown past what the window shows (a table's row buttons or values),
    // the window fits it again: it grows, or scrolls where the screen has no more room. It never
    // shrinks on its own, so that hiding buttons does not make it jump; only where the content
    // was arranged anew for the room first does the window fit it anew, and may shrink. Runs by
    // itself once the content's layout has settled after a change.
    void fit_window_to_grown_content();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Fits the window whenever it moves to another screen or that screen's room changes.
    void _follow_screen();
    void _follow_room_of(QScreen* screen);

    QWidget* m_window;
    std::function<bool()> m_arrange;
    QScrollArea* m_scroll_area = nullptr;
    QWidget* m_content = nullptr;
    bool m_following_screen = false;
    // The room of the screen the window is on.
    QMetaObject::Connection m_room_watch;
};
