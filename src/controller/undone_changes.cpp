#include "controller/undone_changes.h"

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "controller/message_text.h"
#include "controller/value_format.h"
#include "shared/game_specific_constants.h"
#include "shared/restore_kind_list.h"

namespace {

// How the value of each restore kind is named and shown, and what its restore or refill does.
struct WordingRow {
    const std::string& request_id;
    const char* name;
    bool as_quarters;
    const char* operation; // a refill's quantity follows it
    // What an open save's changes will write: %1 and %2 are the value before and after, or, for a
    // list, how many items change and the highest they change to.
    const char* change;
};

constexpr WordingRow WORDING_ROWS[] = {
    {SWORD_DURABILITY, "sword durability", false, "restore the durability of all swords",
     "swords: %1 restored"},
    {BOW_DURABILITY, "bow durability", false, "restore the durability of all bows",
     "bows: %1 restored"},
    {SHIELD_DURABILITY, "shield durability", false, "restore the durability of all shields",
     "shields: %1 restored"},
    {HEALTH_REFILL, "hearts", true, "refill hearts to the maximum", "hearts %1 → %2"},
    {ARROW_REFILL, "arrows", false, "raise arrows to", "arrows %1 → %2"},
    {RUPEE_REFILL, "rupees", false, "raise rupees to", "rupees %1 → %2"},
    {MATERIALS_REFILL, "materials", false, "raise all materials to", "materials: %1 raised to %2"},
    {Z_DEVICE_REFILL, "zonai devices", false, "raise all zonai devices to",
     "zonai devices: %1 raised to %2"},
};
static_assert(follows_restore_kind_list(WORDING_ROWS),
              "words for each restore kind, in the order of the restore kinds");

// The position of the restore kind of this request id, or the number of kinds for none.
std::size_t kind_of(const std::string& request_type_id) {
    std::size_t kind = 0;
    while (kind < std::size(WORDING_ROWS) && WORDING_ROWS[kind].request_id != request_type_id) {
        ++kind;
    }
    return kind;
}

} // namespace

std::string describe_operation(const WrittenOperation& operation) {
    const std::size_t kind = kind_of(operation.request_type_id);
    if (kind == std::size(WORDING_ROWS)) {
        return operation.request_type_id;
    }
    const std::string words = WORDING_ROWS[kind].operation;
    return RESTORE_KIND_LIST[kind].takes_quantity()
               ? words + " " + std::to_string(operation.quantity)
               : words;
}

std::string describe_undone_value(const UndoneValue& value) {
    const std::size_t kind = kind_of(value.request_type_id);
    const bool known = kind < std::size(WORDING_ROWS);
    const bool as_quarters = known && WORDING_ROWS[kind].as_quarters;
    const auto shown = [as_quarters](std::uint32_t number) {
        return as_quarters ? format_quarter_value(number) : std::to_string(number);
    };
    std::string now = shown(value.now_lowest);
    if (value.now_highest != value.now_lowest) {
        now += " to " + shown(value.now_highest);
    }
    std::string text = (known ? std::string(WORDING_ROWS[kind].name) : value.request_type_id) +
                       " " + shown(value.written) + " written, " + now + " now";
    if (value.items > 1) {
        text += " (" + std::to_string(value.items) + " items)";
    }
    return text;
}

std::string describe_change(const ChangedValue& value) {
    const std::size_t kind = kind_of(value.request_type_id);
    if (kind == std::size(WORDING_ROWS)) {
        return value.request_type_id;
    }
    const WordingRow& row = WORDING_ROWS[kind];
    const auto shown = [&row](std::uint32_t number) {
        return row.as_quarters ? format_quarter_value(number) : std::to_string(number);
    };
    if (value.is_list) {
        return fill(row.change, {std::to_string(value.items), shown(value.after)});
    }
    return fill(row.change, {shown(value.before), shown(value.after)});
}
