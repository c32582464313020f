// What PosixFileSystem changes or reads in a directory: names renamed, replaced and removed, a
// directory created, flushed and listed.
#include "model/platform/posix/posix_file_system.h"

#include "model/file_system_error.h"
#include "model/platform/posix/posix_error.h"
#include "model/platform/posix/posix_os_calls.h"

#include <cerrno>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using PosixPlatform::fail;
using PosixPlatform::os_flush_directory;
using PosixPlatform::os_list_directory;
using PosixPlatform::os_mkdir;
using PosixPlatform::os_rename;
using PosixPlatform::os_unlink;
using PosixPlatform::type_of;

} // namespace

void PosixFileSystem::rename(const Path& from, const Path& to) {
    if (const int error = os_rename(from.c_str(), to.c_str())) {
        fail(FileSystemError::COULD_NOT_RENAME, from, error);
    }
}

void PosixFileSystem::replace(const Path& from, const Path& to,
                              const AttemptCheck& still_unchanged) {
    // A POSIX rename never waits for another program, so one check is the last one.
    if (still_unchanged) {
        still_unchanged();
    }
    rename(from, to);
}

void PosixFileSystem::remove(const Path& path) {
    if (const int error = os_unlink(path.c_str())) {
        fail(FileSystemError::COULD_NOT_DELETE, path, error);
    }
}

void PosixFileSystem::create_directory(const Path& path) {
    const int error = os_mkdir(path.c_str(), 0700);
    // One made meanwhile by another start of the program is as good as a new one.
    if (error != 0 && !(error == EEXIST && type_of(path) == S_IFDIR)) {
        fail(FileSystemError::COULD_NOT_CREATE_FOLDER, path, error);
    }
}

void PosixFileSystem::flush_directory(const Path& directory) {
    if (const int error = os_flush_directory(directory.c_str())) {
        fail(FileSystemError::COULD_NOT_FLUSH, directory, error);
    }
}

std::vector<std::string> PosixFileSystem::list_directory(const Path& directory) {
    std::vector<std::string> names;
    if (const int error = os_list_directory(directory.c_str(), names)) {
        fail(FileSystemError::COULD_NOT_LIST, directory, error);
    }
    return names;
}
