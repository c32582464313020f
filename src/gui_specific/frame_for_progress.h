#pragma once

#include <QWidget>

class QFrame;
class QPushButton;
class ProgressLine;

// What the progress strip asks of its owner.
class ProgressListener {
public:
    virtual ~ProgressListener() = default;

    // The strip's Cancel: stop the reads that run.
    virtual void on_cancel_reading_request() = 0;
    // The strip's About: show the About box.
    virtual void on_about_request() = 0;
};

// The strip below the message panel, "progress_strip", that says what file work runs now: the
// line "progress_line" and, beside it when the work can be cancelled, "cancel_button". While
// nothing runs the strip is empty but keeps its room, so that the window never changes size when
// it fills. A line too long for the strip is shortened in its middle, except for a closing part
// after two spaces (a count such as "  (120 entries seen)"), which always shows whole; the whole
// text is the line's tooltip. At the strip's end, always shown, is "about_button", which opens the
// About box; it is left out of the Tab order, F1 being the keyboard's way to the box.
class FrameForProgress : public QWidget {
    Q_OBJECT
public:
    FrameForProgress(QWidget* parent, ProgressListener& strip_listener);

    // Shows the line with this text, and Cancel when cancellable; an empty text hides both.
    void display_progress(const QString& text, bool cancellable);

    // About below the line's box, at the strip's end, rather than beside it: for a strip given
    // less room than both side by side need.
    void set_stacked(bool stacked);
    // The least size the strip needs, with About beside the line's box or below it.
    QSize least_size(bool stacked) const;

private:
    ProgressListener& listener;
    QFrame* box = nullptr;
    ProgressLine* progress_line = nullptr;
    QPushButton* cancel_button = nullptr;
    QPushButton* about_button = nullptr;
};
