#include "model/platform/windows/windows_file_access.h"

#include "model/file_system_error.h"
#include "model/platform/windows/windows_error.h"
#include "model/platform/windows/windows_handle.h"
#include "model/platform/windows/windows_paths.h"
#include "model/platform/windows/windows_sharing_retry.h"

namespace WindowsPlatform {

DWORD os_open(const std::filesystem::path& path, DWORD access, DWORD share, DWORD disposition,
              DWORD flags, HANDLE& handle) {
    return retrying_sharing_violations([&]() -> DWORD {
        handle = sys().create_file(long_form(path).c_str(), access, share, nullptr, disposition,
                                   flags, nullptr);
        return handle == INVALID_HANDLE_VALUE ? ::GetLastError() : 0;
    });
}

DWORD os_examine(const std::filesystem::path& path, BY_HANDLE_FILE_INFORMATION& info) {
    HANDLE raw = INVALID_HANDLE_VALUE;
    // No access asked for: reading the attributes is allowed even while others hold the file.
    if (const DWORD error =
            os_open(path, 0, SHARE_ALL, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, raw)) {
        return error;
    }
    Handle handle(raw);
    return sys().get_file_information_by_handle(handle.get(), &info) ? 0 : ::GetLastError();
}

DWORD attributes_of(const std::filesystem::path& path) {
    const DWORD own = sys().get_file_attributes(long_form(path).c_str());
    if (own == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = ::GetLastError();
        if (names_nothing(error)) {
            return 0;
        }
        if (!is_sharing_violation(error)) {
            fail(FileSystemError::COULD_NOT_EXAMINE, path, error);
        }
    } else if ((own & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
        return own | FILE_ATTRIBUTE_NORMAL;
    }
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

std::uint64_t size_of(const BY_HANDLE_FILE_INFORMATION& info) {
    return (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
}

DWORD os_delete(const std::filesystem::path& path) {
    return retrying_sharing_violations([&]() -> DWORD {
        if (sys().delete_file(long_form(path).c_str())) {
            return 0;
        }
        const DWORD error = ::GetLastError();
        // A read-only file can be deleted on POSIX systems, and so it is here: the attribute
        // guards the contents, not the name.
        const DWORD attributes = sys().get_file_attributes(long_form(path).c_str());
        if (error != ERROR_ACCESS_DENIED || attributes == INVALID_FILE_ATTRIBUTES ||
            (attributes & FILE_ATTRIBUTE_READONLY) == 0 ||
            !sys().set_file_attributes(long_form(path).c_str(),
                                       attributes & ~FILE_ATTRIBUTE_READONLY)) {
            return error;
        }
        if (sys().delete_file(long_form(path).c_str())) {
            return 0;
        }
        const DWORD second_error = ::GetLastError();
        sys().set_file_attributes(long_form(path).c_str(), attributes);
        return second_error;
    });
}

} // namespace WindowsPlatform
