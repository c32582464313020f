#pragma once

#include <windows.h>

#include <system_error>

namespace WindowsPlatform {

// Refused because another program holds the file open without sharing it (the game saving, the
// emulator, a virus scanner): the one refusal worth waiting out.
bool is_sharing_violation(DWORD error);

// The category of the Windows file system's error codes (Win32 error numbers): the system's
// reasons and conditions, except that a sharing violation says what the user can do about it.
const std::error_category& windows_category();

} // namespace WindowsPlatform
