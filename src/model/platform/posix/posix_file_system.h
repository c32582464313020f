#pragma once

#include "model/file_system.h"

// The file system of POSIX systems. Each call goes through the PosixCalls table
// (platform/posix/posix_calls.h), where a test can make it fail, and interrupted calls are
// repeated. Every other failure is thrown as a FileSystemError.
//
// Its calls are defined by what they deal with: a file's contents (posix_file_contents.cpp), the
// entries of a directory (posix_directory_entries.cpp), a path's type, times, permissions, owner
// and link (posix_file_status.cpp) and the kind of mount (posix_mount_kind.cpp). Beside them: the
// system's call table (posix_calls.h), the calls as they use them (posix_os_calls.h) and how a
// failure is told and thrown (posix_error.h).
class PosixFileSystem : public FileSystem {
public:
    Bytes read_file(const Path& path) override;
    void write_new_file_durably(const Path& path, const Bytes& bytes,
                                std::filesystem::perms permissions) override;
    void rename(const Path& from, const Path& to) override;
    void replace(const Path& from, const Path& to, const AttemptCheck& still_unchanged) override;
    void copy_file_durably(const Path& from, const Path& to) override;
    void flush_file(const Path& path) override;
    void remove(const Path& path) override;
    void create_directory(const Path& path) override;
    void flush_directory(const Path& directory) override;
    std::vector<std::string> list_directory(const Path& directory) override;
    bool is_regular_file(const Path& path) override;
    bool is_directory(const Path& path) override;
    FileStatus status(const Path& path) override;
    FileTime modification_time(const Path& path) override;
    void set_modification_time(const Path& path, const FileTime& time) override;
    std::filesystem::perms permissions(const Path& path) override;
    void set_owner(const Path& path, const Owner& owner) override;
    Path resolve_links(const Path& path) override;
    Mount mount_kind(const Path& path) override;
};
