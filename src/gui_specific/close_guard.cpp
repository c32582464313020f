#include "gui_specific/close_guard.h"

#include <QEvent>

CloseGuard::CloseGuard(QObject* window, std::function<bool()> may_close)
    : QObject(window), m_may_close(std::move(may_close)) {
    window->installEventFilter(this);
}

bool CloseGuard::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent() && event->type() == QEvent::Close && !m_may_close()) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
