#include "controller/failure.h"

#include <utility>

#include "model/file_system_error.h"
#include "shared/translation.h"

namespace {

const std::error_code* code_of(const std::exception& error) {
    if (const auto* file_error = dynamic_cast<const FileSystemError*>(&error)) {
        return &file_error->code();
    }
    if (const auto* system_error = dynamic_cast<const std::system_error*>(&error)) {
        return &system_error->code();
    }
    return nullptr;
}

Failure with_advice(std::string text, const std::exception& error) {
    const std::error_code* code = code_of(error);
    return Failure{std::move(text), code ? advice_for(*code) : std::nullopt};
}

} // namespace

Failure Failure::of(const std::exception& error) {
    return with_advice(error.what(), error);
}

Failure Failure::reason_of(const std::exception& error) {
    if (const auto* file_error = dynamic_cast<const FileSystemError*>(&error)) {
        return with_advice(file_error->reason(), error);
    }
    return of(error);
}

std::optional<std::string> advice_for(ErrorCause cause) {
    switch (cause) {
    case ErrorCause::no_space:
        return translate("Failure", "The drive is full: free some space on it, then try again.");
    case ErrorCause::read_only:
#ifdef _WIN32
        return translate("Failure",
                         "Make the file writable, then try again: clear \"Read-only\" in its "
                         "Properties in File Explorer, or, on a memory card, slide its lock switch "
                         "off.");
#else
        return translate(
            "Failure", "Make the file writable, then try again: give yourself permission to write "
                       "it in its Properties in the file manager, or, on a memory card, slide its "
                       "lock switch off.");
#endif
    case ErrorCause::held:
        return translate("Failure",
                         "Another program is using the file: close the emulator, then try again.");
    case ErrorCause::access_denied:
        return translate("Failure",
                         "You are not allowed to use this file or folder: check its permissions in "
                         "its Properties, or use a folder of your own, then try again.");
    case ErrorCause::missing:
        return translate("Failure",
                         "The file or folder is missing or was moved: check that it is still there "
                         "and that its drive is connected, then try again.");
    case ErrorCause::explained:
        return std::nullopt;
    case ErrorCause::other:
        break;
    }
    return translate(
        "Failure",
        "Try again; if it keeps failing, check that the drive is connected and working.");
}

std::optional<std::string> advice_for(const std::error_code& code) {
    return advice_for(cause_of(code));
}
