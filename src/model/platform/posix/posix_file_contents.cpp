// What PosixFileSystem reads and writes in a file: a whole file read, a new file written and
// flushed, a copy kept durably, and a flush of a file that exists.
#include "model/platform/posix/posix_file_system.h"

#include "model/file_system_error.h"
#include "model/platform/posix/posix_error.h"
#include "model/platform/posix/posix_os_calls.h"

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <vector>

namespace {

using PosixPlatform::cannot_keep_bits_or_owner;
using PosixPlatform::fail;
using PosixPlatform::os_clone;
using PosixPlatform::os_close;
using PosixPlatform::os_fchmod;
using PosixPlatform::os_fstat;
using PosixPlatform::os_fsync;
using PosixPlatform::os_open;
using PosixPlatform::os_read;
using PosixPlatform::os_unlink;
using PosixPlatform::os_write;
using PosixPlatform::refuse;

// Opens a file for reading without blocking (a FIFO or a device never hangs the caller) and
// requires a regular file no larger than the limit; returns the open descriptor and its status.
int open_regular_for_reading(const std::filesystem::path& path, const char* action,
                             struct stat& info) {
    int fd = -1;
    if (const int error =
            os_open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0, fd)) {
        fail(action, path, error);
    }
    if (const int error = os_fstat(fd, info)) {
        os_close(fd);
        fail(action, path, error);
    }
    if (!S_ISREG(info.st_mode)) {
        os_close(fd);
        refuse(action, path, EINVAL, FileSystemError::not_a_regular_file_reason());
    }
    const auto size = static_cast<std::uint64_t>(info.st_size);
    if (size > FileSystem::MAX_READ_SIZE) {
        os_close(fd);
        refuse(action, path, EFBIG,
               FileSystemError::too_large_reason(size, FileSystem::MAX_READ_SIZE));
    }
    return fd;
}

// Writes every byte to an open file, repeating short writes; 0 or the error number.
int write_all(int fd, const std::uint8_t* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        std::size_t written = 0;
        if (const int error = os_write(fd, data + done, size - done, written)) {
            return error;
        }
        if (written == 0) {
            return EIO;
        }
        done += written;
    }
    return 0;
}

// Copies the rest of one open file into another, a chunk at a time; 0 or the error number.
int copy_contents(int from_fd, int to_fd) {
    std::vector<std::uint8_t> chunk(1 << 20);
    for (;;) {
        std::size_t got = 0;
        if (const int error = os_read(from_fd, chunk.data(), chunk.size(), got)) {
            return error;
        }
        if (got == 0) {
            return 0;
        }
        if (const int error = write_all(to_fd, chunk.data(), got)) {
            return error;
        }
    }
}

} // namespace

FileSystem::Bytes PosixFileSystem::read_file(const Path& path) {
    struct stat info {};
    const int fd = open_regular_for_reading(path, FileSystemError::COULD_NOT_READ, info);
    Bytes bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size) + 1);
    constexpr std::size_t chunk = 1 << 16;
    for (;;) {
        const std::size_t used = bytes.size();
        // A file that grows while it is read is held to the same limit.
        if (used > MAX_READ_SIZE) {
            os_close(fd);
            refuse(FileSystemError::COULD_NOT_READ, path, EFBIG,
                   FileSystemError::too_large_reason(used, MAX_READ_SIZE));
        }
        bytes.resize(used + chunk);
        std::size_t got = 0;
        if (const int error = os_read(fd, bytes.data() + used, chunk, got)) {
            os_close(fd);
            fail(FileSystemError::COULD_NOT_READ, path, error);
        }
        bytes.resize(used + got);
        if (got == 0) {
            break;
        }
    }
    if (const int error = os_close(fd)) {
        fail(FileSystemError::COULD_NOT_READ, path, error);
    }
    return bytes;
}

void PosixFileSystem::write_new_file_durably(const Path& path, const Bytes& bytes,
                                             std::filesystem::perms permissions) {
    const bool exact = permissions != std::filesystem::perms::unknown;
    const mode_t mode = exact ? static_cast<mode_t>(permissions) & 07777 : 0666;
    int fd = -1;
    if (const int error =
            os_open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode, fd)) {
        // Nothing was created (an existing file is someone else's).
        fail(FileSystemError::COULD_NOT_WRITE, path, error);
    }
    const auto give_up = [&](const char* action, int error) {
        os_close(fd);
        os_unlink(path.c_str());
        fail(action, path, error);
    };
    // The creation mask must not narrow the bits of the file this one replaces.
    if (exact) {
        if (const int error = os_fchmod(fd, mode);
            error != 0 && !cannot_keep_bits_or_owner(error)) {
            give_up(FileSystemError::COULD_NOT_WRITE, error);
        }
    }
    if (const int error = write_all(fd, bytes.data(), bytes.size())) {
        give_up(FileSystemError::COULD_NOT_WRITE, error);
    }
    if (const int error = os_fsync(fd)) {
        give_up(FileSystemError::COULD_NOT_FLUSH, error);
    }
    if (const int error = os_close(fd)) {
        os_unlink(path.c_str());
        fail(FileSystemError::COULD_NOT_WRITE, path, error);
    }
}

void PosixFileSystem::copy_file_durably(const Path& from, const Path& to) {
    struct stat info {};
    const int from_fd = open_regular_for_reading(from, FileSystemError::COULD_NOT_COPY, info);
    const mode_t mode = info.st_mode & 07777;
    int to_fd = -1;
    if (const int error =
            os_open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode, to_fd)) {
        os_close(from_fd);
        fail(FileSystemError::COULD_NOT_COPY, to, error);
    }
    const auto give_up = [&](const char* action, int error) {
        os_close(from_fd);
        os_close(to_fd);
        os_unlink(to.c_str());
        fail(action, to, error);
    };
    if (const int error = os_fchmod(to_fd, mode); error != 0 && !cannot_keep_bits_or_owner(error)) {
        give_up(FileSystemError::COULD_NOT_COPY, error);
    }
    // A clone costs nothing and is still a file of its own: a later write to either file
    // leaves the other as it was. Where cloning is impossible, every byte is copied.
    if (os_clone(from_fd, to_fd) != 0) {
        if (const int error = copy_contents(from_fd, to_fd)) {
            give_up(FileSystemError::COULD_NOT_COPY, error);
        }
    }
    if (const int error = os_fsync(to_fd)) {
        give_up(FileSystemError::COULD_NOT_FLUSH, error);
    }
    os_close(from_fd);
    if (const int error = os_close(to_fd)) {
        os_unlink(to.c_str());
        fail(FileSystemError::COULD_NOT_COPY, to, error);
    }
}

void PosixFileSystem::flush_file(const Path& path) {
    struct stat info {};
    const int fd = open_regular_for_reading(path, FileSystemError::COULD_NOT_FLUSH, info);
    const int error = os_fsync(fd);
    const int close_error = os_close(fd);
    if (error != 0 || close_error != 0) {
        fail(FileSystemError::COULD_NOT_FLUSH, path, error != 0 ? error : close_error);
    }
}
