#include "controller/restore_operations.h"

#include "controller/value_format.h"
#include "model/save_data.h"
#include "shared/game_specific_constants.h"
#include "shared/restore_kind_list.h"
#include "shared/text_places.h"
#include "shared/translation.h"

namespace {

// The line of what a restore or refill of a list raised its items to ("Restored durability of all
// swords to at least: 255"), then how many items changed.
RestoreOutcome items_raised(const std::string& raised, SaveData::Counts counts) {
    const auto [changed, total] = counts;
    return {changed > 0,
            {raised, fill(translate("RestoreOperations", "%1 of %2 items affected"),
                          {std::to_string(changed), std::to_string(total)})}};
}

// "Restored durability of all swords to at least: %1", with the target in its place.
std::string raised_to(const char* text, std::int64_t target) {
    return fill(translate("RestoreOperations", text), {std::to_string(target)});
}

// How a refill of one value reports each way it can go: %1 and %2 are the value before and after.
struct ValueWords {
    const char* raised;
    const char* unchanged; // %1 is the value
    const char* lowered;
};

constexpr ValueWords HEARTS_WORDS = {
    TRANSLATABLE("RestoreOperations", "Refilled hearts from: %1 to: %2"),
    TRANSLATABLE("RestoreOperations", "No change in hearts value: %1"),
    TRANSLATABLE("RestoreOperations", "Lowered hearts from: %1 to: %2"),
};
constexpr ValueWords ARROWS_WORDS = {
    TRANSLATABLE("RestoreOperations", "Refilled arrows from: %1 to: %2"),
    TRANSLATABLE("RestoreOperations", "No change in arrows value: %1"),
    TRANSLATABLE("RestoreOperations", "Lowered arrows from: %1 to: %2"),
};
constexpr ValueWords RUPEES_WORDS = {
    TRANSLATABLE("RestoreOperations", "Refilled rupees from: %1 to: %2"),
    TRANSLATABLE("RestoreOperations", "No change in rupees value: %1"),
    TRANSLATABLE("RestoreOperations", "Lowered rupees from: %1 to: %2"),
};

// One value from its start to its end. Values are compared as stored words; as_quarters only
// shows them as hearts.
RestoreOutcome value_raised(const ValueWords& words, SaveData::Values values,
                            bool as_quarters = false) {
    const auto [start, end] = values;
    const auto shown = [as_quarters](std::uint32_t value) {
        return as_quarters ? format_quarter_value(value) : std::to_string(value);
    };
    if (end > start) {
        return {true,
                {fill(translate("RestoreOperations", words.raised), {shown(start), shown(end)})}};
    }
    if (end == start) {
        return {false, {fill(translate("RestoreOperations", words.unchanged), {shown(end)})}};
    }
    return {true,
            {fill(translate("RestoreOperations", words.lowered), {shown(start), shown(end)})}};
}

constexpr RestoreOperation RESTORE_OPERATIONS[] = {
    {SWORD_DURABILITY,
     [](SaveData& save, std::int64_t) {
         return items_raised(
             raised_to(TRANSLATABLE("RestoreOperations",
                                    "Restored durability of all swords to at least: %1"),
                       SaveData::DEFAULT_DURABILITY_INT),
             save.restore_durability_to_swords());
     }},
    {BOW_DURABILITY,
     [](SaveData& save, std::int64_t) {
         return items_raised(
             raised_to(TRANSLATABLE("RestoreOperations",
                                    "Restored durability of all bows to at least: %1"),
                       SaveData::DEFAULT_DURABILITY_INT),
             save.restore_durability_to_bows());
     }},
    {SHIELD_DURABILITY,
     [](SaveData& save, std::int64_t) {
         return items_raised(
             raised_to(TRANSLATABLE("RestoreOperations",
                                    "Restored durability of all shields to at least: %1"),
                       SaveData::DEFAULT_DURABILITY_INT),
             save.restore_durability_to_shields());
     }},
    {HEALTH_REFILL,
     [](SaveData& save, std::int64_t) {
         return value_raised(HEARTS_WORDS, save.refill_health(), /*as_quarters=*/true);
     }},
    {ARROW_REFILL,
     [](SaveData& save, std::int64_t quantity) {
         return value_raised(ARROWS_WORDS, save.set_arrows_if_greater_than_current(quantity));
     }},
    {RUPEE_REFILL,
     [](SaveData& save, std::int64_t quantity) {
         return value_raised(RUPEES_WORDS, save.set_rupees_if_greater_than_current(quantity));
     }},
    {MATERIALS_REFILL,
     [](SaveData& save, std::int64_t quantity) {
         return items_raised(
             raised_to(TRANSLATABLE("RestoreOperations", "Refilled all materials to at least: %1"),
                       quantity),
             save.set_materials_quantity_if_greater_than_current(quantity));
     }},
    {Z_DEVICE_REFILL,
     [](SaveData& save, std::int64_t quantity) {
         return items_raised(
             raised_to(TRANSLATABLE("RestoreOperations", "Refilled all z-devices to at least: %1"),
                       quantity),
             save.set_z_device_quantity_if_greater_than_current(quantity));
     }},
};
static_assert(follows_restore_kind_list(RESTORE_OPERATIONS),
              "one operation for each restore kind, in the order of the restore kinds");

} // namespace

const RestoreOperation* find_restore_operation(const std::string& request_type_id) {
    for (const RestoreOperation& operation : RESTORE_OPERATIONS) {
        if (operation.request_id == request_type_id) {
            return &operation;
        }
    }
    return nullptr;
}
