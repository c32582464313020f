#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class FileSystem;

// The backups of one save file as this tool names them beside it (BackupNames):
// progress.<date>.<time>.orig (the game's own file, kept before a write) and
// progress.<date>.<time>.mod (a copy of what this tool wrote), with _N before the ending when the
// usual name was taken. Each is read to show its main values; one that is not a save of the game,
// or cannot be read, is listed with the reason it cannot be restored. Everything goes through
// FileSystem::current(); a failure to list the folder is thrown as FileSystemError.
class SaveBackups {
public:
    using Path = std::filesystem::path;
    using Bytes = std::vector<std::uint8_t>;

    enum class Kind { GameOriginal, WrittenByThisApp };

    // What a save shows of itself in the list and in the slot table.
    struct Values {
        std::uint32_t heart_quarters = 0;
        std::uint32_t arrows = 0;
        std::uint32_t rupees = 0;
        std::uint32_t max_heart_quarters = 0;
    };

    struct Backup {
        std::string name;
        Path path; // where it lies
        Kind kind = Kind::GameOriginal;
        std::string date_and_time;    // from the name: "2026/12/14 21:03:05"
        std::optional<Values> values; // set when it is a save of the game
        std::string problem;          // why it cannot be restored; empty when it can

        bool restorable() const { return values.has_value(); }
    };

    // The backups beside the save file (beside the file it leads to, when it is a link, named
    // by that file's stem), the newest first; at the same second this tool's copy comes before
    // the game's original. A save file that is gone still has its backups listed.
    static std::vector<Backup> list(const Path& save_file_abs_path);
    // The same backups in the same order, named and dated only: nothing is read, so values and
    // problem are empty.
    static std::vector<Backup> list_unread(const Path& save_file_abs_path);
    // Reads one listed backup through the given file system: sets its values, or the reason it
    // cannot be restored. Failures are kept in problem, never thrown.
    static void read(FileSystem& file_system, Backup& backup);

    // True when a backup name lies beside the save file, by the names alone (nothing is read);
    // the save file need not exist.
    static bool any_beside(const Path& save_file_abs_path);

    // The values of bytes that are a save of the game; otherwise nothing, with the reason.
    static std::optional<Values> values_of(const Bytes& bytes, std::string* problem = nullptr);
};
