#include "model/save_comparison.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "model/save_data.h"
#include "shared/game_specific_constants.h"
#include "shared/restore_kind_list.h"

namespace {

using Words = std::vector<std::uint32_t>;

// How the value of each restore kind is read from a save. Whether a kind is a refill to a
// quantity comes from the restore kinds themselves.
struct ValueRow {
    const std::string& request_id;
    Words (*read)(const SaveData&);
    bool is_list; // hearts, arrows and rupees are one word each
};

constexpr ValueRow VALUE_ROWS[] = {
    {SWORD_DURABILITY, [](const SaveData& save) { return save.get_sword_durability_values(); },
     true},
    {BOW_DURABILITY, [](const SaveData& save) { return save.get_bow_durability_values(); }, true},
    {SHIELD_DURABILITY, [](const SaveData& save) { return save.get_shield_durability_values(); },
     true},
    {HEALTH_REFILL, [](const SaveData& save) { return Words{save.get_heart_value()}; }, false},
    {ARROW_REFILL, [](const SaveData& save) { return Words{save.get_arrow_value()}; }, false},
    {RUPEE_REFILL, [](const SaveData& save) { return Words{save.get_rupee_value()}; }, false},
    {MATERIALS_REFILL, [](const SaveData& save) { return save.get_materials_quantities(); }, true},
    {Z_DEVICE_REFILL, [](const SaveData& save) { return save.get_z_device_quantities(); }, true},
};
static_assert(follows_restore_kind_list(VALUE_ROWS),
              "one value for each restore kind, in the order of the restore kinds");

// Positions of the items the write raised. Lists are compared item by item as far as both go.
std::vector<std::size_t> raised_positions(const Words& before, const Words& written) {
    std::vector<std::size_t> raised;
    for (std::size_t i = 0; i < std::min(before.size(), written.size()); ++i) {
        if (written[i] > before[i]) {
            raised.push_back(i);
        }
    }
    return raised;
}

} // namespace

std::vector<WrittenOperation> operations_of_write(const SaveData& before, const SaveData& written) {
    std::vector<WrittenOperation> operations;
    for (std::size_t kind = 0; kind < std::size(VALUE_ROWS); ++kind) {
        const ValueRow& row = VALUE_ROWS[kind];
        const Words written_words = row.read(written);
        const std::vector<std::size_t> raised = raised_positions(row.read(before), written_words);
        if (raised.empty()) {
            continue;
        }
        std::int64_t quantity = 0;
        if (RESTORE_KIND_LIST[kind].takes_quantity()) {
            // One refill raises every item below its quantity to it, so every raised item holds
            // that quantity; of several refills of one kind, the highest.
            for (const std::size_t i : raised) {
                quantity = std::max<std::int64_t>(quantity, written_words[i]);
            }
        }
        operations.push_back(WrittenOperation{row.request_id, quantity});
    }
    return operations;
}

std::vector<UndoneValue> undone_values(const SaveData& before, const SaveData& written,
                                       const SaveData& now) {
    std::vector<UndoneValue> values;
    for (const ValueRow& row : VALUE_ROWS) {
        const Words before_words = row.read(before);
        const Words written_words = row.read(written);
        const Words now_words = row.read(now);
        UndoneValue value{row.request_id};
        for (const std::size_t i : raised_positions(before_words, written_words)) {
            if (i >= now_words.size() || now_words[i] > before_words[i]) {
                continue;
            }
            value.now_lowest =
                value.items == 0 ? now_words[i] : std::min(value.now_lowest, now_words[i]);
            value.now_highest = std::max(value.now_highest, now_words[i]);
            value.written = std::max(value.written, written_words[i]);
            ++value.items;
        }
        if (value.items > 0) {
            values.push_back(std::move(value));
        }
    }
    return values;
}

std::vector<ChangedValue> changed_values(const SaveData& before, const SaveData& after) {
    std::vector<ChangedValue> values;
    for (const ValueRow& row : VALUE_ROWS) {
        const Words before_words = row.read(before);
        const Words after_words = row.read(after);
        ChangedValue value{row.request_id};
        value.is_list = row.is_list;
        for (std::size_t i = 0; i < std::min(before_words.size(), after_words.size()); ++i) {
            if (before_words[i] == after_words[i]) {
                continue;
            }
            value.before =
                value.items == 0 ? before_words[i] : std::min(value.before, before_words[i]);
            value.after = std::max(value.after, after_words[i]);
            ++value.items;
        }
        if (value.items > 0) {
            values.push_back(std::move(value));
        }
    }
    return values;
}
