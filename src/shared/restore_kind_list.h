#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "shared/button_images.h"
#include "shared/game_specific_constants.h"

// The restore kinds (the durability restores, the health refill and the refills), one row each,
// in the order of the restore buttons. Every layer keeps a table of its own side of the kinds:
// the model the save fields (model/save_data.cpp) and the values a write raised
// (model/save_write_history.cpp), the controller the operations (controller/restore_operations.cpp)
// and their words (controller/undone_changes.cpp), the window the buttons
// (gui_specific/restore_kinds.cpp). Each of them is checked against this list
// at compile time, so a kind that one of them misses, or holds out of order, does not build.
struct RestoreKindDescriptor {
    // One of the request ids of shared/game_specific_constants.h. The tables refer to the same
    // object, which is what the compile-time check compares.
    const std::string& request_id;
    // The save field the restore or refill raises, by the model's name for it.
    std::string_view save_field;
    // The largest quantity a refill accepts (the smallest is 0); 0 for a kind that takes none.
    std::int64_t max_quantity;
    // The quantity a refill offers first (the window's first choice, the command line's default);
    // 0 for a kind that takes none.
    std::int64_t first_quantity;
    // The button image: images/<image_name>_60.png, drawn from images/src/<image_name>.svg. The
    // name gives the 60 logical pixels it is shown at; the picture holds 120 (gui_specific/
    // image_container.h).
    std::string_view image_name;

    constexpr bool takes_quantity() const { return max_quantity > 0; }
};

inline constexpr RestoreKindDescriptor RESTORE_KIND_LIST[] = {
    {SWORD_DURABILITY, "sword_durability", 0, 0, "sword"},
    {BOW_DURABILITY, "bow_durability", 0, 0, "bow"},
    {SHIELD_DURABILITY, "shield_durability", 0, 0, "shield"},
    {HEALTH_REFILL, "heart", 0, 0, "heart"},
    {ARROW_REFILL, "arrow", ARROW_MAX_QTY, 50, "arrow"},
    {RUPEE_REFILL, "rupee", RUPEE_MAX_QTY, 250, "money"},
    {MATERIALS_REFILL, "materials", MATERIALS_MAX_QTY, 10, "material"},
    {Z_DEVICE_REFILL, "zonai device", Z_DEVICE_MAX_QTY, 10, "z_device"},
};

// True when the rows of a layer's table (each with a member request_id) are the restore kinds,
// one row each, in this list's order.
template <typename Row, std::size_t N>
constexpr bool follows_restore_kind_list(const Row (&rows)[N]) {
    if (N != std::size(RESTORE_KIND_LIST)) {
        return false;
    }
    for (std::size_t i = 0; i < N; ++i) {
        if (&rows[i].request_id != &RESTORE_KIND_LIST[i].request_id) {
            return false;
        }
    }
    return true;
}

// The build and scripts/render-images.sh take the button images from images/button_images.txt.
constexpr bool images_follow_restore_kind_list() {
    if (std::size(BUTTON_IMAGE_NAMES) != std::size(RESTORE_KIND_LIST)) {
        return false;
    }
    for (std::size_t i = 0; i < std::size(RESTORE_KIND_LIST); ++i) {
        if (BUTTON_IMAGE_NAMES[i] != RESTORE_KIND_LIST[i].image_name) {
            return false;
        }
    }
    return true;
}
static_assert(images_follow_restore_kind_list(),
              "images/button_images.txt must name the image of each restore kind, in order");
