/*
 * Checks how SaveData finds nine tagged fields in a save buffer and how its operations change
 * them. A test typically describes a save in a SaveSpec, has SaveBuilder turn it into bytes,
 * sometimes patches words in those bytes, and then constructs SaveData with a RecordingListener.
 * Assertions compare the reported events, the field positions, the buffer and the modified flag
 * with values worked out from the bytes by the helpers here. The ROWS table ties a field's
 * reported text, tag, kind and SaveData member together, so its order matters to the expected
 * events. The closing tests check the builder itself.
 */
#include "model/save_data.h"

#include <gtest/gtest.h>
#include <ostream>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "demo_saves/save_builder.h"
#include "shared/value_error.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Flattens the three callbacks into one list of strings, so a single comparison checks the kind,
// the content and the order of the reports across callbacks. Numbers are written in decimal.
class RecordingListener : public SaveDataListener {
public:
    // Grows in call order and is not cleared, so a listener shared by two SaveData objects holds
    // the reports of both.
    std::vector<std::string> events;

    void on_save_data_message(const std::string& message) override {
        events.push_back("message " + message);
    }
    // The location is where the tag itself starts, not where the field's value lies;
    // events_for_row builds its expectation from tag_at in the same way.
    void on_byte_data_pattern_location_found(std::uint32_t pattern_int,
                                             std::uint64_t location_int) override {
        events.push_back("location " + std::to_string(pattern_int) + " " +
                         std::to_string(location_int));
    }
    // The value is the offset word read after an indirect tag, before 4 is added. Inline fields
    // send no such event.
    void on_byte_data_pattern_value_found(std::uint32_t pattern_int,
                                          std::uint32_t value_int) override {
        events.push_back("value " + std::to_string(pattern_int) + " " + std::to_string(value_int));
    }
};

// One field as the tests see it. Being plain data, a row can serve as a test parameter as well as
// a table entry.
struct Row {
    // Text the constructor sends before it reports anything else about the field. It also becomes
    // the test name once its spaces are replaced.
    const char* message;
    std::uint32_t tag;
    // True when the word after the tag holds an offset and the field lies at that offset + 4.
    // False when the word after the tag is the value itself.
    bool indirect;
    // Pointer to the SaveData member that holds the found position. It is applied as
    // data.*row.field, which lets one loop check different members; an empty optional means the
    // field is absent.
    std::optional<std::uint64_t> SaveData::*field;
};

// Shown by name in the test output instead of as raw bytes.
void PrintTo(const Row& c, std::ostream* out) {
    *out << c.message;
}

// The nine fields in the order the constructor reports them.
const std::vector<Row> ROWS = {
    {"sword_durability", SaveData::SWORD_DURABILITY_PATTERN, true,
     &SaveData::sword_durability_address_int},
    {"bow_durability", SaveData::BOW_DURABILITY_PATTERN, true,
     &SaveData::bow_durability_address_int},
    {"shield_durability", SaveData::SHIELD_DURABILITY_PATTERN, true,
     &SaveData::shield_durability_address_int},
    {"heart", SaveData::HEART_PATTERN, false, &SaveData::heart_address_int},
    {"heart_max", SaveData::MAX_HEART_PATTERN, false, &SaveData::max_heart_address_int},
    {"arrow", SaveData::ARROW_PATTERN, true, &SaveData::arrow_address_int},
    {"rupee", SaveData::RUPEE_PATTERN, false, &SaveData::rupee_address_int},
    {"materials", SaveData::MATERIALS_PATTERN, true, &SaveData::materials_address_int},
    {"zonai device", SaveData::Z_DEVICE_PATTERN, true, &SaveData::z_device_address_int},
};

// Linear search by tag. The returned reference points into ROWS, which lives as long as the
// program, so callers may keep it.
const Row& row_of(std::uint32_t tag) {
    for (const Row& row : ROWS) {
        if (row.tag == tag) {
            return row;
        }
    }
    // A tag outside the table is a mistake in the test, so it ends that test with an exception
    // instead of yielding some unrelated row.
    throw std::logic_error("unknown tag");
}

// Unwraps the builder's optional position. A fixture without the tag throws here, so later
// arithmetic does not start from a made-up position.
std::size_t tag_at(const Bytes& save, std::uint32_t tag) {
    const std::optional<std::size_t> position = SaveBuilder::tag_position(save, tag);
    if (!position) {
        throw std::logic_error("tag missing from the fixture");
    }
    return *position;
}

// Where a field's value (or first item) lies, worked out from the fixture's bytes.
std::uint64_t field_position(const Bytes& save, std::uint32_t tag) {
    // A tag takes four bytes, so the word belonging to it starts 4 past the tag's position.
    const std::size_t after_tag = tag_at(save, tag) + 4;
    // The addition is done in 64 bits because an offset word can be close to the top of its range:
    // 0xFFFFFFFC + 4 gives 4294967296 here, where 32-bit arithmetic would give 0.
    return row_of(tag).indirect ? SaveBuilder::word_at(save, after_tag) + std::uint64_t{4}
                                : after_tag;
}

// Builds the events of a row whose tag is found once: its text, the tag's location and, for an
// indirect row, the offset word. An inline row thus gives two events and an indirect one three.
std::vector<std::string> events_for_row(const Bytes& save, const Row& row) {
    std::vector<std::string> events = {std::string("message ") + row.message};
    const std::size_t location = tag_at(save, row.tag);
    events.push_back("location " + std::to_string(row.tag) + " " + std::to_string(location));
    if (row.indirect) {
        events.push_back("value " + std::to_string(row.tag) + " " +
                         std::to_string(SaveBuilder::word_at(save, location + 4)));
    }
    return events;
}

// Reads count consecutive words without looking for a terminator, so the caller must know that
// they lie within the save.
std::vector<std::uint32_t> words_from(const Bytes& save, std::uint64_t position,
                                      std::size_t count) {
    std::vector<std::uint32_t> words;
    for (std::size_t i = 0; i < count; ++i) {
        // The position is 64 bits wide like the SaveData members, while word_at is handed a size_t
        // index, hence the cast. The step is 4 because items are packed one word after another.
        words.push_back(SaveBuilder::word_at(save, static_cast<std::size_t>(position + 4 * i)));
    }
    return words;
}

// ---------------------------------------------------------------------------------------------
// Construction

TEST(SaveDataConstruction, FindsAllNineFieldsAndReportsThemInOrder) {
    // Built without a spec, so the stored values are those of a default SaveSpec. The comparisons
    // with a default spec further down depend on that.
    const Bytes save = SaveBuilder::build();
    RecordingListener listener;
    SaveData data(save, listener);

    std::vector<std::string> expected;
    for (const Row& row : ROWS) {
        const std::vector<std::string> row_events = events_for_row(save, row);
        expected.insert(expected.end(), row_events.begin(), row_events.end());
        // Comparing an optional with a number is false when the optional is empty, so an absent
        // field fails here without being dereferenced.
        EXPECT_EQ(data.*row.field, field_position(save, row.tag)) << row.message;
    }
    EXPECT_EQ(listener.events, expected);
    // Nine texts, nine tag locations and six offset words, as six of the nine rows are indirect:
    // 24 events.
    EXPECT_EQ(listener.events.size(), 9U + 9U + 6U);
    EXPECT_TRUE(data.are_all_addresses_set());
    EXPECT_FALSE(data.is_data_modified());
    // Opening a save must leave its bytes as they were; locating fields is a pure read.
    EXPECT_EQ(data.get_bytearray(), save);

    const SaveSpec spec;
    EXPECT_EQ(data.get_heart_value(), spec.hearts);
    EXPECT_EQ(data.get_max_heart_value(), spec.max_hearts);
    EXPECT_EQ(data.get_arrow_value(), spec.arrows);
    EXPECT_EQ(data.get_rupee_value(), spec.rupees);
    EXPECT_EQ(words_from(save, *data.sword_durability_address_int, spec.swords.size()),
              spec.swords);
    EXPECT_EQ(words_from(save, *data.z_device_address_int, spec.z_devices.size()), spec.z_devices);
}

TEST(SaveDataConstruction, TakesTheBufferOverWithoutCopying) {
    Bytes save = SaveBuilder::build();
    // Remembers the address of the heap storage before the move. If the constructor copied the
    // bytes anywhere on the way in, the address compared at the end would differ.
    const std::uint8_t* storage = save.data();
    RecordingListener listener;
    SaveData data(std::move(save), listener);
    EXPECT_EQ(data.get_bytearray().data(), storage);
}

TEST(SaveDataConstruction, IndirectOffsetIsCountedFromTheFileStartPlusFour) {
    Bytes save = SaveBuilder::build();
    // In the fixture the materials tag is the eighth table entry, at 0x28 + 7 * 8 = 96.
    ASSERT_EQ(tag_at(save, SaveData::MATERIALS_PATTERN), 96U);
    // The word at 100 directly follows the materials tag at 96, so this replaces the offset. The
    // list is then expected at 512 + 4 = 516, which shows that the offset counts from the start of
    // the file and not from the tag.
    SaveBuilder::set_word(save, 100, 512);
    SaveBuilder::set_word(save, 516, 0xFFFFFFFF); // an empty list there
    RecordingListener listener;
    SaveData data(save, listener);
    EXPECT_EQ(data.materials_address_int, 516U);
    EXPECT_TRUE(data.are_all_addresses_set());
}

class MissingTagTest : public testing::TestWithParam<Row> {};

// Removes one tag per run. The missing row still sends its text, but no location or value, and the
// search goes on to the remaining rows, whose positions must be unaffected.
TEST_P(MissingTagTest, AnAbsentTagLeavesOnlyItsFieldAbsent) {
    const Row& missing = GetParam();
    SaveSpec spec;
    spec.omitted_tags = {missing.tag};
    const Bytes save = SaveBuilder::build(spec);
    RecordingListener listener;
    SaveData data(save, listener);

    std::vector<std::string> expected;
    for (const Row& row : ROWS) {
        if (row.tag == missing.tag) {
            expected.push_back(std::string("message ") + row.message);
            // Tests the optional itself, so a position of 0 would still count as present.
            EXPECT_FALSE(data.*row.field);
        } else {
            const std::vector<std::string> row_events = events_for_row(save, row);
            expected.insert(expected.end(), row_events.begin(), row_events.end());
            EXPECT_EQ(data.*row.field, field_position(save, row.tag)) << row.message;
        }
    }
    EXPECT_EQ(listener.events, expected);
    EXPECT_FALSE(data.are_all_addresses_set());
}

// Two copies of a tag leave no way to tell which one leads to the field, so the field must be
// absent and neither location may be reported.
TEST_P(MissingTagTest, ATagStandingTwiceLeavesItsFieldAbsentUnreported) {
    const Row& doubled = GetParam();
    SaveSpec spec;
    spec.duplicated_tags = {doubled.tag};
    const Bytes save = SaveBuilder::build(spec);
    RecordingListener listener;
    SaveData data(save, listener);

    EXPECT_FALSE(data.*doubled.field);
    EXPECT_FALSE(data.are_all_addresses_set());
    // Its row sends its text and nothing else; the other eight are found as usual.
    std::size_t found = 0;
    for (const Row& row : ROWS) {
        // The parentheses are needed: the call would otherwise bind to row.field before the member
        // pointer is applied to data.
        found += (data.*row.field).has_value() ? 1 : 0;
    }
    EXPECT_EQ(found, 8U);
    const std::string message = std::string("message ") + doubled.message;
    const auto at = std::find(listener.events.begin(), listener.events.end(), message);
    ASSERT_NE(at, listener.events.end());
    // The event after the row's text must be the next row's text, or there must be none if the row
    // is the last. rfind with start 0 matches at the beginning of the string only, so it acts as a
    // prefix test.
    const bool next_is_a_text =
        at + 1 == listener.events.end() || (at + 1)->rfind("message ", 0) == 0;
    // The streamed message is evaluated only when the expectation fails, and in that case at + 1
    // is not the end, so dereferencing it there is valid.
    EXPECT_TRUE(next_is_a_text) << "the doubled tag was reported: " << *(at + 1);
}

INSTANTIATE_TEST_SUITE_P(EachField, MissingTagTest, testing::ValuesIn(ROWS),
                         [](const testing::TestParamInfo<Row>& info) {
                             std::string name = info.param.message;
                             // GoogleTest accepts only letters, digits and underscores in
                             // parameter names, so "zonai device" has to become "zonai_device".
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST(SaveDataConstruction, EmptyAndForeignFilesAreRefusedWithAllNineTexts) {
    // Covers an empty file, one shorter than a single word and a larger one without any tag. The
    // parentheses choose the vector constructor that takes a count and a fill value; braces would
    // make a two-element list.
    for (const Bytes& bytes : {Bytes{}, Bytes(3, 0xFF), Bytes(4096, 0x00)}) {
        RecordingListener listener;
        SaveData data(bytes, listener);
        EXPECT_FALSE(data.are_all_addresses_set());
        // Nine events leave room for the nine texts and nothing more, so no location or value was
        // reported.
        ASSERT_EQ(listener.events.size(), 9U);
        for (std::size_t i = 0; i < ROWS.size(); ++i) {
            EXPECT_EQ(listener.events[i], std::string("message ") + ROWS[i].message);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Fields that would not lie inside the buffer

struct BoundsCase {
    // Used directly as the test name, so it must be unique in the table and consist of letters,
    // digits and underscores.
    const char* name;
    // Must belong to an indirect row, since the test overwrites the word after this tag as an
    // offset.
    std::uint32_t tag;
    // Sets the offset word after the tag, given the save's size; the list or word is then
    // found at the offset + 4.
    std::function<std::uint32_t(std::size_t)> offset;
    // Words written at the end of the save before the lookup (the last one at size - 4).
    std::vector<std::uint32_t> tail;
    // Whether the field must be found. The other eight fields stay intact in these fixtures, so
    // this is also the expected result of are_all_addresses_set.
    bool present;
};

// Shown by name in the test output instead of as raw bytes.
void PrintTo(const BoundsCase& c, std::ostream* out) {
    *out << c.name;
}

class FieldBoundsTest : public testing::TestWithParam<BoundsCase> {};

// Redirects one offset word towards the end of the save and checks both the report and the
// resulting position. The offset must be reported even if the field is then rejected, because the
// report shows what was read.
TEST_P(FieldBoundsTest, AFieldOutsideTheBufferIsReportedThenLeftAbsent) {
    const BoundsCase& c = GetParam();
    SaveSpec spec;
    spec.total_size = 4096; // filler at the end, holding no terminator
    Bytes save = SaveBuilder::build(spec);
    const std::size_t offset_at = tag_at(save, c.tag) + 4;
    // Computed after the build, because the cases place their fields relative to the real size of
    // the save.
    const std::uint32_t offset = c.offset(save.size());
    SaveBuilder::set_word(save, offset_at, offset);
    for (std::size_t i = 0; i < c.tail.size(); ++i) {
        // Lays the tail out so that it ends flush with the buffer. With two entries the first goes
        // to size - 8 and the second to size - 4.
        SaveBuilder::set_word(save, save.size() - 4 * (c.tail.size() - i), c.tail[i]);
    }
    // Exactly the file's bytes, so that a read past the end is a real overflow.
    const Bytes bytes(save.begin(), save.end());
    RecordingListener listener;
    SaveData data(bytes, listener);

    const Row& row = row_of(c.tag);
    EXPECT_EQ((data.*row.field).has_value(), c.present);
    if (c.present) {
        // Widened to 64 bits before the addition, as in field_position, so the expected position
        // cannot wrap.
        EXPECT_EQ(data.*row.field, offset + std::uint64_t{4});
    }
    EXPECT_EQ(data.are_all_addresses_set(), c.present);
    // Reported as read, whether or not it fits.
    const std::string value_report =
        "value " + std::to_string(c.tag) + " " + std::to_string(offset);
    EXPECT_NE(std::find(listener.events.begin(), listener.events.end(), value_report),
              listener.events.end());
}

// With 4096 bytes, an arrow offset of 4088 puts the word at 4092, the last one that fits. An
// offset of 4092 puts it at 4096, just outside, and 4090 puts it at 4094 with two of its bytes
// missing. The sword cases start their list at 4088: words 7 and 7 reach the end without a
// terminator and are refused, while 7 and 0xFFFFFFFF end on the last word and are accepted.
INSTANTIATE_TEST_SUITE_P(
    Cases, FieldBoundsTest,
    testing::Values(
        BoundsCase{"arrow_last_word",
                   SaveData::ARROW_PATTERN,
                   [](std::size_t size) { return static_cast<std::uint32_t>(size - 8); },
                   {},
                   true},
        BoundsCase{"arrow_at_the_end",
                   SaveData::ARROW_PATTERN,
                   [](std::size_t size) { return static_cast<std::uint32_t>(size - 4); },
                   {},
                   false},
        BoundsCase{"arrow_half_outside",
                   SaveData::ARROW_PATTERN,
                   [](std::size_t size) { return static_cast<std::uint32_t>(size - 6); },
                   {},
                   false},
        // With 32-bit arithmetic this would wrap round to position 0, inside the buffer.
        BoundsCase{"arrow_offset_wraps_in_32_bits",
                   SaveData::ARROW_PATTERN,
                   [](std::size_t) { return 0xFFFFFFFCU; },
                   {},
                   false},
        BoundsCase{"arrow_offset_at_the_top",
                   SaveData::ARROW_PATTERN,
                   [](std::size_t) { return 0xFFFFFFFFU; },
                   {},
                   false},
        BoundsCase{"swords_run_off_the_end",
                   SaveData::SWORD_DURABILITY_PATTERN,
                   [](std::size_t size) { return static_cast<std::uint32_t>(size - 12); },
                   {7, 7},
                   false},
        BoundsCase{"swords_end_on_the_last_word",
                   SaveData::SWORD_DURABILITY_PATTERN,
                   [](std::size_t size) { return static_cast<std::uint32_t>(size - 12); },
                   {7, 0xFFFFFFFF},
                   true},
        BoundsCase{"bows_fill_the_buffer_to_the_limit", SaveData::BOW_DURABILITY_PATTERN,
                   [](std::size_t size) {
                       // A list that reaches its limit needs no terminator. With a limit of 14 the
                       // offset is 4096 - 56 - 4 = 4036, so the list starts at 4040 and its
                       // fourteenth word ends exactly at 4096.
                       return static_cast<std::uint32_t>(size - 4 * SaveData::BOW_LIMIT - 4);
                   },
                   std::vector<std::uint32_t>(SaveData::BOW_LIMIT, 7), true},
        BoundsCase{"bows_one_word_short_of_the_limit", SaveData::BOW_DURABILITY_PATTERN,
                   [](std::size_t size) {
                       // One word later than the case above: the offset 4040 starts the list at
                       // 4044, which leaves room for 13 words. Neither a terminator nor the limit
                       // is reached inside the buffer, so the list is refused.
                       return static_cast<std::uint32_t>(size - 4 * SaveData::BOW_LIMIT);
                   },
                   std::vector<std::uint32_t>(SaveData::BOW_LIMIT - 1, 7), false},
        BoundsCase{"materials_offset_wraps_in_32_bits",
                   SaveData::MATERIALS_PATTERN,
                   [](std::size_t) { return 0xFFFFFFFCU; },
                   {},
                   false},
        BoundsCase{"zonai_devices_far_past_the_end",
                   SaveData::Z_DEVICE_PATTERN,
                   [](std::size_t) { return 0x7FFFFFFFU; },
                   {},
                   false}),
    [](const testing::TestParamInfo<BoundsCase>& info) { return std::string(info.param.name); });

TEST(SaveDataBounds, TagAsTheLastWordIsAbsentWithoutReadingPastTheEnd) {
    // A file that ends with a tag: the inline one has no value word, the indirect one no offset.
    for (const std::uint32_t tag : {SaveData::RUPEE_PATTERN, SaveData::ARROW_PATTERN}) {
        SaveSpec spec;
        // The regular copy of the tag is left out, since the one appended below would otherwise be
        // a duplicate and the field would be absent for that reason instead.
        spec.omitted_tags = {tag};
        Bytes save = SaveBuilder::build(spec);
        // Tags lie in the file with their most significant byte first, unlike the value words,
        // which are stored least significant byte first. That is why the bytes are pushed from
        // shift 24 down to 0.
        for (int shift = 24; shift >= 0; shift -= 8) {
            save.push_back(static_cast<std::uint8_t>(tag >> shift));
        }
        const Bytes bytes(save.begin(), save.end());
        RecordingListener listener;
        SaveData data(bytes, listener);
        const Row& row = row_of(tag);
        EXPECT_FALSE(data.*row.field) << row.message;
        EXPECT_FALSE(data.are_all_addresses_set());
        // The tag itself is complete and must still be reported, at size - 4. What is missing is
        // the word after it, which would begin exactly at the end of the buffer.
        const std::string location_report =
            "location " + std::to_string(tag) + " " + std::to_string(bytes.size() - 4);
        EXPECT_NE(std::find(listener.events.begin(), listener.events.end(), location_report),
                  listener.events.end());
    }
}

// Cuts the save at each possible length, from empty to complete, so that the boundary between
// refused and accepted is pinned to the byte.
TEST(SaveDataBounds, EveryTruncationIsAcceptedExactlyWhenAllItsListsStillEnd) {
    const Bytes full = SaveBuilder::build();
    // The zonai device list is the last thing in the file: its first unused item is the last
    // word any field needs.
    const std::uint64_t needed =
        field_position(full, SaveData::Z_DEVICE_PATTERN) + 4 * (SaveSpec{}.z_devices.size() + 1);
    // Makes sure that the loop also meets lengths beyond the boundary; otherwise the accepting
    // branch would hardly be exercised.
    ASSERT_LT(needed, full.size());
    for (std::size_t length = 0; length <= full.size(); ++length) {
        const Bytes truncated(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(length));
        RecordingListener listener;
        SaveData data(truncated, listener);
        // The device count + 1 words include the terminator, so a list of 4 devices needs 20 bytes
        // from its start. One byte less must be refused, exactly that many accepted.
        ASSERT_EQ(data.are_all_addresses_set(), length >= needed) << "length " << length;
        if (data.are_all_addresses_set()) {
            // Everything a kept save can be asked stays inside it.
            data.restore_durability_to_swords();
            data.restore_durability_to_bows();
            data.restore_durability_to_shields();
            data.refill_health();
            data.set_arrows_if_greater_than_current(999);
            data.set_rupees_if_greater_than_current(999999);
            data.set_materials_quantity_if_greater_than_current(999);
            data.set_z_device_quantity_if_greater_than_current(999);
            // Operations overwrite words in place and must not grow or shrink the save.
            ASSERT_EQ(data.get_bytearray().size(), length);
        }
    }
}

TEST(SaveDataBounds, QueriesOnAnAbsentFieldFailCleanly) {
    SaveSpec spec;
    // One inline field and one list are removed, so both kinds of access are tried on an empty
    // optional.
    spec.omitted_tags = {SaveData::HEART_PATTERN, SaveData::SWORD_DURABILITY_PATTERN};
    RecordingListener listener;
    SaveData data(SaveBuilder::build(spec), listener);
    EXPECT_THROW(data.get_heart_value(), std::logic_error);
    // A refill needs the heart position to write to. It must throw before changing anything, which
    // the flag check at the end confirms.
    EXPECT_THROW(data.refill_health(), std::logic_error);
    EXPECT_THROW(data.restore_durability_to_swords(), std::logic_error);
    EXPECT_FALSE(data.is_data_modified());
}

// ---------------------------------------------------------------------------------------------
// Durability restores and list refills

struct ListCase {
    const char* name;
    // Adjusts a default spec, so a case names just the list it cares about and the other fields
    // keep their default values.
    std::function<void(SaveSpec&)> prepare;
    std::uint32_t tag;
    // Wraps the restores and the quantity setters in one signature, so that a single test body can
    // run them. Operations that take a quantity have it fixed inside the lambda.
    std::function<SaveData::Counts(SaveData&)> operate;
    std::uint32_t value; // what the operation writes
    // First the number of words raised, then the number visited. The visited count stops at the
    // terminator or at the list's limit, whichever comes first.
    SaveData::Counts expected;
};

// Shown by name in the test output instead of as raw bytes.
void PrintTo(const ListCase& c, std::ostream* out) {
    *out << c.name;
}

class ListOperationTest : public testing::TestWithParam<ListCase> {};

// Compares the whole buffer rather than just the list, so a stray write elsewhere in the save also
// fails the test.
TEST_P(ListOperationTest, RaisesTheListAndNothingElse) {
    const ListCase& c = GetParam();
    SaveSpec spec;
    c.prepare(spec);
    const Bytes save = SaveBuilder::build(spec);
    RecordingListener listener;
    SaveData data(save, listener);
    ASSERT_TRUE(data.are_all_addresses_set());

    EXPECT_EQ(c.operate(data), c.expected);

    // Work out the expected buffer independently: every visited word below the value raised.
    Bytes expected = save;
    const std::uint64_t start = field_position(save, c.tag);
    // Runs over the visited words only. For a list longer than its limit, the items beyond it must
    // therefore remain unchanged in the expected buffer.
    for (std::uint32_t i = 0; i < c.expected.second; ++i) {
        const std::size_t position = static_cast<std::size_t>(start + 4 * i);
        // Strictly below and unsigned: a word equal to the value is not counted as raised, and one
        // above it is not lowered.
        if (SaveBuilder::word_at(expected, position) < c.value) {
            SaveBuilder::set_word(expected, position, c.value);
        }
    }
    EXPECT_EQ(data.get_bytearray(), expected);
    // Visiting words is not a change; the flag depends on whether at least one of them was raised.
    EXPECT_EQ(data.is_data_modified(), c.expected.first > 0);

    // A second run finds nothing left to raise and keeps the flag as it was.
    const bool flag = data.is_data_modified();
    // The extra parentheses keep the comma inside the braces from being taken as a macro argument
    // separator.
    EXPECT_EQ(c.operate(data), (SaveData::Counts{0, c.expected.second}));
    EXPECT_EQ(data.is_data_modified(), flag);
    EXPECT_EQ(data.get_bytearray(), expected);
}

// Besides ordinary lists, the cases cover empty ones, where the count is {0, 0}, and lists at or
// past a limit. Sixteen bows give {14, 14} and 31 devices give {30, 30}, so the surplus items are
// neither raised nor counted.
INSTANTIATE_TEST_SUITE_P(
    Cases, ListOperationTest,
    testing::Values(
        ListCase{"swords",
                 [](SaveSpec& s) {
                     // With 255 as the target, 40 is raised, 255 is already there and 300 is left
                     // higher: one raised out of three visited.
                     s.swords = {40, 255, 300};
                 },
                 SaveData::SWORD_DURABILITY_PATTERN,
                 [](SaveData& d) { return d.restore_durability_to_swords(); },
                 255,
                 {1, 3}},
        ListCase{"swords_full_to_the_limit",
                 [](SaveSpec& s) { s.swords = std::vector<std::uint32_t>(20, 1); },
                 SaveData::SWORD_DURABILITY_PATTERN,
                 [](SaveData& d) { return d.restore_durability_to_swords(); },
                 255,
                 {20, 20}},
        ListCase{"bows_past_the_limit",
                 [](SaveSpec& s) { s.bows = std::vector<std::uint32_t>(16, 3); },
                 SaveData::BOW_DURABILITY_PATTERN,
                 [](SaveData& d) { return d.restore_durability_to_bows(); },
                 255,
                 {14, 14}},
        ListCase{"shields",
                 [](SaveSpec& s) {
                     // 0xFFFFFFFE is one below the terminator and must count as an ordinary, very
                     // large item. Read as signed it would be -2 and would be raised, giving 3
                     // instead of the expected 2 raised out of 4.
                     s.shields = {0, 255, 0xFFFFFFFE, 254};
                 },
                 SaveData::SHIELD_DURABILITY_PATTERN,
                 [](SaveData& d) { return d.restore_durability_to_shields(); },
                 255,
                 {2, 4}},
        ListCase{"shields_empty",
                 [](SaveSpec& s) { s.shields = {}; },
                 SaveData::SHIELD_DURABILITY_PATTERN,
                 [](SaveData& d) { return d.restore_durability_to_shields(); },
                 255,
                 {0, 0}},
        ListCase{"materials_raised",
                 [](SaveSpec& s) {
                     // The last item equals the quantity, so just 1 and 5 are raised.
                     s.materials = {1, 5, 999};
                 },
                 SaveData::MATERIALS_PATTERN,
                 [](SaveData& d) { return d.set_materials_quantity_if_greater_than_current(999); },
                 999,
                 {2, 3}},
        ListCase{"materials_zero_writes_nothing",
                 [](SaveSpec& s) {
                     // No unsigned word is below 0, so a quantity of 0 visits the three items and
                     // writes none.
                     s.materials = {1, 0, 7};
                 },
                 SaveData::MATERIALS_PATTERN,
                 [](SaveData& d) { return d.set_materials_quantity_if_greater_than_current(0); },
                 0,
                 {0, 3}},
        ListCase{"materials_empty",
                 [](SaveSpec& s) { s.materials = {}; },
                 SaveData::MATERIALS_PATTERN,
                 [](SaveData& d) { return d.set_materials_quantity_if_greater_than_current(999); },
                 999,
                 {0, 0}},
        ListCase{"materials_full_to_the_limit",
                 [](SaveSpec& s) { s.materials = std::vector<std::uint32_t>(280, 10); },
                 SaveData::MATERIALS_PATTERN,
                 [](SaveData& d) { return d.set_materials_quantity_if_greater_than_current(11); },
                 11,
                 {280, 280}},
        ListCase{"zonai_devices",
                 [](SaveSpec& s) {
                     // With 500 as the quantity, 3 and 0 are raised, 1000 is kept and 500 is
                     // equal: two raised out of four.
                     s.z_devices = {3, 0, 1000, 500};
                 },
                 SaveData::Z_DEVICE_PATTERN,
                 [](SaveData& d) { return d.set_z_device_quantity_if_greater_than_current(500); },
                 500,
                 {2, 4}},
        ListCase{"zonai_devices_past_the_limit",
                 [](SaveSpec& s) { s.z_devices = std::vector<std::uint32_t>(31, 0); },
                 SaveData::Z_DEVICE_PATTERN,
                 [](SaveData& d) { return d.set_z_device_quantity_if_greater_than_current(1); },
                 1,
                 {30, 30}}),
    [](const testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

// The list queries read the words the list's operation visits: up to the terminator or the
// limit, never past either.
TEST(SaveDataLists, QueriesReadTheWordsTheirOperationVisits) {
    using Words = std::vector<std::uint32_t>;
    SaveSpec spec;
    spec.swords = {40, 255, 300};
    // Two more bows than the limit of 14, so the query must cut the list at the limit even though
    // further words follow.
    spec.bows = Words(16, 3);
    spec.shields = {};
    spec.materials = Words(280, 10);
    spec.z_devices = {3, 0, 1000, 500};
    RecordingListener listener;
    // Declared const, which makes this test fail to compile if one of the queries stops being a
    // const member.
    const SaveData data(SaveBuilder::build(spec), listener);
    EXPECT_EQ(data.get_sword_durability_values(), (Words{40, 255, 300}));
    EXPECT_EQ(data.get_bow_durability_values(), Words(SaveData::BOW_LIMIT, 3));
    // The terminator is the very first word of the list, so the result is an empty vector and not
    // an error.
    EXPECT_EQ(data.get_shield_durability_values(), Words{});
    EXPECT_EQ(data.get_materials_quantities(), Words(SaveData::MATERIALS_LIMIT, 10));
    EXPECT_EQ(data.get_z_device_quantities(), (Words{3, 0, 1000, 500}));
}

// ---------------------------------------------------------------------------------------------
// Health, arrows and rupees

struct SingleCase {
    const char* name;
    std::function<void(SaveSpec&)> prepare;
    // Selects the word that may change. For the health cases that is the heart field; the maximum
    // is read but must stay as it was.
    std::uint32_t tag; // the field written
    std::function<SaveData::Values(SaveData&)> operate;
    // The stored value before the operation and after it. The two are equal when nothing was
    // written.
    SaveData::Values expected;
    // Expected modified flag. It follows whether the word changed in either direction, so lowering
    // health sets it too.
    bool flag;
};

// Shown by name in the test output instead of as raw bytes.
void PrintTo(const SingleCase& c, std::ostream* out) {
    *out << c.name;
}

class SingleWordOperationTest : public testing::TestWithParam<SingleCase> {};

// Applies the expected final value to a copy of the original save and compares complete buffers.
// For a case without a change this rewrites the same value, so the expected bytes equal the
// original ones.
TEST_P(SingleWordOperationTest, ReturnsBeforeAndAfterAndWritesOnlyItsWord) {
    const SingleCase& c = GetParam();
    SaveSpec spec;
    c.prepare(spec);
    const Bytes save = SaveBuilder::build(spec);
    RecordingListener listener;
    SaveData data(save, listener);
    ASSERT_TRUE(data.are_all_addresses_set());

    EXPECT_EQ(c.operate(data), c.expected);
    Bytes expected = save;
    SaveBuilder::set_word(expected, static_cast<std::size_t>(field_position(save, c.tag)),
                          c.expected.second);
    EXPECT_EQ(data.get_bytearray(), expected);
    EXPECT_EQ(data.is_data_modified(), c.flag);
}

// Gives the four health cases a plain function to share in place of four identical lambdas.
SaveData::Values refill_health(SaveData& d) {
    return d.refill_health();
}

// The arrow cases surround the quantity 999: 120 is raised, 999 is equal and 1200 is kept. A rupee
// word of 0x80000000 must also be kept; as a signed number it would be negative and would be
// overwritten with 999999.
INSTANTIATE_TEST_SUITE_P(
    Cases, SingleWordOperationTest,
    testing::Values(
        SingleCase{"health_below_max",
                   [](SaveSpec& s) {
                       s.hearts = 12;
                       s.max_hearts = 40;
                   },
                   SaveData::HEART_PATTERN,
                   refill_health,
                   {12, 40},
                   true},
        SingleCase{"health_at_max",
                   [](SaveSpec& s) {
                       s.hearts = 40;
                       s.max_hearts = 40;
                   },
                   SaveData::HEART_PATTERN,
                   refill_health,
                   {40, 40},
                   false},
        SingleCase{"health_above_max_is_lowered",
                   [](SaveSpec& s) {
                       // Health above the maximum is the one situation here in which an operation
                       // lowers a word: a refill sets hearts to the maximum rather than raising
                       // them to at least that much.
                       s.hearts = 48;
                       s.max_hearts = 40;
                   },
                   SaveData::HEART_PATTERN,
                   refill_health,
                   {48, 40},
                   true},
        SingleCase{"health_max_with_the_top_bit",
                   [](SaveSpec& s) {
                       s.hearts = 12;
                       // A maximum with the top bit set has to come back as the large unsigned
                       // number it is, not as a negative one.
                       s.max_hearts = 0x80000000;
                   },
                   SaveData::HEART_PATTERN,
                   refill_health,
                   {12, 0x80000000},
                   true},
        SingleCase{"arrows_raised",
                   [](SaveSpec& s) { s.arrows = 120; },
                   SaveData::ARROW_PATTERN,
                   [](SaveData& d) { return d.set_arrows_if_greater_than_current(999); },
                   {120, 999},
                   true},
        SingleCase{"arrows_already_more",
                   [](SaveSpec& s) { s.arrows = 1200; },
                   SaveData::ARROW_PATTERN,
                   [](SaveData& d) { return d.set_arrows_if_greater_than_current(999); },
                   {1200, 1200},
                   false},
        SingleCase{"arrows_equal",
                   [](SaveSpec& s) { s.arrows = 999; },
                   SaveData::ARROW_PATTERN,
                   [](SaveData& d) { return d.set_arrows_if_greater_than_current(999); },
                   {999, 999},
                   false},
        SingleCase{"arrows_zero",
                   [](SaveSpec& s) { s.arrows = 0; },
                   SaveData::ARROW_PATTERN,
                   [](SaveData& d) { return d.set_arrows_if_greater_than_current(0); },
                   {0, 0},
                   false},
        SingleCase{"rupees_to_the_top",
                   [](SaveSpec& s) { s.rupees = 300; },
                   SaveData::RUPEE_PATTERN,
                   [](SaveData& d) { return d.set_rupees_if_greater_than_current(999999); },
                   {300, 999999},
                   true},
        SingleCase{"rupees_with_the_top_bit_stay",
                   [](SaveSpec& s) { s.rupees = 0x80000000; },
                   SaveData::RUPEE_PATTERN,
                   [](SaveData& d) { return d.set_rupees_if_greater_than_current(999999); },
                   {0x80000000, 0x80000000},
                   false}),
    [](const testing::TestParamInfo<SingleCase>& info) { return std::string(info.param.name); });

TEST(SaveDataHealth, LoweringExtraHeartsToTheMaximumIsAChange) {
    SaveSpec spec;
    spec.hearts = 48;
    spec.max_hearts = 40;
    RecordingListener listener;
    SaveData data(SaveBuilder::build(spec), listener);
    // Returns 48 as the old value and 40 as the new one, which is how a caller can tell a lowering
    // from a refill.
    EXPECT_EQ(data.refill_health(), (SaveData::Values{48, 40}));
    EXPECT_EQ(data.get_heart_value(), 40U);
    EXPECT_EQ(data.get_max_heart_value(), 40U);
    // The word changed, so a write carries it and a reopen can undo it.
    EXPECT_TRUE(data.is_data_modified());
}

TEST(SaveDataHealth, RefillAtTheMaximumIsNoChange) {
    SaveSpec spec;
    spec.hearts = 40;
    spec.max_hearts = 40;
    RecordingListener listener;
    SaveData data(SaveBuilder::build(spec), listener);
    EXPECT_EQ(data.refill_health(), (SaveData::Values{40, 40}));
    EXPECT_FALSE(data.is_data_modified());
}

// ---------------------------------------------------------------------------------------------
// Quantity ranges

struct RangeCase {
    const char* name;
    // Takes the quantity in 64 bits, so numbers too large for a save word reach the range check
    // uncut. The result is dropped, as these cases only look at acceptance and side effects.
    std::function<void(SaveData&, std::int64_t)> operate;
    std::int64_t quantity;
    // The complete text of the error, including the refused number in decimal.
    const char* error; // nullptr: accepted
};

// Shown by name in the test output instead of as raw bytes.
void PrintTo(const RangeCase& c, std::ostream* out) {
    *out << c.name;
}

class QuantityRangeTest : public testing::TestWithParam<RangeCase> {};

// A refused quantity must raise ValueError before the first write, so both the buffer and the flag
// are compared afterwards. An accepted one must not throw.
TEST_P(QuantityRangeTest, RefusesQuantitiesOutsideTheRangeAndChangesNothing) {
    const RangeCase& c = GetParam();
    // Everything stored is 0 except the terminators, so any accepted quantity above 0 writes.
    SaveSpec spec;
    spec.arrows = 0;
    spec.rupees = 0;
    spec.materials = {0};
    spec.z_devices = {0};
    const Bytes save = SaveBuilder::build(spec);
    RecordingListener listener;
    SaveData data(save, listener);
    if (c.error) {
        try {
            c.operate(data, c.quantity);
            // Reached only when the call returned normally. FAIL records the failure and leaves
            // the test function at once.
            FAIL() << "no value error";
        } catch (const ValueError& error) {
            // Making a std::string of the expected text compares characters; two character
            // pointers would be compared by address.
            EXPECT_EQ(error.what(), std::string(c.error));
        }
        EXPECT_EQ(data.get_bytearray(), save);
        EXPECT_FALSE(data.is_data_modified());
    } else {
        EXPECT_NO_THROW(c.operate(data, c.quantity));
        // A quantity of 0 is within the range but raises nothing, as the stored values are 0 too,
        // so the flag stays down in that case.
        EXPECT_EQ(data.is_data_modified(), c.quantity > 0);
    }
}

// This and the next three functions bring the quantity setters to the signature of
// RangeCase::operate and discard their results, whose types differ between single words and lists.
void arrows(SaveData& d, std::int64_t q) {
    d.set_arrows_if_greater_than_current(q);
}
void rupees(SaveData& d, std::int64_t q) {
    d.set_rupees_if_greater_than_current(q);
}
void materials(SaveData& d, std::int64_t q) {
    d.set_materials_quantity_if_greater_than_current(q);
}
void z_devices(SaveData& d, std::int64_t q) {
    d.set_z_device_quantity_if_greater_than_current(q);
}

// The extremes show that the range check and the error text handle the full 64-bit span, including
// the lowest number, which has no positive counterpart.
constexpr std::int64_t I64_MIN = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t I64_MAX = std::numeric_limits<std::int64_t>::max();

// The accepted ranges are 0 to 999 for arrows, materials and devices, and 0 to 999999 for rupees.
// The cases stand on the bounds and just beyond them, and a few lie far outside.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuantityRangeTest,
    testing::Values(
        RangeCase{"arrows_0", arrows, 0, nullptr}, RangeCase{"arrows_999", arrows, 999, nullptr},
        RangeCase{"arrows_1000", arrows, 1000, "number of arrows is out of range: 1000"},
        RangeCase{"arrows_minus_1", arrows, -1, "number of arrows is out of range: -1"},
        // Would be 1 when cut to a word.
        RangeCase{"arrows_2_to_the_32_plus_1", arrows, 4294967297LL,
                  "number of arrows is out of range: 4294967297"},
        RangeCase{"rupees_0", rupees, 0, nullptr},
        RangeCase{"rupees_999999", rupees, 999999, nullptr},
        RangeCase{"rupees_1000000", rupees, 1000000, "number of rupees is out of range: 1000000"},
        RangeCase{"rupees_lowest", rupees, I64_MIN,
                  "number of rupees is out of range: -9223372036854775808"},
        RangeCase{"materials_0", materials, 0, nullptr},
        RangeCase{"materials_999", materials, 999, nullptr},
        RangeCase{"materials_1000", materials, 1000, "material quantity is out of range: 1000"},
        RangeCase{"materials_minus_1", materials, -1, "material quantity is out of range: -1"},
        RangeCase{"z_devices_0", z_devices, 0, nullptr},
        RangeCase{"z_devices_999", z_devices, 999, nullptr},
        RangeCase{"z_devices_1000", z_devices, 1000, "zonai device quantity is out of range: 1000"},
        RangeCase{"z_devices_minus_1", z_devices, -1, "zonai device quantity is out of range: -1"},
        RangeCase{"z_devices_highest", z_devices, I64_MAX,
                  "zonai device quantity is out of range: 9223372036854775807"}),
    [](const testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// The modified flag

TEST(SaveDataFlag, OnceRaisedItStaysThroughOperationsThatChangeNothing) {
    SaveSpec spec;
    spec.swords = {40};
    spec.hearts = 48;
    spec.max_hearts = 40;
    RecordingListener listener;
    SaveData data(SaveBuilder::build(spec), listener);
    EXPECT_FALSE(data.is_data_modified());
    // One sword below 255 is enough to raise the flag; the identical call that follows finds
    // nothing to raise and must not reset it.
    EXPECT_EQ(data.restore_durability_to_swords(), (SaveData::Counts{1, 1}));
    EXPECT_TRUE(data.is_data_modified());
    EXPECT_EQ(data.restore_durability_to_swords(), (SaveData::Counts{0, 1}));
    data.refill_health(); // lowers health: raises nothing, lowers nothing
    // A refused call must not touch the flag either, even when it was already set by an earlier
    // operation.
    EXPECT_THROW(data.set_arrows_if_greater_than_current(-1), ValueError);
    data.set_arrows_if_greater_than_current(0);
    EXPECT_TRUE(data.is_data_modified());
}

TEST(SaveDataFlag, OperationsThatChangeNothingLeaveItFalse) {
    SaveSpec spec;
    // The values are chosen so that the calls below have nothing to do: 300 and 255 are not below
    // 255, the bow list is empty and hearts equal their maximum. The quantities of 0 cannot raise
    // a word.
    spec.swords = {300};
    spec.bows = {};
    spec.shields = {255};
    spec.hearts = 40;
    spec.max_hearts = 40;
    RecordingListener listener;
    SaveData data(SaveBuilder::build(spec), listener);
    data.restore_durability_to_swords();
    data.restore_durability_to_bows();
    data.restore_durability_to_shields();
    data.refill_health();
    data.set_arrows_if_greater_than_current(0);
    data.set_rupees_if_greater_than_current(0);
    data.set_materials_quantity_if_greater_than_current(0);
    data.set_z_device_quantity_if_greater_than_current(0);
    EXPECT_FALSE(data.is_data_modified());
}

// ---------------------------------------------------------------------------------------------
// What leads to the fields: no operation may change what the next opening finds

std::vector<std::optional<std::uint64_t>> positions_of(const SaveData& data) {
    std::vector<std::optional<std::uint64_t>> positions;
    // Collects the positions in table order and keeps absent fields as empty optionals, so two
    // openings compare equal only if the same fields were found at the same places.
    for (const Row& row : ROWS) {
        positions.push_back(data.*row.field);
    }
    return positions;
}

// Names a word that SaveData must read to find another field: either that field's tag or the
// offset after it.
struct LocatorCase {
    const char* name;
    std::uint32_t covered_tag;
    std::size_t word_after_tag; // 0: the tag's own word, 1: the offset word after it
};

// Shown by name in the test output instead of as raw bytes.
void PrintTo(const LocatorCase& c, std::ostream* out) {
    *out << c.name;
}

class CoveredLocatorTest : public testing::TestWithParam<LocatorCase> {};

// The arrow word is moved onto a word that leads to another field: raising the arrows would
// then move or hide that field on the next opening, so the arrows are absent instead.
TEST_P(CoveredLocatorTest, AFieldLyingOnAWordThatLeadsToAFieldIsAbsent) {
    const LocatorCase& c = GetParam();
    Bytes save = SaveBuilder::build();
    const std::size_t covered = tag_at(save, c.covered_tag) + 4 * c.word_after_tag;
    // The arrow word is found at its offset + 4, so storing covered - 4 lands it exactly on the
    // covered word. For the materials offset at 100, the value written is 96.
    SaveBuilder::set_word(save, tag_at(save, SaveData::ARROW_PATTERN) + 4,
                          static_cast<std::uint32_t>(covered - 4));
    RecordingListener listener;
    const SaveData data(save, listener);

    EXPECT_FALSE(data.arrow_address_int.has_value());
    for (const Row& row : ROWS) {
        if (row.tag != SaveData::ARROW_PATTERN) {
            EXPECT_TRUE((data.*row.field).has_value()) << row.message;
        }
    }
}

// Covers words of fields that come both before and after the arrow in the reporting order, so the
// check cannot depend on which fields have been found so far. The last case covers the tag of an
// inline field.
INSTANTIATE_TEST_SUITE_P(
    Cases, CoveredLocatorTest,
    testing::Values(LocatorCase{"offset_of_an_earlier_list", SaveData::SWORD_DURABILITY_PATTERN, 1},
                    LocatorCase{"tag_of_a_later_list", SaveData::Z_DEVICE_PATTERN, 0},
                    LocatorCase{"offset_of_a_later_list", SaveData::MATERIALS_PATTERN, 1},
                    LocatorCase{"tag_of_an_inline_word", SaveData::HEART_PATTERN, 0}),
    [](const testing::TestParamInfo<LocatorCase>& info) { return std::string(info.param.name); });

// A material item one byte short of an aligned word whose first three bytes are those of the bow
// tag: raising it to 0x60 (96) would complete a second copy of the tag.
TEST(SaveDataTags, ARaiseNeverCompletesASecondCopyOfATag) {
    struct Case {
        std::int64_t quantity;
        SaveData::Counts counts;
    };
    // Quantity 96 would put 0x60 right after 00 92 58, so the item is visited but not raised: {0,
    // 1}. Quantity 97 puts 0x61 there, which completes no tag, and the raise goes ahead: {1, 1}.
    for (const Case& c : {Case{96, {0, 1}}, Case{97, {1, 1}}}) {
        SaveSpec spec;
        spec.total_size = 4096;
        Bytes save = SaveBuilder::build(spec);
        // With 4096 bytes this is position 4032, inside the filler at the end and away from the
        // tags and lists.
        const std::size_t word = save.size() - 64;
        SaveBuilder::set_word(save, word, 0x00589200);     // 00 92 58 | item
        SaveBuilder::set_word(save, word + 4, 0xFF000000); // item | FF
        SaveBuilder::set_word(save, word + 8, 0x00FFFFFF); // FF FF FF: the terminator
        // The item starts at 4035, on the last byte of the first word, and reads as 0. The four FF
        // bytes that follow it at 4039 form the terminator, so the list has a single item.
        const std::size_t item = word + 3;
        // Points the materials list at the unaligned item: the offset 4031 + 4 gives 4035.
        // Positions need not be multiples of 4.
        SaveBuilder::set_word(save, tag_at(save, SaveData::MATERIALS_PATTERN) + 4,
                              static_cast<std::uint32_t>(item - 4));
        RecordingListener listener;
        SaveData data(save, listener);
        ASSERT_TRUE(data.are_all_addresses_set());

        EXPECT_EQ(data.set_materials_quantity_if_greater_than_current(c.quantity), c.counts)
            << c.quantity;
        // Opens the changed buffer again, as the next start would. A second copy of the bow tag
        // would make the bow field absent and the positions would differ.
        const SaveData reopened(data.get_bytearray(), listener);
        EXPECT_EQ(positions_of(reopened), positions_of(data)) << c.quantity;
    }
}

// ---------------------------------------------------------------------------------------------
// The fixture builder itself

TEST(SaveBuilderFixture, PadsToTheRequestedSizeAndKeepsEveryTagOnce) {
    // Size 0 asks for no padding, so its length is not compared. 4099 is not a multiple of 4, and
    // 2300000 makes the tag search run through a long stretch of filler.
    for (const std::size_t size :
         {std::size_t{0}, std::size_t{4096}, std::size_t{4099}, std::size_t{2300000}}) {
        SaveSpec spec;
        spec.total_size = size;
        const Bytes save = SaveBuilder::build(spec);
        if (size != 0) {
            EXPECT_EQ(save.size(), size);
        }
        EXPECT_EQ(SaveBuilder::word_at(save, 0), 0x01020304U);
        RecordingListener listener;
        SaveData data(save, listener);
        // Each tag has to occur exactly once for this to hold, so it also shows that the filler
        // does not spell one by accident.
        EXPECT_TRUE(data.are_all_addresses_set()) << size;
    }
}

TEST(SaveBuilderFixture, RefusesASpecWhoseValueWouldSpellATag) {
    SaveSpec spec;
    spec.arrows = 0x53B27D94; // the bytes 94 7D B2 53: the arrow tag
    // The builder must refuse such a value, since the save would hold the arrow tag twice and
    // tests would fail for a reason unrelated to what they check.
    EXPECT_THROW(SaveBuilder::build(spec), std::invalid_argument);
    SaveSpec too_small;
    // The tag table alone reaches past 64 bytes, as its eighth entry starts at 96, so the
    // requested size cannot hold the save.
    too_small.total_size = 64;
    EXPECT_THROW(SaveBuilder::build(too_small), std::invalid_argument);
}

} // namespace
