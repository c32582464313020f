#pragma once

#include "model/platform/windows/windows_calls.h"

#include <windows.h>

#include <cstdint>
#include <filesystem>

namespace WindowsPlatform {

// The steps that WindowsFileSystem's calls share: opening a path, examining what it names and
// deleting it, each through the WindowsCalls table. Opening and deleting repeat a call refused
// while another program holds the file (windows_sharing_retry.h).

// The table in use (WindowsCalls::current()).
inline const WindowsCalls& sys() {
    return WindowsCalls::current();
}

constexpr DWORD SHARE_ALL = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Opens a file or directory (links followed); the handle is invalid on failure, with the error.
DWORD os_open(const std::filesystem::path& path, DWORD access, DWORD share, DWORD disposition,
              DWORD flags, HANDLE& handle);

// What the path names, links followed.
DWORD os_examine(const std::filesystem::path& path, BY_HANDLE_FILE_INFORMATION& info);

// 0 = nothing, or the attributes of what the path names, links followed. The attributes of the
// name itself answer for all but links, without opening the file: a search of a large folder
// asks this of every entry. Any other failure is thrown as a FileSystemError.
DWORD attributes_of(const std::filesystem::path& path);

// The file's size, from its two halves.
std::uint64_t size_of(const BY_HANDLE_FILE_INFORMATION& info);

// Deletes a file, a read-only one too (as on POSIX systems); 0 or the system's error.
DWORD os_delete(const std::filesystem::path& path);

} // namespace WindowsPlatform
