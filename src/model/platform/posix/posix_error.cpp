#include "model/platform/posix/posix_error.h"

#include "model/file_system_error.h"

#include <cerrno>
#include <system_error>

namespace PosixPlatform {

bool cannot_keep_bits_or_owner(int error) {
    return error == ENOSYS || error == EOPNOTSUPP || error == ENOTSUP || error == EPERM;
}

bool names_nothing(int error) {
    return error == ENOENT || error == ENOTDIR || error == ELOOP;
}

[[noreturn]] void fail(const char* action, const std::filesystem::path& path, int error) {
    throw FileSystemError(action, path, std::error_code(error, std::system_category()));
}

[[noreturn]] void refuse(const char* action, const std::filesystem::path& path, int error,
                         const std::string& reason) {
    throw FileSystemError(action, path, std::error_code(error, std::system_category()), reason);
}

} // namespace PosixPlatform
