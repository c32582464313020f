#pragma once

#include <cstdint>
#include <string>
#include <vector>

class SaveData;

// What one restore or refill did to a save: whether anything changed, and its report for the
// message panel.
struct RestoreOutcome {
    bool changed = false;
    std::vector<std::string> report;
};

// One restore or refill kind as the controller carries it out: its request id and what it does
// to a save. Every one raises values to at least a target, so applying it again to a newer save
// never conflicts.
struct RestoreOperation {
    const std::string& request_id;
    // Throws ValueError for a quantity out of range, and then changes nothing.
    RestoreOutcome (*apply)(SaveData& save, std::int64_t quantity);
};

// The row of the request id, or nullptr for an id that names no restore or refill.
const RestoreOperation* find_restore_operation(const std::string& request_type_id);
