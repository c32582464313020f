#pragma once

#include <QObject>
#include <QString>
#include <stdexcept>
#include <string>

// The descendant of parent with this type and object name; a missing one throws, so a benchmark
// of a window that changed stops with a message instead of a crash.
template <typename T> T* named_child(const QObject* parent, const QString& object_name) {
    T* found = parent->findChild<T*>(object_name);
    if (found == nullptr) {
        throw std::runtime_error("no child named \"" + object_name.toStdString() + "\"");
    }
    return found;
}
