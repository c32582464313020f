#include "gui_general/startup_probe.h"

#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QPaintEvent>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr const char* PROBE_VARIABLE = "BRALLOWICK_STARTUP_PROBE";

// Watches the window's paints until one covers the whole window.
class FirstPaintProbe : public QObject {
public:
    explicit FirstPaintProbe(QWidget* window) : QObject(window), m_window(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_window && event->type() == QEvent::Paint &&
            static_cast<QPaintEvent*>(event)->rect().contains(m_window->rect())) {
            // The window paints before its children, and the whole window reaches the screen
            // when this event's handling ends: a queued call runs after that.
            QMetaObject::invokeMethod(this, &FirstPaintProbe::report_and_end,
                                      Qt::QueuedConnection);
            m_window->removeEventFilter(this);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static void report_and_end() {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("first-paint-ns %lld\n", static_cast<long long>(
                                                 std::chrono::nanoseconds(now).count()));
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
