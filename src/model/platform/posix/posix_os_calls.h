#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/types.h>
#include <vector>

namespace PosixPlatform {

// The platform calls of PosixFileSystem, each through the PosixCalls table (posix_calls.h). Each
// returns 0 on success or the system's error number; an interrupted open, read, write or fsync
// is repeated.
int os_open(const char* path, int flags, mode_t mode, int& fd);
// Not repeated on EINTR: the descriptor is released either way.
int os_close(int fd);
int os_read(int fd, std::uint8_t* buffer, std::size_t size, std::size_t& got);
int os_write(int fd, const std::uint8_t* buffer, std::size_t size, std::size_t& written);
int os_fsync(int fd);
int os_fchmod(int fd, mode_t mode);
int os_fstat(int fd, struct stat& info);
int os_stat(const char* path, struct stat& info);
int os_statfs(const char* path, struct statfs& info);
int os_lstat(const char* path, struct stat& info);
int os_chown(const char* path, uid_t user, gid_t group);
// Makes the new file share the source's data (a reflink); fails where the file system cannot.
int os_clone(int from_fd, int to_fd);
// Where both names were already links to one file, the old name goes as well.
int os_rename(const char* from, const char* to);
int os_mkdir(const char* path, mode_t mode);
int os_unlink(const char* path);
// Sets the modification time and leaves the access time as it is.
int os_set_modification_time(const char* path, std::int64_t seconds, std::int64_t nanoseconds);
// A file system that cannot flush a directory counts as success.
int os_flush_directory(const char* path);
// Appends the directory's entries, without "." and "..", to names.
int os_list_directory(const char* path, std::vector<std::string>& names);

// The type bits of what the path names (links followed), or 0 when it names nothing; any other
// failure is thrown as a FileSystemError.
mode_t type_of(const std::filesystem::path& path);

} // namespace PosixPlatform
