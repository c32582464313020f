#include "controller/restore_operations.h"

#include "controller/value_format.h"
#include "model/save_data.h"
#include "shared/game_specific_constants.h"
#include "shared/restore_kind_list.h"

namespace {

// "Restored durability of all swords to at least: 255", then how many items changed.
RestoreOutcome items_raised(const std::string& action, const std::string& value_name,
                            std::int64_t target, SaveData::Counts counts) {
    const auto [changed, total] = counts;
    return {changed > 0,
            {action + " all " + value_name + " to at least: " + std::to_string(target),
             std::to_string(changed) + " of " + std::to_string(total) + " items affected"}};
}

// One value from its start to its end. Values are compared as stored words; as_quarters only
// shows them as hearts.
RestoreOutcome value_raised(const std::string& value_name, SaveData::Values values,
                            bool as_quarters = false) {
    const auto [start, end] = values;
    const auto shown = [as_quarters](std::uint32_t value) {
        return as_quarters ? format_quarter_value(value) : std::to_string(value);
    };
    if (end > start) {
        return {true, {"Refilled " + value_name + " from: " + shown(start) + " to: " + shown(end)}};
    }
    if (end == start) {
        return {false, {"No change in " + value_name + " value: " + shown(end)}};
    }
    return {true, {"Lowered " + value_name + " from: " + shown(start) + " to: " + shown(end)}};
}

const std::string RESTORED_DURABILITY = "Restored durability of";
const std::string REFILLED = "Refilled";

constexpr RestoreOperation RESTORE_OPERATIONS[] = {
    {SWORD_DURABILITY,
     [](SaveData& save, std::int64_t) {
         return items_raised(RESTORED_DURABILITY, "swords", SaveData::DEFAULT_DURABILITY_INT,
                             save.restore_durability_to_swords());
     }},
    {BOW_DURABILITY,
     [](SaveData& save, std::int64_t) {
         return items_raised(RESTORED_DURABILITY, "bows", SaveData::DEFAULT_DURABILITY_INT,
                             save.restore_durability_to_bows());
     }},
    {SHIELD_DURABILITY,
     [](SaveData& save, std::int64_t) {
         return items_raised(RESTORED_DURABILITY, "shields", SaveData::DEFAULT_DURABILITY_INT,
                             save.restore_durability_to_shields());
     }},
    {HEALTH_REFILL,
     [](SaveData& save, std::int64_t) {
         return value_raised("hearts", save.refill_health(), /*as_quarters=*/true);
     }},
    {ARROW_REFILL,
     [](SaveData& save, std::int64_t quantity) {
         return value_raised("arrows", save.set_arrows_if_greater_than_current(quantity));
     }},
    {RUPEE_REFILL,
     [](SaveData& save, std::int64_t quantity) {
         return value_raised("rupees", save.set_rupees_if_greater_than_current(quantity));
     }},
    {MATERIALS_REFILL,
     [](SaveData& save, std::int64_t quantity) {
         return items_raised(REFILLED, "materials", quantity,
                             save.set_materials_quantity_if_greater_than_current(quantity));
     }},
    {Z_DEVICE_REFILL,
     [](SaveData& save, std::int64_t quantity) {
         return items_raised(REFILLED, "z-devices", quantity,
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
