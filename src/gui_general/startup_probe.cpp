#include "gui_general/startup_probe.h"

#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr const char* PROBE_VARIABLE = "BRALLOWICK_STARTUP_PROBE";

// Waits for the window to show, then for its first exposure on the screen: Qt paints the whole
// window in handling that event and puts it on the screen before the handling ends.
class FirstPaintProbe : public QObject {
public:
    explicit FirstPaintProbe(QWidget* window) : QObject(window), m_window(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_window && event->type() == QEvent::Show) {
            m_window->removeEventFilter(this);
            m_window->windowHandle()->installEventFilter(this);
        } else if (watched == m_window->windowHandle() && event->type() == QEvent::Expose &&
                   m_window->windowHandle()->isExposed()) {
            watched->removeEventFilter(this);
            // Runs once this event's handling, the paint, has ended.
            QMetaObject::invokeMethod(this, &FirstPaintProbe::report_and_end, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static void report_and_end() {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("first-paint-ns %lld\n",
                    static_cast<long long>(std::chrono::nanoseconds(now).count()));
        std::fflush(stdout);
        // Nothing else is timed: the end of the process is left out, as a user would not wait
        // for it.
        std::_Exit(0);
    }

    QWidget* m_window;
};

} // namespace

void end_start_at_first_paint_when_probed(QWidget* window) {
    if (qEnvironmentVariableIsEmpty(PROBE_VARIABLE)) {
        return;
    }
    window->installEventFilter(new FirstPaintProbe(window));
}
