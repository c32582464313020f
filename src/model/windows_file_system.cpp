// The Windows form of RealFileSystem (the POSIX form is real_file_system.cpp; CMake builds one).
//
// Paths are passed to the wide-character calls as they are (std::filesystem::path is UTF-16 on
// Windows), so any name works. Names handed back as text are UTF-8.
//
// The game, the emulator or a virus scanner may hold a save open without sharing it; Windows
// then refuses to open, replace or delete it ("sharing violation"). Such calls are repeated for
// about a second before the failure is reported, and the report says that another program has
// the file open.

#include "model/real_file_system.h"

#include "model/file_system_error.h"

#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <system_error>

namespace {

// ---- Errors ----

bool is_sharing_violation(DWORD error) {
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
}

// The system's reasons, except that a sharing violation says what the user can do about it.
class WindowsErrorCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "windows"; }
    std::string message(int value) const override {
        if (is_sharing_violation(static_cast<DWORD>(value))) {
            return "another program has the file open (close the game, and the emulator, then "
                   "try again)";
        }
        return std::system_category().message(value);
    }
    std::error_condition default_error_condition(int value) const noexcept override {
        return std::system_category().default_error_condition(value);
    }
};

const std::error_category& windows_category() {
    static const WindowsErrorCategory category;
    return category;
}

[[noreturn]] void fail(const char* action, const std::filesystem::path& path, DWORD error) {
    throw FileSystemError(action, path,
                          std::error_code(static_cast<int>(error), windows_category()));
}

// ---- Handles ----

// Closes a handle when it goes out of scope.
class Handle {
public:
    explicit Handle(HANDLE handle) : m_handle(handle) {}
    ~Handle() { close(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    bool valid() const { return m_handle != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return m_handle; }
    // 0 on success, or the system's error.
    DWORD close() {
        if (!valid()) {
            return 0;
        }
        const BOOL closed = ::CloseHandle(m_handle);
        m_handle = INVALID_HANDLE_VALUE;
        return closed ? 0 : ::GetLastError();
    }

private:
    HANDLE m_handle;
};

// Repeats a call while another program holds the file: twenty tries over about a second.
// The call returns 0 on success or the system's error; the last error is returned.
template <typename Call> DWORD retrying_sharing_violations(Call call) {
    constexpr int attempts = 20;
    constexpr DWORD pause_milliseconds = 50;
    DWORD error = 0;
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        error = call();
        if (!is_sharing_violation(error)) {
            break;
        }
        if (attempt < attempts) {
            ::Sleep(pause_milliseconds);
        }
    }
    return error;
}

constexpr DWORD SHARE_ALL = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Opens a file or directory (links followed); the handle is invalid on failure, with the error.
DWORD os_open(const std::filesystem::path& path, DWORD access, DWORD share, DWORD disposition,
              DWORD flags, HANDLE& handle) {
    return retrying_sharing_violations([&]() -> DWORD {
        handle = ::CreateFileW(path.c_str(), access, share, nullptr, disposition, flags, nullptr);
        return handle == INVALID_HANDLE_VALUE ? ::GetLastError() : 0;
    });
}

// What the path names, links followed.
DWORD os_examine(const std::filesystem::path& path, BY_HANDLE_FILE_INFORMATION& info) {
    HANDLE raw = INVALID_HANDLE_VALUE;
    // No access asked for: reading the attributes is allowed even while others hold the file.
    if (const DWORD error =
            os_open(path, 0, SHARE_ALL, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, raw)) {
        return error;
    }
    Handle handle(raw);
    return ::GetFileInformationByHandle(handle.get(), &info) ? 0 : ::GetLastError();
}

// A path that resolves to nothing: missing, under a missing directory, or a link loop.
bool names_nothing(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ||
           error == ERROR_INVALID_NAME || error == ERROR_CANT_RESOLVE_FILENAME ||
           error == ERROR_DIRECTORY;
}

// 0 = nothing, or the attributes of what the path names.
DWORD attributes_of(const std::filesystem::path& path) {
    BY_HANDLE_FILE_INFORMATION info{};
    const DWORD error = os_examine(path, info);
    if (names_nothing(error)) {
        return 0;
    }
    if (error != 0) {
        fail(FileSystemError::COULD_NOT_EXAMINE, path, error);
    }
    return info.dwFileAttributes | FILE_ATTRIBUTE_NORMAL;
}

// ---- Times: 100-nanosecond steps since 1601-01-01, UTC ----

constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
constexpr std::int64_t SECONDS_FROM_1601_TO_1970 = 11'644'473'600;

FileSystem::FileTime file_time_from(const FILETIME& time) {
    const std::int64_t ticks = static_cast<std::int64_t>(
        (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime);
    return FileSystem::FileTime{ticks / TICKS_PER_SECOND - SECONDS_FROM_1601_TO_1970,
                                (ticks % TICKS_PER_SECOND) * 100};
}

// False for a time before 1601 or beyond what Windows keeps.
bool windows_time_from(const FileSystem::FileTime& time, FILETIME& result) {
    constexpr std::int64_t max_seconds = INT64_MAX / TICKS_PER_SECOND - SECONDS_FROM_1601_TO_1970;
    if (time.nanoseconds < 0 || time.nanoseconds > 999'999'999 ||
        time.seconds < -SECONDS_FROM_1601_TO_1970 || time.seconds >= max_seconds) {
        return false;
    }
    const std::uint64_t ticks =
        static_cast<std::uint64_t>(time.seconds + SECONDS_FROM_1601_TO_1970) * TICKS_PER_SECOND +
        static_cast<std::uint64_t>(time.nanoseconds / 100);
    result.dwLowDateTime = static_cast<DWORD>(ticks & 0xFFFF'FFFFu);
    result.dwHighDateTime = static_cast<DWORD>(ticks >> 32);
    return true;
}

// ---- Names ----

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

// A leading point hides nothing on Windows, so this store's hidden temporary names are given
// the hidden attribute, and a file renamed to a plain name loses it.
bool is_hidden_name(const std::filesystem::path& path) {
    const std::wstring name = path.filename().native();
    return !name.empty() && name.front() == L'.';
}

DWORD os_set_hidden(const std::filesystem::path& path, bool hidden) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return ::GetLastError();
    }
    const DWORD wanted =
        hidden ? (attributes | FILE_ATTRIBUTE_HIDDEN) : (attributes & ~FILE_ATTRIBUTE_HIDDEN);
    if (wanted == attributes) {
        return 0;
    }
    return ::SetFileAttributesW(path.c_str(), wanted) ? 0 : ::GetLastError();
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
    const HANDLE handle = ::CreateFileW(path.c_str(), DELETE, SHARE_ALL, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return is_sharing_violation(::GetLastError());
    }
    ::CloseHandle(handle);
    return false;
}

DWORD os_delete(const std::filesystem::path& path) {
    return retrying_sharing_violations(
        [&]() -> DWORD { return ::DeleteFileW(path.c_str()) ? 0 : ::GetLastError(); });
}

} // namespace

FileSystem::Bytes RealFileSystem::read_file(const Path& path) {
    HANDLE raw = INVALID_HANDLE_VALUE;
    // Others may go on reading, writing or renaming it while it is read.
    if (const DWORD error =
            os_open(path, GENERIC_READ, SHARE_ALL, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, raw)) {
        fail(FileSystemError::COULD_NOT_READ, path, error);
    }
    Handle handle(raw);
    Bytes bytes;
    LARGE_INTEGER size{};
    if (::GetFileSizeEx(handle.get(), &size) && size.QuadPart > 0) {
        bytes.reserve(static_cast<std::size_t>(size.QuadPart) + (1 << 16));
    }
    constexpr DWORD chunk = 1 << 16;
    for (;;) {
        const std::size_t used = bytes.size();
        bytes.resize(used + chunk);
        DWORD got = 0;
        if (!::ReadFile(handle.get(), bytes.data() + used, chunk, &got, nullptr)) {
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

void RealFileSystem::write_new_file_durably(const Path& path, const Bytes& bytes,
                                            std::filesystem::perms permissions) {
    // Windows keeps no permission bits; a file without the owner's write bit is read-only.
    const bool read_only =
        permissions != std::filesystem::perms::unknown &&
        (permissions & std::filesystem::perms::owner_write) == std::filesystem::perms::none;
    DWORD attributes = FILE_ATTRIBUTE_NORMAL;
    if (is_hidden_name(path)) {
        attributes = FILE_ATTRIBUTE_HIDDEN;
    }
    if (read_only) {
        attributes = (attributes & ~FILE_ATTRIBUTE_NORMAL) | FILE_ATTRIBUTE_READONLY;
    }
    HANDLE raw = INVALID_HANDLE_VALUE;
    // Nobody else may open it until it is complete. CREATE_NEW fails on an existing name,
    // which is someone else's file.
    if (const DWORD error = os_open(path, GENERIC_WRITE | DELETE, 0, CREATE_NEW, attributes, raw)) {
        fail(FileSystemError::COULD_NOT_WRITE, path, error);
    }
    Handle handle(raw);
    const auto give_up = [&](const char* action, DWORD error) {
        // Deleting through the open handle works even for a read-only file.
        FILE_DISPOSITION_INFO dispose{};
        dispose.DeleteFile = TRUE;
        ::SetFileInformationByHandle(handle.get(), FileDispositionInfo, &dispose, sizeof dispose);
        handle.close();
        fail(action, path, error);
    };
    std::size_t done = 0;
    while (done < bytes.size()) {
        constexpr std::size_t most = 1u << 30;
        const DWORD part = static_cast<DWORD>(std::min(bytes.size() - done, most));
        DWORD written = 0;
        if (!::WriteFile(handle.get(), bytes.data() + done, part, &written, nullptr)) {
            give_up(FileSystemError::COULD_NOT_WRITE, ::GetLastError());
        }
        if (written == 0) {
            give_up(FileSystemError::COULD_NOT_WRITE, ERROR_WRITE_FAULT);
        }
        done += written;
    }
    if (!::FlushFileBuffers(handle.get())) {
        give_up(FileSystemError::COULD_NOT_FLUSH, ::GetLastError());
    }
    if (const DWORD error = handle.close()) {
        os_delete(path);
        fail(FileSystemError::COULD_NOT_WRITE, path, error);
    }
}

void RealFileSystem::rename(const Path& from, const Path& to) {
    const DWORD error = retrying_sharing_violations([&]() -> DWORD {
        if (::MoveFileExW(from.c_str(), to.c_str(),
                          MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            return 0;
        }
        const DWORD move_error = ::GetLastError();
        // Replacing a file that another program holds is refused as "access denied".
        if (move_error == ERROR_ACCESS_DENIED && is_held_open(to)) {
            return ERROR_SHARING_VIOLATION;
        }
        return move_error;
    });
    if (error != 0) {
        fail(FileSystemError::COULD_NOT_RENAME, from, error);
    }
    // Where both names were links to one file the move may succeed and leave the old name;
    // it must still go.
    if (::GetFileAttributesW(from.c_str()) != INVALID_FILE_ATTRIBUTES && same_file(from, to)) {
        if (const DWORD remove_error = os_delete(from)) {
            fail(FileSystemError::COULD_NOT_RENAME, from, remove_error);
        }
    }
    // The attribute belongs to the file, so a temporary file keeps it under its new name.
    if (is_hidden_name(from) && !is_hidden_name(to)) {
        if (const DWORD hide_error = os_set_hidden(to, false)) {
            fail(FileSystemError::COULD_NOT_RENAME, to, hide_error);
        }
    }
}

void RealFileSystem::hard_link(const Path& existing, const Path& new_name) {
    // FAT32 and exFAT have no links (ERROR_INVALID_FUNCTION, ERROR_NOT_SUPPORTED); the store
    // copies instead.
    if (!::CreateHardLinkW(new_name.c_str(), existing.c_str(), nullptr)) {
        DWORD error = ::GetLastError();
        if (error == ERROR_INVALID_FUNCTION) {
            error = ERROR_NOT_SUPPORTED;
        }
        fail(FileSystemError::COULD_NOT_LINK, existing, error);
    }
}

void RealFileSystem::remove(const Path& path) {
    if (const DWORD error = os_delete(path)) {
        fail(FileSystemError::COULD_NOT_DELETE, path, error);
    }
}

void RealFileSystem::flush_directory(const Path&) {
    // Windows keeps a directory's entries itself (MOVEFILE_WRITE_THROUGH above); there is no
    // call to flush them.
}

std::vector<std::string> RealFileSystem::list_directory(const Path& directory) {
    // A directory that is a file or missing is an error, as on POSIX.
    const DWORD attributes = attributes_of(directory);
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        fail(FileSystemError::COULD_NOT_LIST, directory,
             attributes == 0 ? ERROR_PATH_NOT_FOUND : ERROR_DIRECTORY);
    }
    std::vector<std::string> names;
    WIN32_FIND_DATAW entry{};
    const Path pattern = directory / L"*";
    HANDLE search = ::FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &entry,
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
    } while (::FindNextFileW(search, &entry));
    error = ::GetLastError();
    ::FindClose(search);
    if (error != ERROR_NO_MORE_FILES) {
        fail(FileSystemError::COULD_NOT_LIST, directory, error);
    }
    return names;
}

bool RealFileSystem::is_regular_file(const Path& path) {
    const DWORD attributes = attributes_of(path);
    return attributes != 0 && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool RealFileSystem::is_directory(const Path& path) {
    return (attributes_of(path) & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

FileSystem::FileTime RealFileSystem::modification_time(const Path& path) {
    BY_HANDLE_FILE_INFORMATION info{};
    if (const DWORD error = os_examine(path, info)) {
        fail(FileSystemError::COULD_NOT_READ_MODIFICATION_TIME, path, error);
    }
    return file_time_from(info.ftLastWriteTime);
}

void RealFileSystem::set_modification_time(const Path& path, const FileTime& time) {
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
    if (!::SetFileTime(handle.get(), nullptr, nullptr, &written)) {
        fail(FileSystemError::COULD_NOT_SET_MODIFICATION_TIME, path, ::GetLastError());
    }
    if (const DWORD error = handle.close()) {
        fail(FileSystemError::COULD_NOT_SET_MODIFICATION_TIME, path, error);
    }
}

std::filesystem::perms RealFileSystem::permissions(const Path& path) {
    BY_HANDLE_FILE_INFORMATION info{};
    if (const DWORD error = os_examine(path, info)) {
        fail(FileSystemError::COULD_NOT_READ_PERMISSIONS, path, error);
    }
    // As std::filesystem reports them on Windows: everyone reads; everyone writes unless the
    // file is read-only.
    using std::filesystem::perms;
    const perms read = perms::owner_read | perms::group_read | perms::others_read;
    const perms write = perms::owner_write | perms::group_write | perms::others_write;
    return (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0 ? read : read | write;
}
