#include "gui_specific/restore_kinds.h"

#include "shared/game_specific_constants.h"

const std::vector<RestoreKind>& restore_kinds() {
    static const std::vector<RestoreKind> kinds = {
        {SWORD_DURABILITY, "sword_60.png", "Restore sword\ndurability", {}, 0},
        {BOW_DURABILITY, "bow_60.png", "Restore bow\ndurability", {}, 0},
        {SHIELD_DURABILITY, "shield_60.png", "Restore shield\ndurability", {}, 0},
        {HEALTH_REFILL, "heart_60.png", "Refill Health", {}, 0},
        {ARROW_REFILL, "arrow_60.png", "Refill arrows", {"50", "50", "100", "200"}, ARROW_MAX_QTY},
        {RUPEE_REFILL,
         "money_60.png",
         "Refill rupees",
         {"250", "250", "500", "1000"},
         RUPEE_MAX_QTY},
        {MATERIALS_REFILL,
         "material_60.png",
         "Refill materials",
         {"10", "10", "20", "40"},
         MATERIALS_MAX_QTY},
        {Z_DEVICE_REFILL,
         "z_device_60.png",
         "Refill z-devices",
         {"10", "10", "20", "40"},
         Z_DEVICE_MAX_QTY},
    };
    return kinds;
}
