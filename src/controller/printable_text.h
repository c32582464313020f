#pragma once

#include <string>

// A name or path from the file system as it may be shown in one line: control characters
// (line breaks, tabs, escape sequences, NUL) become visible escapes such as \n and \x1b, so a
// folder's name can never forge lines in the message panel or the slot table. Anything else,
// UTF-8 included, is kept as it is.
std::string printable(const std::string& text);
