#include "gui_specific/restore_kinds.h"

#include <QCoreApplication>
#include <array>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "shared/game_specific_constants.h"
#include "shared/restore_kind_list.h"

namespace {

// What the window adds to a restore kind: its label, and for a refill the drop-down's choices in
// menu order (none for a one-click restore). A refill's initial choice is the quantity
// its kind offers first (RestoreKindDescriptor::first_quantity), which the command line takes too.
struct KindFace {
    const std::string& request_id;
    const char* label;
    std::array<std::string_view, 3> menu;
};

constexpr KindFace KIND_FACES[] = {
    {SWORD_DURABILITY, QT_TRANSLATE_NOOP("RestoreKinds", "Restore sword\ndurability"), {}},
    {BOW_DURABILITY, QT_TRANSLATE_NOOP("RestoreKinds", "Restore bow\ndurability"), {}},
    {SHIELD_DURABILITY, QT_TRANSLATE_NOOP("RestoreKinds", "Restore shield\ndurability"), {}},
    {HEALTH_REFILL, QT_TRANSLATE_NOOP("RestoreKinds", "Refill Health"), {}},
    {ARROW_REFILL, QT_TRANSLATE_NOOP("RestoreKinds", "Refill arrows"), {"50", "100", "200"}},
    {RUPEE_REFILL, QT_TRANSLATE_NOOP("RestoreKinds", "Refill rupees"), {"250", "500", "1000"}},
    {MATERIALS_REFILL, QT_TRANSLATE_NOOP("RestoreKinds", "Refill materials"), {"10", "20", "40"}},
    {Z_DEVICE_REFILL, QT_TRANSLATE_NOOP("RestoreKinds", "Refill z-devices"), {"10", "20", "40"}},
};
static_assert(follows_restore_kind_list(KIND_FACES),
              "one button for each restore kind, in the order of the restore kinds");

// A refill offers amounts, and a restore (which takes no quantity) none.
constexpr bool menus_follow_restore_kind_list() {
    for (std::size_t i = 0; i < std::size(KIND_FACES); ++i) {
        if (KIND_FACES[i].menu[0].empty() == RESTORE_KIND_LIST[i].takes_quantity()) {
            return false;
        }
    }
    return true;
}
static_assert(menus_follow_restore_kind_list(),
              "a button offers amounts exactly when its restore kind takes a quantity");

} // namespace

const std::vector<RestoreKind>& restore_kinds() {
    static const std::vector<RestoreKind> kinds = [] {
        std::vector<RestoreKind> built;
        for (std::size_t i = 0; i < std::size(KIND_FACES); ++i) {
            const RestoreKindDescriptor& kind = RESTORE_KIND_LIST[i];
            const KindFace& face = KIND_FACES[i];
            // The initial choice first, then the menu.
            std::vector<std::string> presets;
            if (kind.takes_quantity()) {
                presets.push_back(std::to_string(kind.first_quantity));
            }
            for (const std::string_view choice : face.menu) {
                if (!choice.empty()) {
                    presets.emplace_back(choice);
                }
            }
            built.push_back(RestoreKind{kind.request_id, std::string(kind.image_name) + "_60.png",
                                        face.label, std::move(presets), kind.max_quantity});
        }
        return built;
    }();
    return kinds;
}

QString RestoreKind::label_text() const {
    return QCoreApplication::translate("RestoreKinds", label);
}

QString RestoreKind::name_text() const {
    return QCoreApplication::translate("RestoreKinds", request_id.c_str());
}

QString restore_kind_name(const std::string& request_id) {
    for (const RestoreKind& kind : restore_kinds()) {
        if (kind.request_id == request_id) {
            return kind.name_text();
        }
    }
    return QString::fromStdString(request_id);
}
