#include "model/byte_data.h"

#include <gtest/gtest.h>
#include <ostream>

#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "shared/value_error.h"

namespace {

using Bytes = ByteData::Bytes;

constexpr std::uint32_t TAG = 0x62D0128B;
constexpr ByteData::PatternBytes FF_TERMINATOR = {0xFF, 0xFF, 0xFF, 0xFF};
constexpr std::uint64_t U64_MAX = std::numeric_limits<std::uint64_t>::max();

// Records every report as one readable line, in order.
class RecordingListener : public ByteDataListener {
public:
    std::vector<std::string> events;

    void on_byte_data_pattern_location_found(std::uint32_t pattern_int,
                                             std::uint64_t location_int) override {
        events.push_back("location " + std::to_string(pattern_int) + " " +
                         std::to_string(location_int));
    }
    void on_byte_data_pattern_value_found(std::uint32_t pattern_int,
                                          std::uint32_t value_int) override {
        events.push_back("value " + std::to_string(pattern_int) + " " + std::to_string(value_int));
    }
};

std::string location_event(std::uint32_t tag, std::uint64_t location) {
    return "location " + std::to_string(tag) + " " + std::to_string(location);
}

std::string value_event(std::uint32_t tag, std::uint32_t value) {
    return "value " + std::to_string(tag) + " " + std::to_string(value);
}

Bytes words_to_bytes(const std::vector<std::uint32_t>& words) {
    Bytes bytes;
    for (std::uint32_t word : words) {
        for (int shift = 0; shift < 32; shift += 8) {
            bytes.push_back(static_cast<std::uint8_t>(word >> shift));
        }
    }
    return bytes;
}

// The tag 0x62D0128B as it stands in a file, and its little-endian twin that must not match.
const Bytes TAG_BYTES = {0x62, 0xD0, 0x12, 0x8B};
const Bytes TAG_BYTES_REVERSED = {0x8B, 0x12, 0xD0, 0x62};

Bytes buffer_with(std::size_t size, const std::vector<std::pair<std::size_t, Bytes>>& pieces) {
    Bytes bytes(size, 0x11);
    for (const auto& [position, piece] : pieces) {
        std::copy(piece.begin(), piece.end(),
                  bytes.begin() + static_cast<std::ptrdiff_t>(position));
    }
    return bytes;
}

// ---------------------------------------------------------------------------------------------
// Tag search and unique lookup

struct LookupCase {
    const char* name;
    Bytes bytes;
    std::optional<std::uint64_t> location; // the tag's own position when found exactly once
    const char* error;                     // the value error's text otherwise
};

// Shown by name in the test output instead of as raw bytes.
void PrintTo(const LookupCase& c, std::ostream* out) {
    *out << c.name;
}

const char* const NOT_FOUND = "the requested byte pattern was not found";
const char* const FOUND_TWICE = "the requested byte pattern was found more than once";

class LookupTest : public testing::TestWithParam<LookupCase> {};

TEST_P(LookupTest, FindsTheTagOnlyOnceAtAnAlignedPositionMostSignificantByteFirst) {
    const LookupCase& c = GetParam();
    RecordingListener listener;
    ByteData data(c.bytes, listener);
    if (c.location) {
        EXPECT_EQ(data.get_location_after_pattern(TAG), *c.location + 4);
        EXPECT_EQ(listener.events, std::vector<std::string>{location_event(TAG, *c.location)});
    } else {
        try {
            data.get_location_after_pattern(TAG);
            FAIL() << "no value error";
        } catch (const ValueError& error) {
            EXPECT_STREQ(error.what(), c.error);
        }
        EXPECT_TRUE(listener.events.empty());
    }
    EXPECT_EQ(data.get_bytearray(), c.bytes);
    EXPECT_FALSE(data.is_data_modified());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LookupTest,
    testing::Values(
        LookupCase{"empty", {}, std::nullopt, NOT_FOUND},
        LookupCase{"only_unaligned", buffer_with(16, {{2, TAG_BYTES}}), std::nullopt, NOT_FOUND},
        LookupCase{"little_endian_form", buffer_with(16, {{8, TAG_BYTES_REVERSED}}), std::nullopt,
                   NOT_FOUND},
        LookupCase{"most_significant_first", buffer_with(16, {{8, TAG_BYTES}}), 8, nullptr},
        LookupCase{"at_zero", buffer_with(8, {{0, TAG_BYTES}}), 0, nullptr},
        LookupCase{"two_byte_tail", buffer_with(10, {{8, {0x62, 0xD0}}}), std::nullopt, NOT_FOUND},
        LookupCase{"three_byte_tail", buffer_with(11, {{8, {0x62, 0xD0, 0x12}}}), std::nullopt,
                   NOT_FOUND},
        LookupCase{"last_whole_word_before_a_tail", buffer_with(14, {{8, TAG_BYTES}}), 8, nullptr},
        LookupCase{"twice", buffer_with(24, {{0, TAG_BYTES}, {16, TAG_BYTES}}), std::nullopt,
                   FOUND_TWICE},
        LookupCase{"twice_far_apart", buffer_with(4096, {{4, TAG_BYTES}, {4092, TAG_BYTES}}),
                   std::nullopt, FOUND_TWICE},
        LookupCase{"three_times",
                   buffer_with(32, {{0, TAG_BYTES}, {12, TAG_BYTES}, {28, TAG_BYTES}}),
                   std::nullopt, FOUND_TWICE},
        LookupCase{"aligned_once_and_unaligned_once",
                   buffer_with(24, {{6, TAG_BYTES}, {16, TAG_BYTES}}), 16, nullptr},
        // The search looks at words in blocks; hits on either side of a block's edge count.
        LookupCase{"last_word_of_a_large_buffer", buffer_with(1000, {{996, TAG_BYTES}}), 996,
                   nullptr},
        LookupCase{"both_sides_of_a_block_edge",
                   buffer_with(1024, {{252, TAG_BYTES}, {256, TAG_BYTES}}), std::nullopt,
                   FOUND_TWICE}),
    [](const testing::TestParamInfo<LookupCase>& info) { return std::string(info.param.name); });

TEST(ByteDataValueAfterPattern, ReportsThePositionThenTheValue) {
    const Bytes bytes = buffer_with(20, {{8, TAG_BYTES}, {12, {0x10, 0x00, 0x00, 0x00}}});
    {
        RecordingListener listener;
        ByteData data(bytes, listener);
        EXPECT_EQ(data.get_location_after_pattern(TAG), 12U);
        EXPECT_EQ(listener.events, std::vector<std::string>{location_event(TAG, 8)});
    }
    {
        RecordingListener listener;
        ByteData data(bytes, listener);
        EXPECT_EQ(data.get_value_after_pattern(TAG), 16U);
        EXPECT_EQ(listener.events,
                  (std::vector<std::string>{location_event(TAG, 8), value_event(TAG, 16)}));
    }
}

TEST(ByteDataValueAfterPattern, LetsTheLookupErrorsPassWithoutReporting) {
    for (const Bytes& bytes :
         {buffer_with(16, {}), buffer_with(16, {{0, TAG_BYTES}, {8, TAG_BYTES}})}) {
        RecordingListener listener;
        ByteData data(bytes, listener);
        EXPECT_THROW(data.get_value_after_pattern(TAG), ValueError);
        EXPECT_TRUE(listener.events.empty());
    }
}

TEST(ByteDataValueAfterPattern, TagAsTheLastWordHasNoValueToRead) {
    // The position is reported (the tag stands once), but the word after it is not in the
    // buffer: nothing outside is read and no value is reported.
    RecordingListener listener;
    ByteData data(buffer_with(14, {{8, TAG_BYTES}}), listener);
    EXPECT_THROW(data.get_value_after_pattern(TAG), std::out_of_range);
    EXPECT_EQ(listener.events, std::vector<std::string>{location_event(TAG, 8)});
}

// ---------------------------------------------------------------------------------------------
// Reading and bounds

TEST(ByteDataRead, WordsAreLittleEndianAndUnsignedAtAnyBytePosition) {
    RecordingListener listener;
    ByteData data({0x01, 0x02, 0x03, 0x04, 0x00, 0x00, 0x00, 0x80, 0xFF, 0xFF, 0xFF, 0xFF},
                  listener);
    EXPECT_EQ(data.get_value_at_address(0), 0x04030201U);
    EXPECT_EQ(data.get_value_at_address(1), 0x00040302U);
    EXPECT_EQ(data.get_value_at_address(4), 0x80000000U);
    EXPECT_EQ(data.get_value_at_address(8), 4294967295U);
}

struct InsideCase {
    std::uint64_t address;
    bool inside;
};

// Shown by name in the test output instead of as raw bytes.
void PrintTo(const InsideCase& c, std::ostream* out) {
    *out << "address " << c.address << (c.inside ? " inside" : " outside");
}

class WordInsideTest : public testing::TestWithParam<InsideCase> {};

TEST_P(WordInsideTest, OnlyWholeWordsInsideTheBufferAreReadOrWritten) {
    const InsideCase& c = GetParam();
    RecordingListener listener;
    const Bytes original(10, 0x22);
    ByteData data(original, listener);
    EXPECT_EQ(data.is_word_inside(c.address), c.inside);
    if (c.inside) {
        EXPECT_EQ(data.get_value_at_address(c.address), 0x22222222U);
        EXPECT_TRUE(data.write_if_gt_current(0x33333333, c.address));
        EXPECT_EQ(data.get_value_at_address(c.address), 0x33333333U);
    } else {
        EXPECT_THROW(data.get_value_at_address(c.address), std::out_of_range);
        EXPECT_THROW(data.write_if_gt_current(0xFFFFFFFF, c.address), std::out_of_range);
        EXPECT_EQ(data.get_bytearray(), original);
    }
    EXPECT_EQ(data.get_bytearray().size(), 10U);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, WordInsideTest,
    testing::Values(InsideCase{0, true}, InsideCase{5, true}, InsideCase{6, true},
                    InsideCase{7, false}, InsideCase{10, false}, InsideCase{11, false},
                    InsideCase{0xFFFFFFFFULL, false}, InsideCase{0x100000000ULL, false},
                    // address + 4 would wrap to a small number here
                    InsideCase{U64_MAX - 3, false}, InsideCase{U64_MAX, false}));

TEST(ByteDataRead, EmptyBufferHasNoWords) {
    RecordingListener listener;
    ByteData data({}, listener);
    EXPECT_FALSE(data.is_word_inside(0));
    EXPECT_THROW(data.get_value_at_address(0), std::out_of_range);
}

TEST(ByteDataConstruction, TakesTheBufferOverWithoutCopying) {
    RecordingListener listener;
    Bytes bytes(4096, 0x11);
    const std::uint8_t* storage = bytes.data();
    ByteData data(std::move(bytes), listener);
    EXPECT_EQ(data.get_bytearray().data(), storage);
    EXPECT_EQ(data.get_bytearray().size(), 4096U);
    EXPECT_FALSE(data.is_data_modified());
    EXPECT_TRUE(listener.events.empty());
}

// ---------------------------------------------------------------------------------------------
// Raising one word

struct RaiseCase {
    std::uint32_t stored;
    std::uint32_t value;
    bool written;
};

// Shown by name in the test output instead of as raw bytes.
void PrintTo(const RaiseCase& c, std::ostream* out) {
    *out << "stored " << c.stored << ", raised to " << c.value;
}

class WriteIfGreaterTest : public testing::TestWithParam<RaiseCase> {};

TEST_P(WriteIfGreaterTest, WritesOnlyAGreaterUnsignedValue) {
    const RaiseCase& c = GetParam();
    RecordingListener listener;
    // The word sits at an odd position between two others that must stay as they are.
    Bytes bytes = {0xAA, 0xAA, 0xAA};
    const Bytes stored = words_to_bytes({c.stored});
    bytes.insert(bytes.end(), stored.begin(), stored.end());
    bytes.insert(bytes.end(), {0xBB, 0xBB});
    ByteData data(bytes, listener);

    EXPECT_EQ(data.write_if_gt_current(c.value, 3), c.written);

    Bytes expected = bytes;
    const Bytes written = words_to_bytes({c.written ? c.value : c.stored});
    std::copy(written.begin(), written.end(), expected.begin() + 3);
    EXPECT_EQ(data.get_bytearray(), expected);
    EXPECT_FALSE(data.is_data_modified());
}

INSTANTIATE_TEST_SUITE_P(Values, WriteIfGreaterTest,
                         testing::Values(RaiseCase{100, 255, true}, RaiseCase{255, 255, false},
                                         RaiseCase{300, 255, false}, RaiseCase{0, 0, false},
                                         RaiseCase{0x80000000, 255, false},
                                         RaiseCase{0x7FFFFFFF, 0x80000000, true},
                                         RaiseCase{0xFFFFFFFE, 0xFFFFFFFF, true},
                                         RaiseCase{0xFFFFFFFF, 0, false}));

// ---------------------------------------------------------------------------------------------
// Raising a run

struct RunCase {
    const char* name;
    std::vector<std::uint32_t> words;
    std::uint64_t start;
    std::uint32_t value;
    std::uint32_t limit;
    ByteData::PatternBytes terminator;
    std::vector<std::uint32_t> expected_words;
    std::uint32_t expected_written;
    std::uint32_t expected_visited;
};

// Shown by name in the test output instead of as raw bytes.
void PrintTo(const RunCase& c, std::ostream* out) {
    *out << c.name;
}

class LoopWriteTest : public testing::TestWithParam<RunCase> {};

TEST_P(LoopWriteTest, RaisesUpToTheTerminatorOrTheLimit) {
    const RunCase& c = GetParam();
    RecordingListener listener;
    ByteData data(words_to_bytes(c.words), listener);
    const auto [written, visited] =
        data.loop_write_if_gt_current(c.value, c.start, c.limit, c.terminator);
    EXPECT_EQ(written, c.expected_written);
    EXPECT_EQ(visited, c.expected_visited);
    EXPECT_EQ(data.get_bytearray(), words_to_bytes(c.expected_words));
    EXPECT_FALSE(data.is_data_modified());
    EXPECT_TRUE(listener.events.empty());
}

std::vector<std::uint32_t> repeated(std::size_t count, std::uint32_t word) {
    return std::vector<std::uint32_t>(count, word);
}

std::vector<std::uint32_t> concat(std::vector<std::uint32_t> a,
                                  const std::vector<std::uint32_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

INSTANTIATE_TEST_SUITE_P(
    Runs, LoopWriteTest,
    testing::Values(
        RunCase{"mixed_then_terminator",
                {100, 300, 0, 0xFFFFFFFF, 7},
                0,
                255,
                20,
                FF_TERMINATOR,
                {255, 300, 255, 0xFFFFFFFF, 7},
                2,
                3},
        RunCase{"terminator_first",
                {0xFFFFFFFF, 1, 2},
                0,
                255,
                20,
                FF_TERMINATOR,
                {0xFFFFFFFF, 1, 2},
                0,
                0},
        RunCase{"limit_before_the_end", repeated(20, 0), 0, 255, 14, FF_TERMINATOR,
                concat(repeated(14, 255), repeated(6, 0)), 14, 14},
        RunCase{"limit_zero", {1, 2}, 0, 255, 0, FF_TERMINATOR, {1, 2}, 0, 0},
        RunCase{"limit_zero_past_the_end", {1, 2}, 400, 255, 0, FF_TERMINATOR, {1, 2}, 0, 0},
        RunCase{"sign_bit_is_a_large_value",
                {0x80000000, 0, 0xFFFFFFFF},
                0,
                255,
                20,
                FF_TERMINATOR,
                {0x80000000, 255, 0xFFFFFFFF},
                1,
                2},
        RunCase{"fffffffe_is_no_terminator",
                {0xFFFFFFFE, 0xFFFFFFFF},
                0,
                255,
                20,
                FF_TERMINATOR,
                {0xFFFFFFFE, 0xFFFFFFFF},
                0,
                1},
        RunCase{"starts_inside_the_buffer",
                {0, 0, 10, 20, 0xFFFFFFFF},
                8,
                15,
                20,
                FF_TERMINATOR,
                {0, 0, 15, 20, 0xFFFFFFFF},
                1,
                2},
        RunCase{"unaligned_start",
                {0x00000000, 0x00000000, 0xFFFF0000, 0x0000FFFF},
                2,
                1,
                20,
                FF_TERMINATOR,
                // the words at 2 and 6 are raised to 1; at 10 the bytes FF FF FF FF stop it
                {0x00010000, 0x00010000, 0xFFFF0000, 0x0000FFFF},
                2,
                2},
        // The terminator is compared as raw bytes, first byte first.
        RunCase{"other_terminator",
                {5, 0x04030201, 5},
                0,
                9,
                20,
                {0x01, 0x02, 0x03, 0x04},
                {9, 0x04030201, 5},
                1,
                1},
        RunCase{"reversed_terminator_bytes_do_not_stop",
                {5, 0x01020304, 5, 0x04030201},
                0,
                9,
                20,
                {0x01, 0x02, 0x03, 0x04},
                {9, 0x01020304, 9, 0x04030201},
                2,
                3},
        RunCase{"run_filling_the_buffer_exactly", repeated(3, 1), 0, 2, 3, FF_TERMINATOR,
                repeated(3, 2), 3, 3}),
    [](const testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

struct RunBoundsCase {
    const char* name;
    Bytes bytes;
    std::uint64_t start;
    std::uint32_t limit;
    bool inside;
};

// Shown by name in the test output instead of as raw bytes.
void PrintTo(const RunBoundsCase& c, std::ostream* out) {
    *out << c.name;
}

class RunInsideTest : public testing::TestWithParam<RunBoundsCase> {};

TEST_P(RunInsideTest, ARunLeavingTheBufferChangesNothing) {
    const RunBoundsCase& c = GetParam();
    RecordingListener listener;
    ByteData data(c.bytes, listener);
    EXPECT_EQ(data.is_run_inside(c.start, c.limit, FF_TERMINATOR), c.inside);
    if (c.inside) {
        EXPECT_NO_THROW(data.loop_write_if_gt_current(0xFFFFFFFE, c.start, c.limit, FF_TERMINATOR));
    } else {
        EXPECT_THROW(data.loop_write_if_gt_current(0xFFFFFFFE, c.start, c.limit, FF_TERMINATOR),
                     std::out_of_range);
        // Not even the words before the edge were raised.
        EXPECT_EQ(data.get_bytearray(), c.bytes);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, RunInsideTest,
    testing::Values(
        RunBoundsCase{"limit_reaches_past_the_end", words_to_bytes({1, 2, 3}), 0, 4, false},
        RunBoundsCase{"limit_ends_at_the_end", words_to_bytes({1, 2, 3}), 0, 3, true},
        RunBoundsCase{"terminator_in_the_last_word", words_to_bytes({1, 2, 0xFFFFFFFF}), 0, 20,
                      true},
        RunBoundsCase{"partial_last_word", Bytes(10, 0x01), 0, 3, false},
        RunBoundsCase{"partial_terminator_at_the_tail", Bytes{1, 1, 1, 1, 0xFF, 0xFF, 0xFF}, 0, 5,
                      false},
        RunBoundsCase{"start_at_the_end", words_to_bytes({1, 2}), 8, 1, false},
        RunBoundsCase{"start_far_away", words_to_bytes({1, 2}), 0x100000000ULL, 20, false},
        RunBoundsCase{"start_near_the_top", words_to_bytes({1, 2}), U64_MAX - 3, 20, false},
        RunBoundsCase{"limit_zero_far_away", words_to_bytes({1, 2}), U64_MAX, 0, true}),
    [](const testing::TestParamInfo<RunBoundsCase>& info) { return std::string(info.param.name); });

TEST(ByteDataFlag, WritesThroughTheWordBufferNeverRaiseTheFlag) {
    RecordingListener listener;
    ByteData data(words_to_bytes({0, 0, 0xFFFFFFFF}), listener);
    ASSERT_TRUE(data.write_if_gt_current(5, 0));
    ASSERT_EQ(data.loop_write_if_gt_current(9, 0, 20, FF_TERMINATOR),
              (std::pair<std::uint32_t, std::uint32_t>{2, 2}));
    EXPECT_FALSE(data.is_data_modified());
}

} // namespace
