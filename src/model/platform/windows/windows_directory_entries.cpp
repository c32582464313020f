// What WindowsFileSystem changes or reads in a directory: names renamed, replaced and removed
// (the replace waiting out another program that holds the file), a directory created, flushed
// and listed.
#include "model/platform/windows/windows_file_system.h"

#include "model/file_system_error.h"
#include "model/held_file_retry.h"
#include "model/platform/windows/windows_calls.h"
#include "model/platform/windows/windows_error.h"
#include "model/platform/windows/windows_file_access.h"
#include "model/platform/windows/windows_paths.h"

#include <windows.h>

#include <string>
#include <vector>

namespace {

using WindowsPlatform::attributes_of;
using WindowsPlatform::fail;
using WindowsPlatform::is_hidden_name;
using WindowsPlatform::is_sharing_violation;
using WindowsPlatform::long_form;
using WindowsPlatform::os_delete;
using WindowsPlatform::os_examine;
using WindowsPlatform::SHARE_ALL;
using WindowsPlatform::sys;

std::string utf8_of(const wchar_t* name) {
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, name, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) {
        return {};
    }
    std::string text(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, name, -1, text.data(), size, nullptr, nullptr);
    text.pop_back(); // the terminating NUL
    return text;
}

DWORD os_set_hidden(const std::filesystem::path& path, bool hidden) {
    const DWORD attributes = sys().get_file_attributes(long_form(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return ::GetLastError();
    }
    const DWORD wanted =
        hidden ? (attributes | FILE_ATTRIBUTE_HIDDEN) : (attributes & ~FILE_ATTRIBUTE_HIDDEN);
    if (wanted == attributes) {
        return 0;
    }
    return sys().set_file_attributes(long_form(path).c_str(), wanted) ? 0 : ::GetLastError();
}

bool same_file(const std::filesystem::path& first, const std::filesystem::path& second) {
    BY_HANDLE_FILE_INFORMATION a{};
    BY_HANDLE_FILE_INFORMATION b{};
    return os_examine(first, a) == 0 && os_examine(second, b) == 0 &&
           a.dwVolumeSerialNumber == b.dwVolumeSerialNumber &&
           a.nFileIndexHigh == b.nFileIndexHigh && a.nFileIndexLow == b.nFileIndexLow;
}

// True when another program has the file open without letting it be deleted or replaced.
bool is_held_open(const std::filesystem::path& path) {
    const HANDLE handle = sys().create_file(long_form(path).c_str(), DELETE, SHARE_ALL, nullptr,
                                            OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return is_sharing_violation(::GetLastError());
    }
    sys().close_handle(handle);
    return false;
}

} // namespace

void WindowsFileSystem::rename(const Path& from, const Path& to) {
    replace(from, to, {});
}

void WindowsFileSystem::replace(const Path& from, const Path& to,
                                const AttemptCheck& still_unchanged) {
    // The attribute belongs to the file, so a hidden temporary would carry it under its new
    // name. It goes first: a hidden save cannot be opened by a game that rewrites it
    // (CREATE_ALWAYS), so the target must not be hidden for an instant, nor after any failure.
    if (is_hidden_name(from) && !is_hidden_name(to)) {
        if (const DWORD error = os_set_hidden(from, false)) {
            fail(FileSystemError::COULD_NOT_RENAME, from, error);
        }
    }
    const std::wstring source = long_form(from);
    const std::wstring target = long_form(to);
    const DWORD error = HeldFileRetry::repeat(
        [&]() -> DWORD {
            if (sys().move_file_ex(source.c_str(), target.c_str(),
                                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
                return 0;
            }
            const DWORD move_error = ::GetLastError();
            // Replacing a file that another program holds is refused as "access denied".
            if (move_error == ERROR_ACCESS_DENIED && is_held_open(to)) {
                return ERROR_SHARING_VIOLATION;
            }
            return move_error;
        },
        is_sharing_violation,
        [&] {
            // Whoever held the target may have written it meanwhile.
            if (still_unchanged) {
                still_unchanged();
            }
        });
    if (error != 0) {
        fail(FileSystemError::COULD_NOT_RENAME, from, error);
    }
    // Where both names were links to one file the move may succeed and leave the old name;
    // it must still go.
    if (sys().get_file_attributes(source.c_str()) != INVALID_FILE_ATTRIBUTES &&
        same_file(from, to)) {
        if (const DWORD remove_error = os_delete(from)) {
            fail(FileSystemError::COULD_NOT_RENAME, from, remove_error);
        }
    }
}

void WindowsFileSystem::remove(const Path& path) {
    if (const DWORD error = os_delete(path)) {
        fail(FileSystemError::COULD_NOT_DELETE, path, error);
    }
}

void WindowsFileSystem::create_directory(const Path& path) {
    // The folder inherits the access rules of its parent, as every new folder of the user's.
    if (sys().create_directory(long_form(path).c_str(), nullptr)) {
        return;
    }
    const DWORD error = ::GetLastError();
    // One made meanwhile by another start of the program is as good as a new one.
    if (error == ERROR_ALREADY_EXISTS && (attributes_of(path) & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return;
    }
    fail(FileSystemError::COULD_NOT_CREATE_FOLDER, path, error);
}

void WindowsFileSystem::flush_directory(const Path&) {
    // Windows keeps a directory's entries itself (MOVEFILE_WRITE_THROUGH above); there is no
    // call to flush them.
}

std::vector<std::string> WindowsFileSystem::list_directory(const Path& directory) {
    // A directory that is a file or missing is an error, as on POSIX.
    const DWORD attributes = attributes_of(directory);
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        fail(FileSystemError::COULD_NOT_LIST, directory,
             attributes == 0 ? ERROR_PATH_NOT_FOUND : ERROR_DIRECTORY);
    }
    std::vector<std::string> names;
    WIN32_FIND_DATAW entry{};
    const Path pattern = directory / L"*";
    HANDLE search = sys().find_first_file_ex(long_form(pattern).c_str(), FindExInfoBasic, &entry,
                                             FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_FILE_NOT_FOUND) {
            return names; // an empty drive's root
        }
        fail(FileSystemError::COULD_NOT_LIST, directory, error);
    }
    DWORD error = 0;
    do {
        const std::wstring name = entry.cFileName;
        if (name != L"." && name != L"..") {
            names.push_back(utf8_of(entry.cFileName));
        }
    } while (sys().find_next_file(search, &entry));
    error = ::GetLastError();
    ::FindClose(search);
    if (error != ERROR_NO_MORE_FILES) {
        fail(FileSystemError::COULD_NOT_LIST, directory, error);
    }
    return names;
}
