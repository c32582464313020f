#pragma once

#include <QApplication>

// The application object. An error that escapes the handling of an event is written to the
// standard error stream, and the program goes on with the window as it was.
class SafeApplication : public QApplication {
    Q_OBJECT
public:
    SafeApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
