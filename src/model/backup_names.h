#pragma once

#include <optional>
#include <string>

// The names of a save file's backups beside it: stem.YYYYmmdd.HHMMSS.orig for the game's file
// kept before a write, stem.YYYYmmdd.HHMMSS.mod for a copy of what this tool wrote. A backup is
// never replaced: when its usual name is taken by other bytes (two saves of one local second, a
// clock set back, the hour repeated when daylight saving time ends), it is named
// stem.YYYYmmdd.HHMMSS_N.orig (or .mod) with N from 2 on. Writing, listing, pruning and
// recognising this tool's own write all read names through this one rule, always with the stem
// of the file the save finally is (links followed).
namespace BackupNames {

enum class Kind { original, modified };

struct Parsed {
    Kind kind = Kind::original;
    std::string stamp;   // "YYYYmmdd.HHMMSS", local time
    unsigned number = 1; // 1 for the usual name, 2 and on for a name taken before
    bool operator==(const Parsed&) const = default;
};

// The name for a stem, a time stamp ("YYYYmmdd.HHMMSS"), a number (1: no suffix) and a kind.
std::string make(const std::string& stem, const std::string& stamp, unsigned number, Kind kind);

// The parts of a backup name of this stem; nothing for any other name (another stem, anything
// before or after, a number below 2 or with a leading zero).
std::optional<Parsed> parse(const std::string& name, const std::string& stem);

// Older first: by time stamp, then by number. The time stamps' fixed widths make the text order
// the time order.
bool is_older(const Parsed& a, const Parsed& b);

} // namespace BackupNames
