#include "model/platform/windows/windows_error.h"

#include <string>

#include "model/file_system_error.h"
#include "shared/translation.h"

namespace WindowsPlatform {

namespace {

class WindowsErrorCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "windows"; }
    std::string message(int value) const override {
        if (is_sharing_violation(static_cast<DWORD>(value))) {
            return translate("WindowsError", "another program has the file open (close the "
                                             "game, and the emulator, then try again)");
        }
        return std::system_category().message(value);
    }
    std::error_condition default_error_condition(int value) const noexcept override {
        return std::system_category().default_error_condition(value);
    }
};

} // namespace

bool is_sharing_violation(DWORD error) {
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
}

const std::error_category& windows_category() {
    static const WindowsErrorCategory category;
    return category;
}

bool names_nothing(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ||
           error == ERROR_INVALID_NAME || error == ERROR_CANT_RESOLVE_FILENAME ||
           error == ERROR_DIRECTORY || error == ERROR_NOT_READY;
}

[[noreturn]] void fail(const char* action, const std::filesystem::path& path, DWORD error) {
    throw FileSystemError(action, path,
                          std::error_code(static_cast<int>(error), windows_category()));
}

[[noreturn]] void refuse(const char* action, const std::filesystem::path& path, DWORD error,
                         const std::string& reason) {
    throw FileSystemError(action, path,
                          std::error_code(static_cast<int>(error), windows_category()), reason);
}

} // namespace WindowsPlatform
