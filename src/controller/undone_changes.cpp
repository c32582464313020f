#include "controller/undone_changes.h"

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "controller/value_format.h"
#include "shared/game_specific_constants.h"
#include "shared/restore_kind_list.h"
#include "shared/text_places.h"
#include "shared/translation.h"

namespace {

// How the value of each restore kind is named and shown, and what its restore or refill does.
// The texts are marked for the catalogues and translated where they are shown.
struct WordingRow {
    const std::string& request_id;
    const char* name;
    bool as_quarters;
    const char* operation; // %1, where there is one, is a refill's quantity
    // What an open save's changes will write: %1 and %2 are the value before and after, or, for a
    // list, how many items change and the highest they change to.
    const char* change;
};

constexpr WordingRow WORDING_ROWS[] = {
    {SWORD_DURABILITY, TRANSLATABLE("UndoneChanges", "sword durability"), false,
     TRANSLATABLE("UndoneChanges", "restore the durability of all swords"),
     TRANSLATABLE("UndoneChanges", "swords: %1 restored")},
    {BOW_DURABILITY, TRANSLATABLE("UndoneChanges", "bow durability"), false,
     TRANSLATABLE("UndoneChanges", "restore the durability of all bows"),
     TRANSLATABLE("UndoneChanges", "bows: %1 restored")},
    {SHIELD_DURABILITY, TRANSLATABLE("UndoneChanges", "shield durability"), false,
     TRANSLATABLE("UndoneChanges", "restore the durability of all shields"),
     TRANSLATABLE("UndoneChanges", "shields: %1 restored")},
    {HEALTH_REFILL, TRANSLATABLE("UndoneChanges", "hearts"), true,
     TRANSLATABLE("UndoneChanges", "refill hearts to the maximum"),
     TRANSLATABLE("UndoneChanges", "hearts %1 → %2")},
    {ARROW_REFILL, TRANSLATABLE("UndoneChanges", "arrows"), false,
     TRANSLATABLE("UndoneChanges", "raise arrows to %1"),
     TRANSLATABLE("UndoneChanges", "arrows %1 → %2")},
    {RUPEE_REFILL, TRANSLATABLE("UndoneChanges", "rupees"), false,
     TRANSLATABLE("UndoneChanges", "raise rupees to %1"),
     TRANSLATABLE("UndoneChanges", "rupees %1 → %2")},
    {MATERIALS_REFILL, TRANSLATABLE("UndoneChanges", "materials"), false,
     TRANSLATABLE("UndoneChanges", "raise all materials to %1"),
     TRANSLATABLE("UndoneChanges", "materials: %1 raised to %2")},
    {Z_DEVICE_REFILL, TRANSLATABLE("UndoneChanges", "zonai devices"), false,
     TRANSLATABLE("UndoneChanges", "raise all zonai devices to %1"),
     TRANSLATABLE("UndoneChanges", "zonai devices: %1 raised to %2")},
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
    const std::string words = translate("UndoneChanges", WORDING_ROWS[kind].operation);
    return RESTORE_KIND_LIST[kind].takes_quantity()
               ? fill(words, {std::to_string(operation.quantity)})
               : words;
}

std::string describe_undone_value(const UndoneValue& value) {
    const std::size_t kind = kind_of(value.request_type_id);
    const bool known = kind < std::size(WORDING_ROWS);
    const bool as_quarters = known && WORDING_ROWS[kind].as_quarters;
    const auto shown = [as_quarters](std::uint32_t number) {
        return as_quarters ? format_quarter_value(number) : std::to_string(number);
    };
    const std::string name =
        known ? translate("UndoneChanges", WORDING_ROWS[kind].name) : value.request_type_id;
    const std::string written = shown(value.written);
    const std::string lowest = shown(value.now_lowest);
    const std::string highest = shown(value.now_highest);
    const std::string items = std::to_string(value.items);
    const bool one_value_now = value.now_highest == value.now_lowest;
    if (value.items > 1) {
        return one_value_now
                   ? fill(translate("UndoneChanges", "%1 %2 written, %3 now (%4 items)"),
                          {name, written, lowest, items})
                   : fill(translate("UndoneChanges", "%1 %2 written, %3 to %4 now (%5 items)"),
                          {name, written, lowest, highest, items});
    }
    return one_value_now
               ? fill(translate("UndoneChanges", "%1 %2 written, %3 now"), {name, written, lowest})
               : fill(translate("UndoneChanges", "%1 %2 written, %3 to %4 now"),
                      {name, written, lowest, highest});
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
    const std::string change = translate("UndoneChanges", row.change);
    if (value.is_list) {
        return fill(change, {std::to_string(value.items), shown(value.after)});
    }
    return fill(change, {shown(value.before), shown(value.after)});
}
