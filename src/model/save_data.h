#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "model/byte_data.h"
#include "model/save_data_listener.h"

// The game's save: where each of the nine values lies, and the restore and refill operations.
// A field whose tag is not found exactly once, whose word or list would not lie wholly inside
// the buffer, or which would share a byte with an earlier field, is absent; the file is then
// not a save of the game.
class SaveData : public ByteData {
public:
    static constexpr std::uint32_t SWORD_DURABILITY_PATTERN = 0x62D0128B;
    static constexpr std::uint32_t BOW_DURABILITY_PATTERN = 0x00925860;
    static constexpr std::uint32_t SHIELD_DURABILITY_PATTERN = 0x196D41C3;
    static constexpr std::uint32_t HEART_PATTERN = 0x8055AB31;
    static constexpr std::uint32_t MAX_HEART_PATTERN = 0xA11DE0FB;
    static constexpr std::uint32_t ARROW_PATTERN = 0x947DB253;
    static constexpr std::uint32_t RUPEE_PATTERN = 0xD72179A7;
    static constexpr std::uint32_t MATERIALS_PATTERN = 0x00852DDE;
    static constexpr std::uint32_t Z_DEVICE_PATTERN = 0xB06AD160;

    static constexpr std::uint64_t ADDRESS_OFFSET = 4;
    static constexpr PatternBytes TERMINATE_PATTERN_BYTES = {0xFF, 0xFF, 0xFF, 0xFF};
    static constexpr std::uint32_t SWORD_LIMIT = 20;
    static constexpr std::uint32_t BOW_LIMIT = 14;
    static constexpr std::uint32_t SHIELD_LIMIT = 20;
    static constexpr std::uint32_t MATERIALS_LIMIT = 280;
    static constexpr std::uint32_t ZONAI_DEVICE_LIMIT = 30;
    static constexpr std::uint32_t DEFAULT_DURABILITY_INT = 255;

    using Counts = std::pair<std::uint32_t, std::uint32_t>; // (num_changed, num_total)
    using Values = std::pair<std::uint32_t, std::uint32_t>; // (start_value, end_value)

    // Looks up all nine fields, reporting each to the listener. Never fails on the contents.
    SaveData(Bytes bytearray, SaveDataListener& listener);

    bool are_all_addresses_set() const;

    std::uint32_t get_heart_value() const;
    std::uint32_t get_max_heart_value() const;
    std::uint32_t get_arrow_value() const;
    std::uint32_t get_rupee_value() const;
    // The words of a list as its restore or refill visits them: up to the terminator or the
    // list's limit, whichever comes first.
    std::vector<std::uint32_t> get_sword_durability_values() const;
    std::vector<std::uint32_t> get_bow_durability_values() const;
    std::vector<std::uint32_t> get_shield_durability_values() const;
    std::vector<std::uint32_t> get_materials_quantities() const;
    std::vector<std::uint32_t> get_z_device_quantities() const;

    Counts restore_durability_to_swords();
    Counts restore_durability_to_bows();
    Counts restore_durability_to_shields();
    Values refill_health();
    // The four refills throw ValueError for a quantity outside 0 to its limit.
    Values set_arrows_if_greater_than_current(std::int64_t arrows_int);
    Values set_rupees_if_greater_than_current(std::int64_t rupees_int);
    Counts set_materials_quantity_if_greater_than_current(std::int64_t materials_qty_int);
    Counts set_z_device_quantity_if_greater_than_current(std::int64_t z_device_qty_int);

    std::optional<std::uint64_t> sword_durability_address_int;
    std::optional<std::uint64_t> bow_durability_address_int;
    std::optional<std::uint64_t> shield_durability_address_int;
    std::optional<std::uint64_t> heart_address_int;
    std::optional<std::uint64_t> max_heart_address_int;
    std::optional<std::uint64_t> arrow_address_int;
    std::optional<std::uint64_t> rupee_address_int;
    std::optional<std::uint64_t> materials_address_int;
    std::optional<std::uint64_t> z_device_address_int;

private:
    SaveDataListener& save_data_listener;

    // [begin, end) byte ranges.
    using Ranges = std::vector<std::pair<std::uint64_t, std::uint64_t>>;

    // The indirect lookup; adds the tag's word and its offset word to locator_words.
    std::optional<std::uint64_t> _read_value_after_pattern_as_a_location(std::uint32_t pattern,
                                                                         Ranges& locator_words);
    void _update_modified_flag(bool changed);
    // The field's position; std::logic_error when it is absent (never so in a kept save).
    static std::uint64_t _require(const std::optional<std::uint64_t>& field,
                                  const char* field_name);
    std::vector<std::uint32_t> _read_list(const std::optional<std::uint64_t>& field,
                                          const char* field_name,
                                          std::uint32_t iteration_limit) const;
    // Raises the words of one list and the flag when any was written.
    Counts _raise_list(const std::optional<std::uint64_t>& field, const char* field_name,
                       std::uint32_t value_int, std::uint32_t iteration_limit);
};
