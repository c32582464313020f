#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controller/open_save.h"

// A top-up without the window: the restores and refills the command line names, made on one
// slot's save, then either shown (what would change) or written with the same store, backups,
// pruning and fingerprint check as the window's write. Plain file work on the calling thread; it
// needs no display. Everything it says is in the window's words, with paths and names shown
// through printable().
namespace TopUp {

using Path = std::filesystem::path;

// One restore or refill, as the window applies it: its request id
// (shared/game_specific_constants.h) and the quantity of a refill (0 for the others), already
// within the kind's limits.
using Kind = OpenSave::AppliedRequest;

// What the command line asks for.
struct Request {
    std::optional<std::string> folder; // nothing: the remembered save-slot folder
    std::string slot = NEWEST;         // a slot's folder name, or NEWEST
    bool write = false;
    std::vector<Kind> kinds; // in the order given, at least one
    bool operator==(const Request&) const = default;

    static inline const std::string NEWEST = "newest";
};

// What the command says and how it ends.
struct Outcome {
    enum class Status { done, failed };
    Status status = Status::done;
    std::vector<std::string> lines; // each one line or more, in order
};

// The slot's save read and changed, not written yet.
struct Prepared {
    Path save_file;
    std::string slot_name; // as shown
    OpenSave::LoadedSave save;
};

// Finds the folder and the slot, reads the save and makes the changes on it. Either the prepared
// save, or the outcome when there is nothing more to do: a failure (no folder, no such slot, a slot
// without a save, a save that cannot be read), nothing to change, or, without write, the changes
// that would be made. now: the wall clock in seconds since the epoch, for the warning that the
// game saved a moment ago (added to the outcome's or the write's lines).
struct Read {
    std::unique_ptr<Prepared> prepared; // set when there is something to write
    Outcome outcome;                    // what was said so far, and the end when not prepared
};
Read read(const Request& request, double now);

// Writes a prepared save; its lines follow those of read. The game saving the slot after it was
// read stops the write: nothing is written and it is said, since a game that saves is running.
Outcome write(const Prepared& prepared, Outcome said);

// Both steps, as the command runs them.
Outcome run(const Request& request, double now);

} // namespace TopUp
