#include "gui_general/safe_application.h"

#include <cstdio>
#include <exception>

SafeApplication::SafeApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool SafeApplication::notify(QObject* receiver, QEvent* event) {
    // An error in the handling of one user action must not end the program: report it and
    // go on with the next event.
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Error while handling an event: %s\n", error.what());
    } catch (...) {
        std::fprintf(stderr, "Error while handling an event: unknown error\n");
    }
    std::fflush(stderr);
    return false;
}
