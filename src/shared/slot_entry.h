#pragma once

#include <string>

// Who last wrote a slot's save file, as far as the slot's backups tell.
enum class SlotStatus {
    orig,       // the game
    mod,        // this program: the save matches one of its ".mod" copies
    not_found,  // the slot has no save file
    unreadable, // the slot could not be looked at; SlotEntry::problem says why
};

// The status code as text: "orig", "mod", "not_found" or "unreadable" (for traces and test
// output).
inline const char* slot_status_code(SlotStatus status) {
    switch (status) {
    case SlotStatus::orig:
        return "orig";
    case SlotStatus::mod:
        return "mod";
    case SlotStatus::not_found:
        return "not_found";
    case SlotStatus::unreadable:
        return "unreadable";
    }
    return "unknown";
}

// One row of the slot table.
struct SlotEntry {
    std::string name;               // the slot directory's own name, e.g. "slot_02"
    double modification_time = 0.0; // of its save file, seconds since the epoch; 0 if none
    SlotStatus status = SlotStatus::not_found;
    // A slot without a save file whose backups lie in it: its row still offers them, since
    // that is when a backup is needed most. (A slot with a save file always offers them.)
    bool has_backups = false;
    std::string problem = {}; // why an unreadable slot could not be looked at; empty otherwise

    // The slot has a save file to read its values from: the table shows them once read.
    bool has_save_file() const { return status == SlotStatus::orig || status == SlotStatus::mod; }

    bool operator==(const SlotEntry&) const = default;
};
