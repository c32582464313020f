#include "model/platform/posix/posix_os_calls.h"

#include "model/file_system_error.h"
#include "model/platform/posix/posix_calls.h"
#include "model/platform/posix/posix_error.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <time.h>

namespace PosixPlatform {

namespace {

const PosixCalls& sys() {
    return PosixCalls::current();
}

} // namespace

int os_open(const char* path, int flags, mode_t mode, int& fd) {
    do {
        fd = sys().sys_open(path, flags, mode);
    } while (fd < 0 && errno == EINTR);
    return fd < 0 ? errno : 0;
}

int os_close(int fd) {
    // Not repeated on EINTR: the descriptor is released either way.
    return sys().sys_close(fd) == 0 ? 0 : errno;
}

int os_read(int fd, std::uint8_t* buffer, std::size_t size, std::size_t& got) {
    ssize_t result;
    do {
        result = sys().sys_read(fd, buffer, size);
    } while (result < 0 && errno == EINTR);
    if (result < 0) {
        return errno;
    }
    got = static_cast<std::size_t>(result);
    return 0;
}

int os_write(int fd, const std::uint8_t* buffer, std::size_t size, std::size_t& written) {
    ssize_t result;
    do {
        result = sys().sys_write(fd, buffer, size);
    } while (result < 0 && errno == EINTR);
    if (result < 0) {
        return errno;
    }
    written = static_cast<std::size_t>(result);
    return 0;
}

int os_fsync(int fd) {
    int result;
    do {
        result = sys().sys_fsync(fd);
    } while (result != 0 && errno == EINTR);
    return result == 0 ? 0 : errno;
}

int os_fchmod(int fd, mode_t mode) {
    return sys().sys_fchmod(fd, mode) == 0 ? 0 : errno;
}

int os_fstat(int fd, struct stat& info) {
    return sys().sys_fstat(fd, &info) == 0 ? 0 : errno;
}

int os_stat(const char* path, struct stat& info) {
    return sys().sys_stat(path, &info) == 0 ? 0 : errno;
}

int os_statfs(const char* path, struct statfs& info) {
    return sys().sys_statfs(path, &info) == 0 ? 0 : errno;
}

int os_lstat(const char* path, struct stat& info) {
    return sys().sys_lstat(path, &info) == 0 ? 0 : errno;
}

int os_chown(const char* path, uid_t user, gid_t group) {
    return sys().sys_chown(path, user, group) == 0 ? 0 : errno;
}

// Makes the new file share the source's data (a reflink); fails where the file system cannot.
int os_clone(int from_fd, int to_fd) {
    return sys().sys_clone(to_fd, from_fd) == 0 ? 0 : errno;
}

int os_rename(const char* from, const char* to) {
    if (sys().sys_rename(from, to) != 0) {
        return errno;
    }
    // When both names were already links to one file, rename does nothing and succeeds; the
    // old name must still go.
    struct stat from_info {};
    struct stat to_info {};
    if (sys().sys_lstat(from, &from_info) == 0 && sys().sys_lstat(to, &to_info) == 0 &&
        from_info.st_dev == to_info.st_dev && from_info.st_ino == to_info.st_ino) {
        return sys().sys_unlink(from) == 0 ? 0 : errno;
    }
    return 0;
}

int os_mkdir(const char* path, mode_t mode) {
    return sys().sys_mkdir(path, mode) == 0 ? 0 : errno;
}

int os_unlink(const char* path) {
    return sys().sys_unlink(path) == 0 ? 0 : errno;
}

int os_set_modification_time(const char* path, std::int64_t seconds, std::int64_t nanoseconds) {
    struct timespec times[2]{};
    times[0].tv_nsec = UTIME_OMIT; // access time unchanged
    times[1].tv_sec = static_cast<time_t>(seconds);
    times[1].tv_nsec = static_cast<long>(nanoseconds);
    return sys().sys_utimensat(AT_FDCWD, path, times, 0) == 0 ? 0 : errno;
}

int os_flush_directory(const char* path) {
    int fd = -1;
    if (const int error = os_open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0, fd)) {
        return error;
    }
    int error = os_fsync(fd);
    // Some file systems cannot flush a directory; their entries are as durable as they get.
    if (error == EINVAL || error == ENOTSUP || error == EOPNOTSUPP) {
        error = 0;
    }
    const int close_error = os_close(fd);
    return error != 0 ? error : close_error;
}

int os_list_directory(const char* path, std::vector<std::string>& names) {
    DIR* directory = sys().sys_opendir(path);
    if (directory == nullptr) {
        return errno;
    }
    int error = 0;
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(directory);
        if (entry == nullptr) {
            error = errno;
            break;
        }
        const std::string name = entry->d_name;
        if (name != "." && name != "..") {
            names.push_back(name);
        }
    }
    ::closedir(directory);
    return error;
}

// The type bits of what the path names (links followed), or 0 when it names nothing.
mode_t type_of(const std::filesystem::path& path) {
    struct stat info {};
    const int error = os_stat(path.c_str(), info);
    if (names_nothing(error)) {
        return 0;
    }
    if (error != 0) {
        fail(FileSystemError::COULD_NOT_EXAMINE, path, error);
    }
    return info.st_mode & S_IFMT;
}

} // namespace PosixPlatform
