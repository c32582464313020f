#include "model/save_file_store.h"

#include "model/atomic_write.h"
#include "model/backup_files.h"
#include "model/backup_names.h"
#include "model/file_system_error.h"
#include "model/path_text.h"
#include "model/save_slot_layout.h"
#include "shared/text_places.h"
#include "shared/translation.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

namespace {

using Path = std::filesystem::path;
using Bytes = std::vector<std::uint8_t>;

Path directory_of(const Path& file) {
    const Path directory = file.parent_path();
    return directory.empty() ? Path(".") : directory;
}

bool is_backup_name(const std::string& name, const std::string& stem) {
    return BackupNames::parse(name, stem).has_value();
}

bool same_file_state(const FileSystem::FileStatus& a, const FileSystem::FileStatus& b) {
    return a.device == b.device && a.inode == b.inode && a.size == b.size &&
           a.modified == b.modified;
}

SaveFingerprint fingerprint_of(const FileSystem::FileStatus& status, std::uint64_t hash) {
    return SaveFingerprint{status.device, status.inode, status.size, status.modified, hash};
}

// What a read makes of a save that its first look does not find.
enum class MissingSave { Fails, IsNothing };

// Reads the whole save with its fingerprint; see SaveFileStore::read_save_file. Nothing comes
// back only for a missing save that is nothing.
std::optional<SaveFileContents> read_save(const Path& save_file_abs_path, MissingSave missing) {
    FileSystem& file_system = FileSystem::current();
    for (int attempt = 1; attempt <= SaveFileStore::READ_ATTEMPTS; ++attempt) {
        FileSystem::FileStatus before;
        try {
            before = file_system.status(save_file_abs_path);
        } catch (const FileSystemError& error) {
            if (attempt == 1 && missing == MissingSave::IsNothing &&
                error.code() == std::errc::no_such_file_or_directory) {
                return std::nullopt;
            }
            throw;
        }
        Bytes bytes = file_system.read_file(save_file_abs_path);
        const std::uint64_t hash = SaveFileStore::hash_of(bytes);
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
                          translate("SaveFileStore", "the file kept changing while it was read "
                                                     "(the game may be saving)"));
}

// The .mod copy of this tool's beside the file on disk that holds its very same bytes (this tool
// wrote it, and it is kept already), or nothing. Only the bytes tell: a modification time read back
// from FAT is rounded to 2 s and shifted by an hour after a change of daylight saving time, and
// a game save may land within a second of an old copy. A copy that cannot be read does not
// count: keeping one backup too many is the safe side.
std::optional<std::string> copy_holding_the_save(FileSystem& file_system, const Path& save_file,
                                                 const SaveFileContents& on_disk) {
    const Path directory = directory_of(save_file);
    const std::string stem = text_of_path(save_file.stem());
    for (const std::string& name : file_system.list_directory(directory)) {
        const std::optional<BackupNames::Parsed> parsed = BackupNames::parse(name, stem);
        if (!parsed || parsed->kind != BackupNames::Kind::modified) {
            continue;
        }
        try {
            const FileSystem::FileStatus copy = file_system.status(directory / path_of_text(name));
            if (copy.is_regular && copy.size == on_disk.bytes.size() &&
                file_system.read_file(directory / path_of_text(name)) == on_disk.bytes) {
                return name;
            }
        } catch (const FileSystemError&) {
        }
    }
    return std::nullopt;
}

// Deletes the backups of one kind beyond the newest `keep`, never a spared one (which counts
// among those kept); returns the deleted names, oldest first.
std::vector<std::string> prune_kind(FileSystem& file_system, const Path& directory,
                                    const std::string& stem, BackupNames::Kind kind,
                                    std::size_t keep, const std::vector<std::string>& spared) {
    struct Found {
        std::string name;
        BackupNames::Parsed parsed;
    };
    std::vector<Found> found;
    for (std::string& name : file_system.list_directory(directory)) {
        const std::optional<BackupNames::Parsed> parsed = BackupNames::parse(name, stem);
        if (parsed && parsed->kind == kind) {
            found.push_back(Found{std::move(name), *parsed});
        }
    }
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return BackupNames::is_older(b.parsed, a.parsed); // newest first
    });
    const auto is_spared = [&spared](const std::string& name) {
        return std::find(spared.begin(), spared.end(), name) != spared.end();
    };
    const auto spared_count = static_cast<std::size_t>(std::count_if(
        found.begin(), found.end(), [&](const Found& each) { return is_spared(each.name); }));
    std::size_t others_to_keep = keep > spared_count ? keep - spared_count : 0;
    std::vector<std::string> deleted;
    for (const Found& each : found) {
        if (is_spared(each.name)) {
            continue;
        }
        if (others_to_keep > 0) {
            --others_to_keep;
            continue;
        }
        deleted.push_back(each.name);
    }
    std::reverse(deleted.begin(), deleted.end());
    for (const std::string& name : deleted) {
        file_system.remove(directory / path_of_text(name));
    }
    return deleted;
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

const std::string SaveFileStore::ORIG_PATTERN =
    SaveSlotLayout::save_file_stem() + R"(\.\d{8}\.\d{6}(_([2-9]|[1-9]\d{1,5}))?\.orig)";
const std::string SaveFileStore::MOD_PATTERN =
    SaveSlotLayout::save_file_stem() + R"(\.\d{8}\.\d{6}(_([2-9]|[1-9]\d{1,5}))?\.mod)";

SaveChangedError::SaveChangedError(std::filesystem::path path, FileSystem::FileTime modified_now)
    : std::runtime_error(
          fill(translate("SaveFileStore", "the save file %1 was written since it was opened"),
               {path.string()})),
      m_path(std::move(path)), m_modified_now(modified_now) {}

SaveFileContents SaveFileStore::read_save_file(const Path& save_file_abs_path) {
    return *read_save(save_file_abs_path, MissingSave::Fails);
}

std::optional<SaveFileContents>
SaveFileStore::read_save_file_if_present(const Path& save_file_abs_path) {
    return read_save(save_file_abs_path, MissingSave::IsNothing);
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
    // Refused before any backup is made: a write that cannot finish leaves nothing behind.
    FileSystemUtilities::refuse_read_only_file(save_file);
    SaveWrite written;
    written.replaced_save_kept_in = copy_holding_the_save(file_system, save_file, on_disk);
    if (!written.replaced_save_kept_in) {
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

SaveWrite SaveFileStore::create_save_file(const Bytes& bytes, const Path& save_file_abs_path) {
    FileSystem& file_system = FileSystem::current();
    const Path save_file = FileSystemUtilities::resolve_save_file(save_file_abs_path);
    remove_leftover_temporaries(file_system, save_file);
    // A save that appeared meanwhile (the game, most likely) is never replaced.
    const auto still_missing = [&] {
        if (file_system.is_regular_file(save_file)) {
            throw SaveChangedError(save_file_abs_path, file_system.modification_time(save_file));
        }
    };
    still_missing();
    SaveWrite written;
    written.mod_name =
        FileSystemUtilities::write_bytearray_to_save_file(bytes, save_file, still_missing);
    written.fingerprint = fingerprint_of(file_system.status(save_file), hash_of(bytes));
    return written;
}

std::vector<std::string> SaveFileStore::delete_old_backups(const Path& save_file_abs_path,
                                                           const SaveWrite& just_made) {
    FileSystem& file_system = FileSystem::current();
    const Path save_file = FileSystemUtilities::resolve_save_file(save_file_abs_path);
    const Path directory = directory_of(save_file);
    const std::string stem = text_of_path(save_file.stem());
    std::vector<std::string> deleted =
        prune_kind(file_system, directory, stem, BackupNames::Kind::original, NUM_ORIG_TO_KEEP,
                   just_made.orig_name ? std::vector<std::string>{*just_made.orig_name}
                                       : std::vector<std::string>{});
    std::vector<std::string> spared_copies = {just_made.mod_name};
    if (just_made.replaced_save_kept_in) {
        spared_copies.push_back(*just_made.replaced_save_kept_in);
    }
    for (std::string& name : prune_kind(file_system, directory, stem, BackupNames::Kind::modified,
                                        NUM_MOD_TO_KEEP, spared_copies)) {
        deleted.push_back(std::move(name));
    }
    return deleted;
}

bool SaveFileStore::is_own_temporary_name(const std::string& name,
                                          const std::string& save_file_name) {
    const std::optional<std::string> target = AtomicWrite::target_of_temporary_name(name);
    if (!target) {
        return false;
    }
    if (*target == save_file_name) {
        return true;
    }
    return is_backup_name(*target, text_of_path(path_of_text(save_file_name).stem()));
}

std::uint64_t SaveFileStore::hash_of(const Bytes& bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const std::uint8_t byte : bytes) {
        hash = (hash ^ byte) * 0x100000001b3ull;
    }
    return hash;
}
