#pragma once

#include <QString>
#include <cstdint>
#include <string>
#include <vector>

// One restore or refill as the window offers it: the request it sends, the image on its button,
// its label and name, and for a refill the amounts on offer and the largest amount that may be
// typed. The request id, the image and the limit come from the list of restore kinds
// (shared/restore_kind_list.h); the label, the name and the amounts are the window's own. The
// image container and the item panel loop over them.
struct RestoreKind {
    const std::string& request_id;
    std::string image_file;
    // The English label, marked for translation; the window shows label_text.
    const char* label;
    // Empty for a one-click restore, whose request carries 0. For a refill: the initial choice,
    // then the drop-down's choices in menu order.
    std::vector<std::string> presets;
    // The largest amount a refill accepts (the smallest is 0); 0 for a one-click restore.
    std::int64_t limit = 0;

    bool is_refill() const { return !presets.empty(); }
    // In the player's language.
    QString label_text() const;
    // What a screen reader says of the kind's image button and what messages call the kind: the
    // request id, which is the kind's English name.
    QString name_text() const;
};

// In the panel's order: the one-click restores top to bottom, then the refills.
const std::vector<RestoreKind>& restore_kinds();

// The name (RestoreKind::name_text) of the kind with that request id; the id itself for an id
// that names no kind.
QString restore_kind_name(const std::string& request_id);
