#pragma once

#include <QObject>

class QScrollArea;
class QWidget;

// The main window's content, "window_content", inside the scroll area "window_scroll_area" that
// fills the window. The window is the size of its content where the screen has room for it, and
// cannot be made smaller; on a screen too small, it takes the screen's room and its content
// scrolls. The content's grid lays out whatever is placed on it; the window follows it as it
// grows (see fit_window_to_grown_content).
class ScrollingContent : public QObject {
    Q_OBJECT
public:
    // Fills the window, which must have no layout yet; owned by the window.
    explicit ScrollingContent(QWidget* window);

    // The widget to place the panels on.
    QWidget* content() const { return m_content; }

    // The window takes the size the content needs; on a screen too small for it, the screen's
    // room, and its content scrolls.
    void fit_window_to_content();
    // Once the content has grown past what the window shows (a table's row buttons or values),
    // the window fits it again: it grows, or scrolls where the screen has no more room. It never
    // shrinks on its own, so that hiding buttons does not make it jump. Runs by itself once the
    // content's layout has settled after a change.
    void fit_window_to_grown_content();

private:
    QWidget* m_window;
    QScrollArea* m_scroll_area = nullptr;
    QWidget* m_content = nullptr;
};
