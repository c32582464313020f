#include "gui_specific/restore_kinds.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <utility>

#include "shared/game_specific_constants.h"
#include "shared/restore_kind_list.h"

namespace {

// What the window adds to a restore kind: its label, and for a refill the initial choice, then
// the drop-down's choices in menu order (none for a one-click restore).
struct KindFace {
    const std::string& request_id;
    const char* label;
    std::array<std::string_view, 4> presets;
};

constexpr KindFace KIND_FACES[] = {
    {SWORD_DURABILITY, "Restore sword\ndurability", {}},
    {BOW_DURABILITY, "Restore bow\ndurability", {}},
    {SHIELD_DURABILITY, "Restore shield\ndurability", {}},
    {HEALTH_REFILL, "Refill Health", {}},
    {ARROW_REFILL, "Refill arrows", {"50", "50", "100", "200"}},
    {RUPEE_REFILL, "Refill rupees", {"250", "250", "500", "1000"}},
    {MATERIALS_REFILL, "Refill materials", {"10", "10", "20", "40"}},
    {Z_DEVICE_REFILL, "Refill z-devices", {"10", "10", "20", "40"}},
};
static_assert(follows_restore_kind_list(KIND_FACES),
              "one button for each restore kind, in the order of the restore kinds");

// A refill offers amounts, and a restore (which takes no quantity) none.
constexpr bool presets_follow_restore_kind_list() {
    for (std::size_t i = 0; i < std::size(KIND_FACES); ++i) {
        if (KIND_FACES[i].presets[0].empty() == RESTORE_KIND_LIST[i].takes_quantity()) {
            return false;
        }
    }
    return true;
}
static_assert(presets_follow_restore_kind_list(),
              "a button offers amounts exactly when its restore kind takes a quantity");

// True when the text is the number in decimal digits.
constexpr bool spells(std::string_view text, std::int64_t number) {
    std::int64_t read = 0;
    for (const char digit : text) {
        if (digit < '0' || digit > '9') {
            return false;
        }
        read = read * 10 + (digit - '0');
    }
    return !text.empty() && read == number;
}

constexpr bool first_choices_follow_restore_kind_list() {
    for (std::size_t i = 0; i < std::size(KIND_FACES); ++i) {
        if (RESTORE_KIND_LIST[i].takes_quantity() &&
            !spells(KIND_FACES[i].presets[0], RESTORE_KIND_LIST[i].first_quantity)) {
            return false;
        }
    }
    return true;
}
static_assert(first_choices_follow_restore_kind_list(),
              "a button's first choice is the quantity its restore kind offers first");

} // namespace

const std::vector<RestoreKind>& restore_kinds() {
    static const std::vector<RestoreKind> kinds = [] {
        std::vector<RestoreKind> built;
        for (std::size_t i = 0; i < std::size(KIND_FACES); ++i) {
            const RestoreKindDescriptor& kind = RESTORE_KIND_LIST[i];
            const KindFace& face = KIND_FACES[i];
            std::vector<std::string> presets;
            for (const std::string_view preset : face.presets) {
                if (!preset.empty()) {
                    presets.emplace_back(preset);
                }
            }
            built.push_back(RestoreKind{kind.request_id, std::string(kind.image_name) + "_120.png",
                                        face.label, std::move(presets), kind.max_quantity});
        }
        return built;
    }();
    return kinds;
}
