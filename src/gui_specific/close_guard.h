#pragma once

#include <QObject>
#include <functional>

// Watches one window's close events and lets the window close only when the given question
// answers true; otherwise the close is ignored and the window stays.
class CloseGuard : public QObject {
    Q_OBJECT
public:
    CloseGuard(QObject* window, std::function<bool()> may_close);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool()> m_may_close;
};
