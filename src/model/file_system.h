#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The narrow seam through which the store and the controller touch the file system. The
// production form (RealFileSystem) calls the operating system; tests install a form that makes
// any single step fail. Every failure is thrown as a FileSystemError naming the step, the path
// and the reason.
class FileSystem {
public:
    using Path = std::filesystem::path;
    using Bytes = std::vector<std::uint8_t>;

    // A modification time exactly as the file system keeps it.
    struct FileTime {
        std::int64_t seconds = 0;
        std::int64_t nanoseconds = 0;
        double as_seconds() const { return double(seconds) + double(nanoseconds) / 1e9; }
    };

    virtual ~FileSystem() = default;

    virtual Bytes read_file(const Path& path) = 0;
    // Writes a new file (failing if it exists) with every byte, flushed to disk, with the
    // given permission bits exactly; perms::unknown gives a new file's usual bits (the process's
    // file creation mask applies). Used for temporary files only. A failure leaves no file.
    virtual void write_new_file_durably(const Path& path, const Bytes& bytes,
                                        std::filesystem::perms permissions) = 0;
    // Replaces the target in one step; both lie in the same directory. Afterwards the old name
    // is gone, even when both names already were links to one file.
    virtual void rename(const Path& from, const Path& to) = 0;
    // A second name for an existing file (same inode); a symbolic link is followed.
    virtual void hard_link(const Path& existing, const Path& new_name) = 0;
    virtual void remove(const Path& path) = 0;
    // Flushes a directory's entries to disk (a no-op where the file system cannot).
    virtual void flush_directory(const Path& directory) = 0;
    // Entry names in the order the file system gives them.
    virtual std::vector<std::string> list_directory(const Path& directory) = 0;
    // False for a missing path or a link loop; other failures to examine the path are errors.
    virtual bool is_regular_file(const Path& path) = 0;
    virtual bool is_directory(const Path& path) = 0;
    virtual FileTime modification_time(const Path& path) = 0;
    virtual void set_modification_time(const Path& path, const FileTime& time) = 0;
    virtual std::filesystem::perms permissions(const Path& path) = 0;

    // The form in use; the real file system unless a test installed another.
    static FileSystem& current();
    // Installs a form for the life of the returned guard (tests only).
    class Override {
    public:
        explicit Override(FileSystem& replacement);
        ~Override();
        Override(const Override&) = delete;
        Override& operator=(const Override&) = delete;

    private:
        FileSystem* m_previous;
    };
};
