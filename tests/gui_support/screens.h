#pragma once

#include <QGuiApplication>
#include <QScreen>
#include <stdexcept>
#include <string>

// The offscreen platform's screen of this name (gui_test_main configures them: "large", "small",
// "1280x800" and "1280x720"). A missing one throws, which the test reports as its failure.
inline QScreen* screen_named(const char* name) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == QLatin1String(name)) {
            return screen;
        }
    }
    throw std::runtime_error(std::string("no screen named ") + name);
}
