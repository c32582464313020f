// Fields that a hostile file makes share bytes: raising one could lower the other, so the later
// of two overlapping fields is absent and the file is not a save of the game. Found by the
// save data fuzzer (a bow list laid over the maximum health, then a health refill).
#include "model/save_data.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "demo_saves/save_builder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

class QuietListener : public SaveDataListener {
public:
    void on_save_data_message(const std::string&) override {}
    void on_byte_data_pattern_location_found(std::uint32_t, std::uint64_t) override {}
    void on_byte_data_pattern_value_found(std::uint32_t, std::uint32_t) override {}
};

std::size_t tag_at(const Bytes& save, std::uint32_t tag) {
    return SaveBuilder::tag_position(save, tag).value();
}

// The position of an indirect field's first word.
std::uint64_t indirect_position(const Bytes& save, std::uint32_t tag) {
    return SaveBuilder::word_at(save, tag_at(save, tag) + 4) + std::uint64_t{4};
}

// Makes the indirect field of `moved` begin at `position` by rewriting its offset word.
void move_field(Bytes& save, std::uint32_t moved, std::uint64_t position) {
    SaveBuilder::set_word(save, tag_at(save, moved) + 4, static_cast<std::uint32_t>(position - 4));
}

struct OverlapCase {
    std::string label;
    std::uint32_t moved;   // an indirect field whose offset is rewritten
    std::uint32_t anchor;  // the field it is laid against
    std::int64_t distance; // bytes from the anchor's first word to the moved field
    bool accepted;         // false: the moved field is absent
};

void PrintTo(const OverlapCase& c, std::ostream* os) {
    *os << c.label;
}

class OverlapTest : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(OverlapTest, TheLaterOfTwoOverlappingFieldsIsAbsent) {
    const OverlapCase& c = GetParam();
    SaveSpec spec;
    spec.swords = {40, 255, 300}; // the terminator is word 3: the list spans 16 bytes
    Bytes save = SaveBuilder::build(spec);
    const bool anchor_is_inline = c.anchor == SaveData::HEART_PATTERN;
    const std::uint64_t anchor =
        anchor_is_inline ? tag_at(save, c.anchor) + 4 : indirect_position(save, c.anchor);
    move_field(save, c.moved,
               static_cast<std::uint64_t>(static_cast<std::int64_t>(anchor) + c.distance));

    QuietListener listener;
    const SaveData data(save, listener);
    EXPECT_EQ(data.are_all_addresses_set(), c.accepted);
    const std::optional<std::uint64_t>& moved_field =
        c.moved == SaveData::BOW_DURABILITY_PATTERN ? data.bow_durability_address_int
        : c.moved == SaveData::ARROW_PATTERN        ? data.arrow_address_int
                                                    : data.z_device_address_int;
    EXPECT_EQ(moved_field.has_value(), c.accepted);
    // The earlier field always stays.
    EXPECT_TRUE(data.sword_durability_address_int.has_value());
    EXPECT_TRUE(data.heart_address_int.has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OverlapTest,
    ::testing::Values(
        OverlapCase{"bow_list_on_the_sword_list", SaveData::BOW_DURABILITY_PATTERN,
                    SaveData::SWORD_DURABILITY_PATTERN, 0, false},
        OverlapCase{"bow_list_straddling_two_sword_words", SaveData::BOW_DURABILITY_PATTERN,
                    SaveData::SWORD_DURABILITY_PATTERN, 2, false},
        OverlapCase{"bow_list_ending_one_byte_into_the_sword_list",
                    SaveData::BOW_DURABILITY_PATTERN, SaveData::SWORD_DURABILITY_PATTERN, -3,
                    false},
        OverlapCase{"arrow_on_the_sword_list_terminator", SaveData::ARROW_PATTERN,
                    SaveData::SWORD_DURABILITY_PATTERN, 12, false},
        OverlapCase{"arrow_just_after_the_sword_list_terminator", SaveData::ARROW_PATTERN,
                    SaveData::SWORD_DURABILITY_PATTERN, 16, true},
        OverlapCase{"arrow_one_byte_into_the_sword_list_terminator", SaveData::ARROW_PATTERN,
                    SaveData::SWORD_DURABILITY_PATTERN, 15, false},
        OverlapCase{"z_device_list_on_the_health", SaveData::Z_DEVICE_PATTERN,
                    SaveData::HEART_PATTERN, 0, false},
        OverlapCase{"arrow_on_the_health", SaveData::ARROW_PATTERN, SaveData::HEART_PATTERN, 0,
                    false}));

} // namespace
