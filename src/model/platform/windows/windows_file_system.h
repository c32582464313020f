#pragma once

#include "model/file_system.h"

// The file system of Windows (POSIX systems have PosixFileSystem; CMake builds one of them).
// Each call goes through the WindowsCalls table (platform/windows/windows_calls.h), where a test
// can make it fail. Calls refused while another program holds the file are repeated for about a
// second, a replace with the caller's check before every attempt. Every other failure is thrown
// as a FileSystemError.
//
// Paths are passed to the wide-character calls in their long form (std::filesystem::path is
// UTF-16 on Windows), so any name of any length works. Names handed back as text are UTF-8.
//
// The game, the emulator or a virus scanner may hold a save open without sharing it; Windows
// then refuses to open, replace or delete it ("sharing violation"). Such calls are repeated for
// about a second (HeldFileRetry) before the failure is reported, and the report says that
// another program has the file open. Only the replace can change a file the game writes, and it
// runs the caller's check before every attempt: a game that saved while it waited is seen. The
// other repeated calls read or examine a file, create a new name or delete one of this tool's
// own files.
//
// Its calls are defined by what they deal with: a file's contents (windows_file_contents.cpp),
// the entries of a directory (windows_directory_entries.cpp), a path's type, times, permissions,
// owner and link (windows_file_status.cpp) and the kind of mount that holds a path
// (windows_mount_kind.cpp). Beside them: the system's call table (windows_calls.h), the steps
// they share, opening, examining and deleting a path (windows_file_access.h), the error category
// and how a failure is thrown (windows_error.h), the handle owner (windows_handle.h), the long
// and plain forms of paths and the hidden names (windows_paths.h), the repeat of held calls
// (windows_sharing_retry.h) and the file times (windows_time.h).
class WindowsFileSystem : public FileSystem {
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
