#include "model/file_system.h"

#include "model/real_file_system.h"

namespace {

// The installed replacement, or null for the real file system.
FileSystem* g_override = nullptr;

} // namespace

void FileSystem::replace(const Path& from, const Path& to, const AttemptCheck& still_unchanged) {
    if (still_unchanged) {
        still_unchanged();
    }
    rename(from, to);
}

FileSystem& FileSystem::current() {
    if (g_override != nullptr) {
        return *g_override;
    }
    static RealFileSystem real;
    return real;
}

FileSystem::Override::Override(FileSystem& replacement) : m_previous(g_override) {
    g_override = &replacement;
}

FileSystem::Override::~Override() {
    g_override = m_previous;
}
