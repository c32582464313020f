// What PosixFileSystem tells and sets of a path: its type, status, modification time,
// permissions and owner, and where a link leads.
#include "model/platform/posix/posix_file_system.h"

#include "model/file_system_error.h"
#include "model/platform/posix/posix_error.h"
#include "model/platform/posix/posix_os_calls.h"

#include <cerrno>
#include <cstdint>
#include <sys/stat.h>
#include <system_error>

namespace {

using PosixPlatform::cannot_keep_bits_or_owner;
using PosixPlatform::fail;
using PosixPlatform::os_chown;
using PosixPlatform::os_lstat;
using PosixPlatform::os_set_modification_time;
using PosixPlatform::os_stat;
using PosixPlatform::type_of;

} // namespace

bool PosixFileSystem::is_regular_file(const Path& path) {
    return type_of(path) == S_IFREG;
}

bool PosixFileSystem::is_directory(const Path& path) {
    return type_of(path) == S_IFDIR;
}

FileSystem::FileStatus PosixFileSystem::status(const Path& path) {
    struct stat info {};
    if (const int error = os_stat(path.c_str(), info)) {
        fail(FileSystemError::COULD_NOT_EXAMINE, path, error);
    }
    FileStatus status;
    status.device = static_cast<std::uint64_t>(info.st_dev);
    status.inode = static_cast<std::uint64_t>(info.st_ino);
    status.size = static_cast<std::uint64_t>(info.st_size);
    status.modified = FileTime{static_cast<std::int64_t>(info.st_mtim.tv_sec),
                               static_cast<std::int64_t>(info.st_mtim.tv_nsec)};
    status.permissions = static_cast<std::filesystem::perms>(info.st_mode & 07777);
    status.owner =
        Owner{static_cast<std::uint32_t>(info.st_uid), static_cast<std::uint32_t>(info.st_gid)};
    status.is_regular = S_ISREG(info.st_mode);
    return status;
}

FileSystem::FileTime PosixFileSystem::modification_time(const Path& path) {
    struct stat info {};
    if (const int error = os_stat(path.c_str(), info)) {
        fail(FileSystemError::COULD_NOT_READ_MODIFICATION_TIME, path, error);
    }
    return FileTime{static_cast<std::int64_t>(info.st_mtim.tv_sec),
                    static_cast<std::int64_t>(info.st_mtim.tv_nsec)};
}

void PosixFileSystem::set_modification_time(const Path& path, const FileTime& time) {
    if (time.nanoseconds < 0 || time.nanoseconds > 999'999'999) {
        fail(FileSystemError::COULD_NOT_SET_MODIFICATION_TIME, path, EINVAL);
    }
    if (const int error = os_set_modification_time(path.c_str(), time.seconds, time.nanoseconds)) {
        fail(FileSystemError::COULD_NOT_SET_MODIFICATION_TIME, path, error);
    }
}

std::filesystem::perms PosixFileSystem::permissions(const Path& path) {
    struct stat info {};
    if (const int error = os_stat(path.c_str(), info)) {
        fail(FileSystemError::COULD_NOT_READ_PERMISSIONS, path, error);
    }
    return static_cast<std::filesystem::perms>(info.st_mode & 07777);
}

void PosixFileSystem::set_owner(const Path& path, const Owner& owner) {
    const auto user = static_cast<uid_t>(owner.user);
    const auto group = static_cast<gid_t>(owner.group);
    int error = os_chown(path.c_str(), user, group);
    // An ordinary user cannot give a file away, but may still keep its group when a member.
    if (error == EPERM) {
        error = os_chown(path.c_str(), static_cast<uid_t>(-1), group);
    }
    if (error != 0 && !cannot_keep_bits_or_owner(error)) {
        fail(FileSystemError::COULD_NOT_SET_OWNER, path, error);
    }
}

FileSystem::Path PosixFileSystem::resolve_links(const Path& path) {
    struct stat info {};
    if (const int error = os_lstat(path.c_str(), info)) {
        fail(FileSystemError::COULD_NOT_EXAMINE, path, error);
    }
    if (!S_ISLNK(info.st_mode)) {
        return path;
    }
    std::error_code code;
    Path target = std::filesystem::canonical(path, code);
    if (code) {
        fail(FileSystemError::COULD_NOT_RESOLVE, path, code.value());
    }
    return target;
}
