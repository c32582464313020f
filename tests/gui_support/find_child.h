#pragma once

#include <QObject>
#include <QString>
#include <QTest>
#include <stdexcept>
#include <string>

// The descendant of parent with this type and object name. A missing one throws, which the test
// reports as its failure instead of crashing on a null pointer.
template <typename T> T* find_child(const QObject* parent, const QString& object_name) {
    T* found = parent->findChild<T*>(object_name);
    if (found == nullptr) {
        throw std::runtime_error("no child named \"" + object_name.toStdString() +
                                 "\" of the expected type");
    }
    return found;
}

// The descendant of parent with this type and object name while it is shown; null while it is
// hidden or not built yet, as panels that are built when first shown.
template <typename T> T* shown_child(const QObject* parent, const QString& object_name) {
    T* found = parent->findChild<T*>(object_name);
    return found != nullptr && found->isVisible() ? found : nullptr;
}

// Waits, running the window's events, until shown_child finds it; null if it did not show within
// the time.
template <typename T>
T* wait_for_shown_child(const QObject* parent, const QString& object_name, int timeout_ms) {
    T* found = nullptr;
    // Whether it showed is what is returned.
    static_cast<void>(QTest::qWaitFor(
        [&] {
            found = shown_child<T>(parent, object_name);
            return found != nullptr;
        },
        timeout_ms));
    return found;
}
