#pragma once

#include <filesystem>
#include <string>

namespace WindowsPlatform {

// The form the wide-character calls take at any length: an absolute path gets the \\?\ prefix
// (\\?\UNC\ for a network share), which lifts the 260-character limit. Such a path is taken
// literally, so it is made absolute, normal and backslashed first, as Windows would have made it.
// A path already in the \\?\ or \\.\ form is passed as it is.
std::wstring long_form(const std::filesystem::path& path);

// A name given back in the \\?\ form, as the rest of the program shows it: \\?\C:\x as C:\x,
// \\?\UNC\server\share as \\server\share; a volume's own name (\\?\Volume{...}) stays.
std::wstring plain_form(const std::wstring& name);

// A leading point hides nothing on Windows, so this store's hidden temporary names are given
// the hidden attribute, and a file renamed to a plain name loses it.
bool is_hidden_name(const std::filesystem::path& path);

} // namespace WindowsPlatform
