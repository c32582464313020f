#include "model/platform/windows/windows_error.h"

#include <string>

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

} // namespace WindowsPlatform
