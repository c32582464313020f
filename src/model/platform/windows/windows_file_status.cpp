// What WindowsFileSystem tells and sets of a path: its type, status, modification time and
// permissions, its owner (none on Windows), and where a link leads.
#include "model/platform/windows/windows_file_system.h"

#include "model/file_system_error.h"
#include "model/platform/windows/windows_calls.h"
#include "model/platform/windows/windows_error.h"
#include "model/platform/windows/windows_file_access.h"
#include "model/platform/windows/windows_handle.h"
#include "model/platform/windows/windows_paths.h"
#include "model/platform/windows/windows_time.h"

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

namespace {

using WindowsPlatform::attributes_of;
using WindowsPlatform::fail;
using WindowsPlatform::file_time_from;
using WindowsPlatform::Handle;
using WindowsPlatform::long_form;
using WindowsPlatform::os_examine;
using WindowsPlatform::os_open;
using WindowsPlatform::plain_form;
using WindowsPlatform::SHARE_ALL;
using WindowsPlatform::size_of;
using WindowsPlatform::sys;
using WindowsPlatform::windows_time_from;

// As std::filesystem reports them on Windows: everyone reads; everyone writes unless the file
// is read-only.
std::filesystem::perms permissions_from(DWORD attributes) {
    using std::filesystem::perms;
    const perms read = perms::owner_read | perms::group_read | perms::others_read;
    const perms write = perms::owner_write | perms::group_write | perms::others_write;
    return (attributes & FILE_ATTRIBUTE_READONLY) != 0 ? read : read | write;
}

} // namespace

bool WindowsFileSystem::is_regular_file(const Path& path) {
    const DWORD attributes = attributes_of(path);
    return attributes != 0 && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool WindowsFileSystem::is_directory(const Path& path) {
    return (attributes_of(path) & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

FileSystem::FileStatus WindowsFileSystem::status(const Path& path) {
    BY_HANDLE_FILE_INFORMATION info{};
    if (const DWORD error = os_examine(path, info)) {
        fail(FileSystemError::COULD_NOT_EXAMINE, path, error);
    }
    FileStatus status;
    // The volume and the file's index on it tell which file a name stands for, as device and
    // inode do elsewhere.
    status.device = info.dwVolumeSerialNumber;
    status.inode = (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    status.size = size_of(info);
    status.modified = file_time_from(info.ftLastWriteTime);
    status.permissions = permissions_from(info.dwFileAttributes);
    // Windows owners are security identifiers, not numbers: there is none to hand on.
    status.owner = std::nullopt;
    status.is_regular = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
                        (info.dwFileAttributes & FILE_ATTRIBUTE_DEVICE) == 0;
    return status;
}

FileSystem::FileTime WindowsFileSystem::modification_time(const Path& path) {
    BY_HANDLE_FILE_INFORMATION info{};
    if (const DWORD error = os_examine(path, info)) {
        fail(FileSystemError::COULD_NOT_READ_MODIFICATION_TIME, path, error);
    }
    return file_time_from(info.ftLastWriteTime);
}

void WindowsFileSystem::set_modification_time(const Path& path, const FileTime& time) {
    FILETIME written{};
    if (!windows_time_from(time, written)) {
        fail(FileSystemError::COULD_NOT_SET_MODIFICATION_TIME, path, ERROR_INVALID_PARAMETER);
    }
    HANDLE raw = INVALID_HANDLE_VALUE;
    if (const DWORD error = os_open(path, FILE_WRITE_ATTRIBUTES, SHARE_ALL, OPEN_EXISTING,
                                    FILE_FLAG_BACKUP_SEMANTICS, raw)) {
        fail(FileSystemError::COULD_NOT_SET_MODIFICATION_TIME, path, error);
    }
    Handle handle(raw);
    if (!sys().set_file_time(handle.get(), nullptr, nullptr, &written)) {
        fail(FileSystemError::COULD_NOT_SET_MODIFICATION_TIME, path, ::GetLastError());
    }
    if (const DWORD error = handle.close()) {
        fail(FileSystemError::COULD_NOT_SET_MODIFICATION_TIME, path, error);
    }
}

std::filesystem::perms WindowsFileSystem::permissions(const Path& path) {
    BY_HANDLE_FILE_INFORMATION info{};
    if (const DWORD error = os_examine(path, info)) {
        fail(FileSystemError::COULD_NOT_READ_PERMISSIONS, path, error);
    }
    return permissions_from(info.dwFileAttributes);
}

void WindowsFileSystem::set_owner(const Path&, const Owner&) {
    // Nothing to do: Windows has no numeric owners (status() reports none), and a new file
    // belongs to the user who made it, as the game's own files do.
}

FileSystem::Path WindowsFileSystem::resolve_links(const Path& path) {
    // The attributes of the name itself, links not followed.
    const DWORD attributes = sys().get_file_attributes(long_form(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        fail(FileSystemError::COULD_NOT_EXAMINE, path, ::GetLastError());
    }
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
        return path;
    }
    HANDLE raw = INVALID_HANDLE_VALUE;
    if (const DWORD error =
            os_open(path, 0, SHARE_ALL, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, raw)) {
        fail(FileSystemError::COULD_NOT_RESOLVE, path, error);
    }
    Handle handle(raw);
    std::wstring target(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = sys().get_final_path_name_by_handle(
            handle.get(), target.data(), static_cast<DWORD>(target.size()), VOLUME_NAME_DOS);
        if (length == 0) {
            fail(FileSystemError::COULD_NOT_RESOLVE, path, ::GetLastError());
        }
        if (length < target.size()) {
            target.resize(length);
            break;
        }
        target.resize(length);
    }
    // The answer has the \\?\ form; the plain one is what the rest of the program shows.
    return Path(plain_form(target));
}
