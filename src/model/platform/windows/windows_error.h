#pragma once

#include <windows.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace WindowsPlatform {

// Refused because another program holds the file open without sharing it (the game saving, the
// emulator, a virus scanner): the one refusal worth waiting out.
bool is_sharing_violation(DWORD error);

// The category of the Windows file system's error codes (Win32 error numbers): the system's
// reasons and conditions, except that a sharing violation says what the user can do about it.
const std::error_category& windows_category();

// A path that resolves to nothing: missing, under a missing directory, a link loop, or on a
// drive whose card was taken out (a card reader keeps its drive letter without a card).
bool names_nothing(DWORD error);

// Throws the FileSystemError of action on path, with the system's error in windows_category().
[[noreturn]] void fail(const char* action, const std::filesystem::path& path, DWORD error);

// A failure with a reason of the program's own.
[[noreturn]] void refuse(const char* action, const std::filesystem::path& path, DWORD error,
                         const std::string& reason);

} // namespace WindowsPlatform
