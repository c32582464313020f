// The kind of mount that holds a path, for the POSIX file system: the type of file system statfs
// reports for it.
#include "model/platform/posix/posix_file_system.h"

#include "model/file_system_error.h"
#include "model/platform/posix/posix_error.h"
#include "model/platform/posix/posix_os_calls.h"

#include <sys/statfs.h>

namespace {

using PosixPlatform::fail;
using PosixPlatform::os_statfs;

// Which file systems are shares of other machines (NFS, SMB and CIFS, AFS, Coda, Ceph, 9P,
// NetWare, Lustre) or run in user space (FUSE), by the magic number statfs gives.
FileSystem::Mount mount_of_type(unsigned long type) {
    constexpr unsigned long NETWORK_TYPES[] = {
        0x6969,     0x517B,     0xFF534D42, 0xFE534D42, 0x5346414F, 0x6B414653,
        0x73757245, 0x00C36400, 0x01021997, 0x564C,     0x0BD00BD0,
    };
    constexpr unsigned long FUSE_TYPE = 0x65735546;
    if (type == FUSE_TYPE) {
        return FileSystem::Mount::user_space;
    }
    for (const unsigned long network : NETWORK_TYPES) {
        if (type == network) {
            return FileSystem::Mount::network;
        }
    }
    return FileSystem::Mount::local;
}

} // namespace

FileSystem::Mount PosixFileSystem::mount_kind(const Path& path) {
    struct statfs info {};
    if (const int error = os_statfs(path.c_str(), info)) {
        fail(FileSystemError::COULD_NOT_EXAMINE, path, error);
    }
    // The magic numbers fit 32 bits; the field's width and sign differ between architectures.
    return mount_of_type(static_cast<unsigned long>(info.f_type) & 0xFFFFFFFFul);
}
