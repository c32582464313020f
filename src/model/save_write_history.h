#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "model/file_system.h"
#include "model/save_comparison.h"

class SaveData;

// A game still running in the emulator keeps its own values in memory, and its next save puts
// them back over what this tool wrote. This unit finds such a save by comparing three saves
// (model/save_comparison.h): the one a write replaced, the one it wrote, and the one on disk now.
// What the backups beside a save file say of the save as it is now. Everything is read through
// FileSystem::current(); backups that cannot be read or are no save of the game count as absent.
class SaveWriteHistory {
public:
    using Path = std::filesystem::path;
    using Bytes = std::vector<std::uint8_t>;

    // A write of this tool that a later save of the game undid in part.
    struct UndoneWrite {
        std::string mod_name;                     // the write's .mod copy, which names the write
        std::string written_at;                   // when this tool wrote it, "2026/12/14 21:03:05"
        std::vector<WrittenOperation> operations; // everything the write raised
        std::vector<UndoneValue> undone;          // the values now back, as undone_values
    };

    struct Finding {
        // The save holds the bytes of this tool's newest .mod copy: no game save came since.
        bool written_by_this_tool = false;
        // Set when the save is the game's, made no earlier than the newest .mod, and it holds
        // one or more values of that write back at or below what they were before it.
        std::optional<UndoneWrite> undone;
    };

    // The save file's bytes and modification time as they were read. The write is the newest
    // .mod; the save it replaced is the backup listed right after it, the newest first: the
    // .orig the write kept of the game's file, or, when this tool's own earlier write was
    // replaced, the .mod of that write. Throws FileSystemError when the folder cannot be listed.
    static Finding examine(const Path& save_file_abs_path, const Bytes& save_bytes,
                           FileSystem::FileTime save_modified);
};
