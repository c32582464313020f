// What WindowsFileSystem reads and writes in a file: a whole file read, a new file written and
// flushed, a copy kept durably, and the check of a file that the flush stands for.
#include "model/platform/windows/windows_file_system.h"

#include "model/file_system_error.h"
#include "model/platform/windows/windows_calls.h"
#include "model/platform/windows/windows_error.h"
#include "model/platform/windows/windows_file_access.h"
#include "model/platform/windows/windows_handle.h"
#include "model/platform/windows/windows_paths.h"

#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

using WindowsPlatform::fail;
using WindowsPlatform::Handle;
using WindowsPlatform::is_hidden_name;
using WindowsPlatform::os_delete;
using WindowsPlatform::os_open;
using WindowsPlatform::refuse;
using WindowsPlatform::SHARE_ALL;
using WindowsPlatform::size_of;
using WindowsPlatform::sys;

// 0 when the handle is a file on a disk; ERROR_INVALID_FUNCTION for a device or pipe; or the
// system's error where it could not tell.
DWORD refusal_of_file_type(HANDLE handle) {
    const DWORD type = sys().get_file_type(handle);
    if (type == FILE_TYPE_DISK) {
        return 0;
    }
    const DWORD error = type == FILE_TYPE_UNKNOWN ? ::GetLastError() : 0;
    return error != 0 ? error : ERROR_INVALID_FUNCTION;
}

// Refuses what is not a regular file on a disk, or fails with the reason it could not be told.
void require_regular(HANDLE handle, const char* action, const std::filesystem::path& path,
                     BY_HANDLE_FILE_INFORMATION& info) {
    if (const DWORD error = refusal_of_file_type(handle)) {
        if (error != ERROR_INVALID_FUNCTION) {
            fail(action, path, error);
        }
        refuse(action, path, error, FileSystemError::not_a_regular_file_reason());
    }
    if (!sys().get_file_information_by_handle(handle, &info)) {
        fail(action, path, ::GetLastError());
    }
    if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        refuse(action, path, ERROR_INVALID_FUNCTION, FileSystemError::not_a_regular_file_reason());
    }
}

// Opens a file to read it whole. What no save can be is refused before a byte is read: a
// directory, a device or pipe (which could keep a read waiting), or a file larger than
// MAX_READ_SIZE. Returns the open handle and what the file system says of the file.
HANDLE open_regular_for_reading(const std::filesystem::path& path, const char* action,
                                BY_HANDLE_FILE_INFORMATION& info) {
    HANDLE raw = INVALID_HANDLE_VALUE;
    // Others may go on reading, writing or renaming it while it is read. Backup semantics
    // open a directory too, so that it is refused with the same reason as elsewhere.
    if (const DWORD error = os_open(path, GENERIC_READ, SHARE_ALL, OPEN_EXISTING,
                                    FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_SEQUENTIAL_SCAN, raw)) {
        fail(action, path, error);
    }
    Handle handle(raw);
    require_regular(handle.get(), action, path, info);
    if (size_of(info) > FileSystem::MAX_READ_SIZE) {
        refuse(action, path, ERROR_FILE_TOO_LARGE,
               FileSystemError::too_large_reason(size_of(info), FileSystem::MAX_READ_SIZE));
    }
    return handle.release();
}

// Opens a new file for writing, failing on an existing name (someone else's file). Nobody else
// may open it until it is complete. A hidden name gets the hidden attribute, and a file to be
// read-only gets that attribute (it still takes writes through this handle).
HANDLE create_new_for_writing(const std::filesystem::path& path, const char* action,
                              bool read_only) {
    DWORD attributes = is_hidden_name(path) ? FILE_ATTRIBUTE_HIDDEN : FILE_ATTRIBUTE_NORMAL;
    if (read_only) {
        attributes = (attributes & ~FILE_ATTRIBUTE_NORMAL) | FILE_ATTRIBUTE_READONLY;
    }
    HANDLE raw = INVALID_HANDLE_VALUE;
    if (const DWORD error = os_open(path, GENERIC_WRITE | DELETE, 0, CREATE_NEW, attributes, raw)) {
        fail(action, path, error);
    }
    return raw;
}

// Deletes a file this program created and still holds open; through the handle it works even
// for a read-only file, and no other program can have opened it meanwhile.
void discard_new_file(Handle& handle) {
    FILE_DISPOSITION_INFO dispose{};
    dispose.DeleteFile = TRUE;
    sys().set_file_information_by_handle(handle.get(), FileDispositionInfo, &dispose,
                                         sizeof dispose);
    handle.close();
}

// 0 on success, or the system's error.
DWORD write_all(HANDLE handle, const std::uint8_t* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        constexpr std::size_t most = 1u << 30;
        const DWORD part = static_cast<DWORD>(std::min(size - done, most));
        DWORD written = 0;
        if (!sys().write_file(handle, data + done, part, &written, nullptr)) {
            return ::GetLastError();
        }
        if (written == 0) {
            return ERROR_WRITE_FAULT;
        }
        done += written;
    }
    return 0;
}

} // namespace

FileSystem::Bytes WindowsFileSystem::read_file(const Path& path) {
    BY_HANDLE_FILE_INFORMATION info{};
    Handle handle(open_regular_for_reading(path, FileSystemError::COULD_NOT_READ, info));
    Bytes bytes;
    bytes.reserve(static_cast<std::size_t>(size_of(info)) + 1);
    constexpr DWORD chunk = 1 << 16;
    for (;;) {
        const std::size_t used = bytes.size();
        // A file that grows while it is read is held to the same limit.
        if (used > MAX_READ_SIZE) {
            refuse(FileSystemError::COULD_NOT_READ, path, ERROR_FILE_TOO_LARGE,
                   FileSystemError::too_large_reason(used, MAX_READ_SIZE));
        }
        bytes.resize(used + chunk);
        DWORD got = 0;
        if (!sys().read_file(handle.get(), bytes.data() + used, chunk, &got, nullptr)) {
            fail(FileSystemError::COULD_NOT_READ, path, ::GetLastError());
        }
        bytes.resize(used + got);
        if (got == 0) {
            break;
        }
    }
    if (const DWORD error = handle.close()) {
        fail(FileSystemError::COULD_NOT_READ, path, error);
    }
    return bytes;
}

void WindowsFileSystem::write_new_file_durably(const Path& path, const Bytes& bytes,
                                               std::filesystem::perms permissions) {
    // Windows keeps no permission bits; a file without the owner's write bit is read-only.
    const bool read_only =
        permissions != std::filesystem::perms::unknown &&
        (permissions & std::filesystem::perms::owner_write) == std::filesystem::perms::none;
    Handle handle(create_new_for_writing(path, FileSystemError::COULD_NOT_WRITE, read_only));
    const auto give_up = [&](const char* action, DWORD error) {
        discard_new_file(handle);
        fail(action, path, error);
    };
    if (const DWORD error = write_all(handle.get(), bytes.data(), bytes.size())) {
        give_up(FileSystemError::COULD_NOT_WRITE, error);
    }
    if (!sys().flush_file_buffers(handle.get())) {
        give_up(FileSystemError::COULD_NOT_FLUSH, ::GetLastError());
    }
    if (const DWORD error = handle.close()) {
        os_delete(path);
        fail(FileSystemError::COULD_NOT_WRITE, path, error);
    }
}

void WindowsFileSystem::copy_file_durably(const Path& from, const Path& to) {
    BY_HANDLE_FILE_INFORMATION info{};
    Handle source(open_regular_for_reading(from, FileSystemError::COULD_NOT_COPY, info));
    // NTFS, FAT32 and exFAT have no clones: every byte is copied, into a file of its own with
    // the source's read-only attribute and time.
    Handle target(create_new_for_writing(to, FileSystemError::COULD_NOT_COPY,
                                         (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0));
    const auto give_up = [&](const char* action, DWORD error) {
        discard_new_file(target);
        fail(action, to, error);
    };
    std::vector<std::uint8_t> buffer(1 << 16);
    for (;;) {
        DWORD got = 0;
        if (!sys().read_file(source.get(), buffer.data(), static_cast<DWORD>(buffer.size()), &got,
                             nullptr)) {
            give_up(FileSystemError::COULD_NOT_COPY, ::GetLastError());
        }
        if (got == 0) {
            break;
        }
        if (const DWORD error = write_all(target.get(), buffer.data(), got)) {
            give_up(FileSystemError::COULD_NOT_COPY, error);
        }
    }
    if (!sys().set_file_time(target.get(), nullptr, nullptr, &info.ftLastWriteTime)) {
        give_up(FileSystemError::COULD_NOT_COPY, ::GetLastError());
    }
    if (!sys().flush_file_buffers(target.get())) {
        give_up(FileSystemError::COULD_NOT_FLUSH, ::GetLastError());
    }
    source.close();
    if (const DWORD error = target.close()) {
        os_delete(to);
        fail(FileSystemError::COULD_NOT_COPY, to, error);
    }
}

void WindowsFileSystem::flush_file(const Path& path) {
    // Only a handle open for writing flushes, and holding one on the game's save could refuse
    // the game's own save. The store needs none: the copy it keeps is flushed on its own. What
    // is left is to refuse what no save can be, as the other platforms do.
    HANDLE raw = INVALID_HANDLE_VALUE;
    if (const DWORD error =
            os_open(path, 0, SHARE_ALL, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, raw)) {
        fail(FileSystemError::COULD_NOT_FLUSH, path, error);
    }
    Handle handle(raw);
    BY_HANDLE_FILE_INFORMATION info{};
    require_regular(handle.get(), FileSystemError::COULD_NOT_FLUSH, path, info);
}
