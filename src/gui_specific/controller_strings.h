#pragma once

#include <QString>
#include <string>

// The controller's strings as the window takes and gives them.

// A text from the controller (UTF-8) as the window shows it.
QString text_of(const std::string& text);

// A path as the controller takes it: UTF-8 on Windows, elsewhere the file system's own encoding.
std::string native_path(const QString& path);
