#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class SaveData;

// The comparison of two or three saves of the game, value by value, for each restore kind: what
// an open save's changes will write, what an earlier write raised, and which of those raises a
// later save of the game undid. It gives numbers only; the controller puts them into words
// (controller/undone_changes.h).
//
// A write "raised" a value when the written save holds more than the save it replaced: hearts,
// arrows and rupees as one word each, and each item of the five lists (sword, bow and shield
// durability, materials, zonai devices) by its position in the list. Only raises count: a write
// lowers nothing but hearts above their maximum, which no one wants back. A raised value is
// "undone" when the save now holds it at or below what it was before the write; what the player
// did in play since (arrows shot, rupees spent) leaves it above that, and a field the write did
// not raise is never looked at.

// One restore or refill of a write, as the request that makes it again: the request id of the
// restore operation, and the amount a refill raised to (0 for the durability restores and the
// health refill, which need none).
struct WrittenOperation {
    std::string request_type_id;
    std::int64_t quantity = 0;
    bool operator==(const WrittenOperation&) const = default;
};

// The restores and refills that turn `before` into `written`, in the order of the restore
// buttons: a raise of any sword item is the sword restore, a raise of hearts the health refill
// (to the maximum, whatever it is then), a raise of arrows the arrow refill to the written
// number, a raise of any material the materials refill to the highest written quantity.
std::vector<WrittenOperation> operations_of_write(const SaveData& before, const SaveData& written);

// One value of a restore kind that a write raised and that the save now holds back at or below
// what it was before: a single value (hearts, arrows, rupees), or the items of a list undone
// together. Numbers as the save keeps them (hearts in quarters).
struct UndoneValue {
    // The restore kind that raises the value: one of the request ids of
    // shared/game_specific_constants.h, as in WrittenOperation.
    std::string request_type_id;
    // What was written: the highest of the undone items.
    std::uint32_t written = 0;
    // What is there now: the lowest and the highest of the undone items, equal for one.
    std::uint32_t now_lowest = 0;
    std::uint32_t now_highest = 0;
    // How many were undone: 1 for a single value, 1 or more for a list.
    std::size_t items = 0;
    bool operator==(const UndoneValue&) const = default;
};

// The values that the write raised and that `now` holds at or below `before`, one for each
// restore kind that has any, in the order of the restore kinds. Empty when every raise survived.
std::vector<UndoneValue> undone_values(const SaveData& before, const SaveData& written,
                                       const SaveData& now);

// One value of a restore kind that differs between two saves: a single value (hearts, arrows,
// rupees), or the items of a list that differ, together. Numbers as the save keeps them (hearts
// in quarters).
struct ChangedValue {
    // The restore kind whose value it is: one of the request ids of
    // shared/game_specific_constants.h.
    std::string request_type_id;
    // A single value: before and after. A list: the lowest of the changed items before, and the
    // highest after.
    std::uint32_t before = 0;
    std::uint32_t after = 0;
    // How many items differ: 1 for a single value.
    std::size_t items = 0;
    bool is_list = false;
    bool operator==(const ChangedValue&) const = default;
};

// Every value that differs between `before` and `after`, one for each restore kind that has any,
// in the order of the restore kinds; empty when they hold the same values. Raised or lowered
// alike (a health refill lowers hearts above their maximum). Lists are compared item by item as
// far as both go.
std::vector<ChangedValue> changed_values(const SaveData& before, const SaveData& after);
