#pragma once

#include <filesystem>
#include <string>

namespace PosixPlatform {

// A path that resolves to nothing is no file and no directory: it is missing (ENOENT, ENOTDIR),
// or it is a link that leads back to itself (ELOOP), which no later call can follow either.
bool names_nothing(int error);

// The file system keeps no permission bits or owners (FAT or exFAT through FUSE: ENOSYS), or
// not the ones asked for (EOPNOTSUPP, EPERM). The file then has what that file system gives
// every file, and the write goes on.
bool cannot_keep_bits_or_owner(int error);

// Throws the FileSystemError of action on path, with the system's error number.
[[noreturn]] void fail(const char* action, const std::filesystem::path& path, int error);

// Throws the FileSystemError of action on path, with the error number and a reason of the
// program's own.
[[noreturn]] void refuse(const char* action, const std::filesystem::path& path, int error,
                         const std::string& reason);

} // namespace PosixPlatform
