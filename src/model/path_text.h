#pragma once

#include <filesystem>
#include <string>

// Paths as text, the way the store, the controller and the window pass them around. On Windows
// paths are UTF-16 and their text is UTF-8; elsewhere a path's text is its bytes as the file
// system keeps them. Both conversions are lossless, so a name read from a directory and joined
// to it again names the same entry (std::filesystem::path(std::string) would read the text in
// the Windows code page instead).
inline std::filesystem::path path_of_text(const std::string& text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

inline std::string text_of_path(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}
