#include "model/save_data.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "shared/quantity_limits.h"
#include "shared/restore_kind_list.h"
#include "shared/text_places.h"
#include "shared/translation.h"
#include "shared/value_error.h"

namespace {

enum class FieldKind { inline_word, indirect_word, indirect_list };

struct FieldRow {
    const char* message;
    std::uint32_t pattern;
    FieldKind kind;
    std::uint32_t limit; // words of the list; unused for single words
    std::optional<std::uint64_t> SaveData::*field;
};

// The nine fields, in the order they are looked up and reported.
constexpr FieldRow FIELD_ROWS[] = {
    {"sword_durability", SaveData::SWORD_DURABILITY_PATTERN, FieldKind::indirect_list,
     SaveData::SWORD_LIMIT, &SaveData::sword_durability_address_int},
    {"bow_durability", SaveData::BOW_DURABILITY_PATTERN, FieldKind::indirect_list,
     SaveData::BOW_LIMIT, &SaveData::bow_durability_address_int},
    {"shield_durability", SaveData::SHIELD_DURABILITY_PATTERN, FieldKind::indirect_list,
     SaveData::SHIELD_LIMIT, &SaveData::shield_durability_address_int},
    {"heart", SaveData::HEART_PATTERN, FieldKind::inline_word, 1, &SaveData::heart_address_int},
    {"heart_max", SaveData::MAX_HEART_PATTERN, FieldKind::inline_word, 1,
     &SaveData::max_heart_address_int},
    {"arrow", SaveData::ARROW_PATTERN, FieldKind::indirect_word, 1, &SaveData::arrow_address_int},
    {"rupee", SaveData::RUPEE_PATTERN, FieldKind::inline_word, 1, &SaveData::rupee_address_int},
    {"materials", SaveData::MATERIALS_PATTERN, FieldKind::indirect_list, SaveData::MATERIALS_LIMIT,
     &SaveData::materials_address_int},
    {"zonai device", SaveData::Z_DEVICE_PATTERN, FieldKind::indirect_list,
     SaveData::ZONAI_DEVICE_LIMIT, &SaveData::z_device_address_int},
};

// Each restore kind raises one of these fields, and the kinds come in the fields' order.
constexpr bool fields_follow_restore_kind_list() {
    std::size_t row = 0;
    for (const RestoreKindDescriptor& kind : RESTORE_KIND_LIST) {
        while (row < std::size(FIELD_ROWS) && kind.save_field != FIELD_ROWS[row].message) {
            ++row;
        }
        if (row == std::size(FIELD_ROWS)) {
            return false;
        }
        ++row;
    }
    return true;
}
static_assert(fields_follow_restore_kind_list(),
              "each restore kind's save field must be a field of this table, in the same order");

// The bytes a kept field spans: its word, or a list's words up to and including its terminator
// (the terminator is read, so it belongs to the list). The field is known to lie inside.
std::uint64_t extent_in_bytes(const std::vector<std::uint8_t>& bytes, std::uint64_t position,
                              const FieldRow& row) {
    if (row.kind != FieldKind::indirect_list) {
        return 4;
    }
    for (std::uint64_t i = 0; i < row.limit; ++i) {
        const std::uint8_t* word = bytes.data() + position + 4 * i;
        if (std::equal(word, word + 4, SaveData::TERMINATE_PATTERN_BYTES.begin())) {
            return 4 * (i + 1);
        }
    }
    return 4 * static_cast<std::uint64_t>(row.limit);
}

bool overlaps_any(std::uint64_t begin, std::uint64_t end,
                  const std::vector<std::pair<std::uint64_t, std::uint64_t>>& ranges) {
    for (const auto& [range_begin, range_end] : ranges) {
        if (begin < range_end && range_begin < end) {
            return true;
        }
    }
    return false;
}

// refusal is a sentence of the catalogue, marked where it is written, with the quantity in %1.
void check_quantity(std::int64_t quantity, std::int64_t max_quantity, const char* refusal) {
    if (quantity < 0 || quantity > max_quantity) {
        throw ValueError(fill(translate("SaveData", refusal), {std::to_string(quantity)}));
    }
}

} // namespace

SaveData::SaveData(Bytes bytearray, SaveDataListener& listener)
    : ByteData(std::move(bytearray), listener), save_data_listener(listener) {
    std::vector<std::uint32_t> tags;
    for (const FieldRow& row : FIELD_ROWS) {
        tags.push_back(row.pattern);
    }
    guard_tags(tags);

    Ranges taken;         // fields kept so far
    Ranges locator_words; // every tag found, and the offset after each indirect one
    for (const FieldRow& row : FIELD_ROWS) {
        save_data_listener.on_save_data_message(row.message);
        std::optional<std::uint64_t> position;
        if (row.kind == FieldKind::inline_word) {
            try {
                position = get_location_after_pattern(row.pattern);
                locator_words.emplace_back(*position - 4, *position);
            } catch (const ValueError&) {
                position.reset();
            }
        } else {
            position = _read_value_after_pattern_as_a_location(row.pattern, locator_words);
        }
        // A field is kept only if everything its operations will touch lies inside the buffer,
        // so that no query or operation can leave it once the file has been accepted.
        if (position) {
            const bool inside = row.kind == FieldKind::indirect_list
                                    ? is_run_inside(*position, row.limit, TERMINATE_PATTERN_BYTES)
                                    : is_word_inside(*position);
            if (!inside) {
                position.reset();
            }
        }
        // Fields of a save never share a byte. Where a file makes them overlap, raising one
        // could lower another (a word straddling two fields) or move a list's terminator, so the
        // later of two overlapping fields is absent.
        if (position) {
            const std::uint64_t end = *position + extent_in_bytes(m_bytearray, *position, row);
            if (overlaps_any(*position, end, taken)) {
                position.reset();
            } else {
                taken.emplace_back(*position, end);
            }
        }
        this->*row.field = position;
    }
    // Nor does a field cover a word that leads to one (raising it would move or hide a field
    // on the next opening); the tags of later fields are known only now.
    for (const FieldRow& row : FIELD_ROWS) {
        std::optional<std::uint64_t>& position = this->*row.field;
        if (position &&
            overlaps_any(*position, *position + extent_in_bytes(m_bytearray, *position, row),
                         locator_words)) {
            position.reset();
        }
    }
}

std::optional<std::uint64_t>
SaveData::_read_value_after_pattern_as_a_location(std::uint32_t pattern, Ranges& locator_words) {
    try {
        const std::uint64_t offset_word = get_location_after_pattern(pattern);
        locator_words.emplace_back(offset_word - 4, offset_word + 4);
        // The tag's word and the offset word, as get_value_after_pattern would read them.
        const std::uint32_t offset = get_value_at_address(offset_word);
        listener.on_byte_data_pattern_value_found(pattern, offset);
        // 64-bit sum: an offset near the top of the word's range must not wrap to a small one.
        return static_cast<std::uint64_t>(offset) + ADDRESS_OFFSET;
    } catch (const ValueError&) {
        return std::nullopt;
    } catch (const std::out_of_range&) {
        // The tag is the buffer's last word: there is no offset after it.
        return std::nullopt;
    }
}

void SaveData::_update_modified_flag(bool changed) {
    is_modified = is_modified || changed;
}

std::uint64_t SaveData::_require(const std::optional<std::uint64_t>& field,
                                 const char* field_name) {
    if (!field) {
        throw std::logic_error(std::string("the save's ") + field_name + " field is not set");
    }
    return *field;
}

bool SaveData::are_all_addresses_set() const {
    for (const FieldRow& row : FIELD_ROWS) {
        if (!(this->*row.field)) {
            return false;
        }
    }
    return true;
}

std::uint32_t SaveData::get_heart_value() const {
    return get_value_at_address(_require(heart_address_int, "heart"));
}

std::uint32_t SaveData::get_max_heart_value() const {
    return get_value_at_address(_require(max_heart_address_int, "heart_max"));
}

std::uint32_t SaveData::get_arrow_value() const {
    return get_value_at_address(_require(arrow_address_int, "arrow"));
}

std::uint32_t SaveData::get_rupee_value() const {
    return get_value_at_address(_require(rupee_address_int, "rupee"));
}

std::vector<std::uint32_t> SaveData::_read_list(const std::optional<std::uint64_t>& field,
                                                const char* field_name,
                                                std::uint32_t iteration_limit) const {
    const std::uint64_t start = _require(field, field_name);
    std::vector<std::uint32_t> words;
    for (std::uint64_t i = 0; i < iteration_limit; ++i) {
        const std::uint64_t address = start + 4 * i;
        if (std::equal(m_bytearray.begin() + static_cast<std::ptrdiff_t>(address),
                       m_bytearray.begin() + static_cast<std::ptrdiff_t>(address + 4),
                       TERMINATE_PATTERN_BYTES.begin())) {
            break;
        }
        words.push_back(get_value_at_address(address));
    }
    return words;
}

std::vector<std::uint32_t> SaveData::get_sword_durability_values() const {
    return _read_list(sword_durability_address_int, "sword_durability", SWORD_LIMIT);
}

std::vector<std::uint32_t> SaveData::get_bow_durability_values() const {
    return _read_list(bow_durability_address_int, "bow_durability", BOW_LIMIT);
}

std::vector<std::uint32_t> SaveData::get_shield_durability_values() const {
    return _read_list(shield_durability_address_int, "shield_durability", SHIELD_LIMIT);
}

std::vector<std::uint32_t> SaveData::get_materials_quantities() const {
    return _read_list(materials_address_int, "materials", MATERIALS_LIMIT);
}

std::vector<std::uint32_t> SaveData::get_z_device_quantities() const {
    return _read_list(z_device_address_int, "zonai device", ZONAI_DEVICE_LIMIT);
}

SaveData::Counts SaveData::_raise_list(const std::optional<std::uint64_t>& field,
                                       const char* field_name, std::uint32_t value_int,
                                       std::uint32_t iteration_limit) {
    const Counts counts = loop_write_if_gt_current(value_int, _require(field, field_name),
                                                   iteration_limit, TERMINATE_PATTERN_BYTES);
    _update_modified_flag(counts.first > 0);
    return counts;
}

SaveData::Counts SaveData::restore_durability_to_swords() {
    return _raise_list(sword_durability_address_int, "sword_durability", DEFAULT_DURABILITY_INT,
                       SWORD_LIMIT);
}

SaveData::Counts SaveData::restore_durability_to_bows() {
    return _raise_list(bow_durability_address_int, "bow_durability", DEFAULT_DURABILITY_INT,
                       BOW_LIMIT);
}

SaveData::Counts SaveData::restore_durability_to_shields() {
    return _raise_list(shield_durability_address_int, "shield_durability", DEFAULT_DURABILITY_INT,
                       SHIELD_LIMIT);
}

SaveData::Values SaveData::refill_health() {
    const std::uint32_t start_value = get_heart_value();
    const std::uint32_t max_value = get_max_heart_value();
    // Written every time: a health above the maximum (extra hearts for a while) is brought
    // down to it. Lowering is a change too, which a write must carry and a reopen can undo.
    write_word(*heart_address_int, max_value);
    const std::uint32_t end_value = get_heart_value();
    _update_modified_flag(end_value != start_value);
    return {start_value, end_value};
}

SaveData::Values SaveData::set_arrows_if_greater_than_current(std::int64_t arrows_int) {
    const std::uint32_t start_value = get_arrow_value();
    check_quantity(arrows_int, ARROW_MAX_QTY,
                   TRANSLATABLE("SaveData", "number of arrows is out of range: %1"));
    _update_modified_flag(
        write_if_gt_current(static_cast<std::uint32_t>(arrows_int), *arrow_address_int));
    return {start_value, get_arrow_value()};
}

SaveData::Values SaveData::set_rupees_if_greater_than_current(std::int64_t rupees_int) {
    const std::uint32_t start_value = get_rupee_value();
    check_quantity(rupees_int, RUPEE_MAX_QTY,
                   TRANSLATABLE("SaveData", "number of rupees is out of range: %1"));
    _update_modified_flag(
        write_if_gt_current(static_cast<std::uint32_t>(rupees_int), *rupee_address_int));
    return {start_value, get_rupee_value()};
}

SaveData::Counts
SaveData::set_materials_quantity_if_greater_than_current(std::int64_t materials_qty_int) {
    check_quantity(materials_qty_int, MATERIALS_MAX_QTY,
                   TRANSLATABLE("SaveData", "material quantity is out of range: %1"));
    return _raise_list(materials_address_int, "materials",
                       static_cast<std::uint32_t>(materials_qty_int), MATERIALS_LIMIT);
}

SaveData::Counts
SaveData::set_z_device_quantity_if_greater_than_current(std::int64_t z_device_qty_int) {
    check_quantity(z_device_qty_int, Z_DEVICE_MAX_QTY,
                   TRANSLATABLE("SaveData", "zonai device quantity is out of range: %1"));
    return _raise_list(z_device_address_int, "zonai device",
                       static_cast<std::uint32_t>(z_device_qty_int), ZONAI_DEVICE_LIMIT);
}
