#pragma once

#include <string>

// One row of the slot table.
struct SlotEntry {
    std::string name;                 // the slot directory's own name, e.g. "slot_02"
    double modification_time = 0.0;   // of its save file, seconds since the epoch; 0 if none
    std::string status;               // "orig", "mod" or "not_found"

    bool operator==(const SlotEntry&) const = default;
};
