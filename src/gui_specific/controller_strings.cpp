#include "gui_specific/controller_strings.h"

#include <QFile>

QString text_of(const std::string& text) {
    return QString::fromStdString(text);
}

std::string native_path(const QString& path) {
#ifdef Q_OS_WIN
    return path.toStdString();
#else
    return QFile::encodeName(path).toStdString();
#endif
}
