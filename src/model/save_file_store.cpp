#include "model/save_file_store.h"

#include "model/file_system_error.h"
#include "model/file_system_utilities.h"
#include "model/path_text.h"

#include <cctype>
#include <cerrno>
#include <chrono>
#include <regex>
#include <system_error>
#include <thread>
#include <utility>

namespace {

using Path = std::filesystem::path;
using Bytes = std::vector<std::uint8_t>;

constexpr const char* TEMPORARY_MARK = ".tmp-";
constexpr std::size_t TEMPORARY_TAIL_LENGTH = 6;

Path directory_of(const Path& file) {
    const Path directory = file.parent_path();
    return directory.empty() ? Path(".") : directory;
}

// stem.YYYYmmdd.HHMMSS.<suffix>, for any stem (no pattern made from a name of the user's).
bool is_backup_name(const std::string& name, const std::string& stem, const std::string& suffix) {
    static const std::regex stamp(R"(\d{8}\.\d{6})");
    const std::size_t stamp_length = 15;
    const std::size_t length = stem.size() + 1 + stamp_length + 1 + suffix.size();
    return name.size() == length && name.compare(0, stem.size(), stem) == 0 &&
           name[stem.size()] == '.' && name[length - suffix.size() - 1] == '.' &&
           name.compare(length - suffix.size(), suffix.size(), suffix) == 0 &&
           std::regex_match(name.substr(stem.size() + 1, stamp_length), stamp);
}

bool same_file_state(const FileSystem::FileStatus& a, const FileSystem::FileStatus& b) {
    return a.device == b.device && a.inode == b.inode && a.size == b.size &&
           a.modified == b.modified;
}

SaveFingerprint fingerprint_of(const FileSystem::FileStatus& status, std::uint64_t hash) {
    return SaveFingerprint{status.device, status.inode, status.size, status.modified, hash};
}

// True when this tool wrote the file on disk and its bytes are kept already: a .mod copy beside
// it carries its modification time, and a backup beside it (the .mod of matching time, or, when
// a later write of the same second replaced that copy and was cut short, another backup) holds
// the very same bytes. A game save that lands within a second of an old copy has the time but
// none of the bytes. A backup that cannot be read does not count: keeping one backup too many
// is the safe side.
bool is_written_by_this_tool(FileSystem& file_system, const Path& save_file,
                             const SaveFileContents& on_disk) {
    if (!FileSystemUtilities::does_save_file_match_a_mod_file(save_file)) {
        return false;
    }
    const Path directory = directory_of(save_file);
    const std::string stem = text_of_path(save_file.stem());
    for (const std::string& name : file_system.list_directory(directory)) {
        if (!is_backup_name(name, stem, "mod") && !is_backup_name(name, stem, "orig")) {
            continue;
        }
        try {
            const FileSystem::FileStatus copy = file_system.status(directory / path_of_text(name));
            if (copy.is_regular && copy.size == on_disk.bytes.size() &&
                file_system.read_file(directory / path_of_text(name)) == on_disk.bytes) {
                return true;
            }
        } catch (const FileSystemError&) {
        }
    }
    return false;
}

// Temporary files of this tool that a crash left in the directory. They are of no use to
// anyone, and removing them is worth no failure of the write.
void remove_leftover_temporaries(FileSystem& file_system, const Path& save_file) {
    const std::string save_file_name = text_of_path(save_file.filename());
    try {
        for (const std::string& name : file_system.list_directory(directory_of(save_file))) {
            if (SaveFileStore::is_own_temporary_name(name, save_file_name)) {
                file_system.remove(directory_of(save_file) / path_of_text(name));
            }
        }
    } catch (const FileSystemError&) {
    }
}

} // namespace

const std::string SaveFileStore::ORIG_PATTERN = R"(progress\.\d{8}\.\d{6}\.orig)";
const std::string SaveFileStore::MOD_PATTERN = R"(progress\.\d{8}\.\d{6}\.mod)";

SaveChangedError::SaveChangedError(std::filesystem::path path, FileSystem::FileTime modified_now)
    : std::runtime_error("the save file " + path.string() + " was written since it was opened"),
      m_path(std::move(path)), m_modified_now(modified_now) {}

SaveFileContents SaveFileStore::read_save_file(const Path& save_file_abs_path) {
    FileSystem& file_system = FileSystem::current();
    for (int attempt = 1; attempt <= READ_ATTEMPTS; ++attempt) {
        const FileSystem::FileStatus before = file_system.status(save_file_abs_path);
        Bytes bytes = file_system.read_file(save_file_abs_path);
        const std::uint64_t hash = hash_of(bytes);
        // The status comes last, after the hashing: when this read is the check before a
        // replace, only the replace itself is left between the check and the rename.
        const FileSystem::FileStatus after = file_system.status(save_file_abs_path);
        if (same_file_state(before, after) && bytes.size() == after.size) {
            const SaveFingerprint fingerprint = fingerprint_of(after, hash);
            return SaveFileContents{std::move(bytes), fingerprint};
        }
        // The game is saving: give it a moment to finish.
        std::this_thread::sleep_for(std::chrono::milliseconds(40 * attempt));
    }
    throw FileSystemError(FileSystemError::COULD_NOT_READ, save_file_abs_path,
                          std::make_error_code(std::errc::device_or_resource_busy),
                          "the file kept changing while it was read (the game may be saving)");
}

SaveWrite SaveFileStore::write_save_file(const Bytes& bytes, const Path& save_file_abs_path,
                                         const SaveFingerprint& as_opened,
                                         const OriginalKept& original_kept) {
    FileSystem& file_system = FileSystem::current();
    const Path save_file = file_system.resolve_links(save_file_abs_path);
    remove_leftover_temporaries(file_system, save_file);

    const SaveFileContents on_disk = read_save_file(save_file);
    SaveFingerprint expected = as_opened;
    if (on_disk.fingerprint != as_opened) {
        // The very bytes to be written are there already: an earlier try of this write replaced
        // the file and failed after it (flushing the folder, say). Nothing newer can be lost.
        if (on_disk.bytes != bytes) {
            throw SaveChangedError(save_file_abs_path, on_disk.fingerprint.modified);
        }
        expected = on_disk.fingerprint;
    }
    SaveWrite written;
    if (!is_written_by_this_tool(file_system, save_file, on_disk)) {
        written.orig_name = FileSystemUtilities::rename_original_save_file(save_file);
        if (original_kept) {
            original_kept(*written.orig_name);
        }
    }
    // The game may save while the copies are written, or while the replace waits for it to
    // let go of the file; then the save file is left alone.
    const auto still_as_opened = [&] {
        const SaveFileContents now = read_save_file(save_file);
        if (now.fingerprint != expected) {
            throw SaveChangedError(save_file_abs_path, now.fingerprint.modified);
        }
    };
    written.mod_name =
        FileSystemUtilities::write_bytearray_to_save_file(bytes, save_file, still_as_opened);
    written.fingerprint = fingerprint_of(file_system.status(save_file), hash_of(bytes));
    return written;
}

std::vector<std::string> SaveFileStore::delete_old_backups(const Path& save_file_abs_path,
                                                           const SaveWrite& just_made) {
    const Path directory = directory_of(FileSystem::current().resolve_links(save_file_abs_path));
    std::vector<std::string> deleted = FileSystemUtilities::delete_files_by_pattern_low_to_high(
        ORIG_PATTERN, directory, NUM_ORIG_TO_KEEP,
        just_made.orig_name ? std::vector<std::string>{*just_made.orig_name}
                            : std::vector<std::string>{});
    for (std::string& name : FileSystemUtilities::delete_files_by_pattern_low_to_high(
             MOD_PATTERN, directory, NUM_MOD_TO_KEEP, {just_made.mod_name})) {
        deleted.push_back(std::move(name));
    }
    return deleted;
}

bool SaveFileStore::is_own_temporary_name(const std::string& name,
                                          const std::string& save_file_name) {
    // "." + the target's name + ".tmp-" + six letters or digits.
    const std::size_t mark_length = std::char_traits<char>::length(TEMPORARY_MARK);
    if (name.size() < 1 + mark_length + TEMPORARY_TAIL_LENGTH || name[0] != '.') {
        return false;
    }
    const std::size_t mark_at = name.size() - TEMPORARY_TAIL_LENGTH - mark_length;
    if (name.compare(mark_at, mark_length, TEMPORARY_MARK) != 0) {
        return false;
    }
    for (std::size_t i = mark_at + mark_length; i < name.size(); ++i) {
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) {
            return false;
        }
    }
    const std::string target = name.substr(1, mark_at - 1);
    if (target == save_file_name) {
        return true;
    }
    const std::string stem = Path(save_file_name).stem().string();
    return is_backup_name(target, stem, "orig") || is_backup_name(target, stem, "mod");
}

std::uint64_t SaveFileStore::hash_of(const Bytes& bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const std::uint8_t byte : bytes) {
        hash = (hash ^ byte) * 0x100000001b3ull;
    }
    return hash;
}
