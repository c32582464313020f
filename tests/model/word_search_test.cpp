#include "model/word_search.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

// Shown by name in the test output instead of as raw bytes.
void PrintTo(const WordSearch& search, std::ostream* out) {
    *out << search.name;
}

namespace {

constexpr std::uint32_t WORD = 0x8B12D062;

// A buffer of a given size filled with bytes that never form WORD, with WORD written at the given
// byte offsets.
std::vector<std::uint8_t> buffer_with_word_at(std::size_t size,
                                              const std::vector<std::uint64_t>& offsets) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<std::uint8_t>(i % 7);
    }
    for (const std::uint64_t offset : offsets) {
        std::memcpy(bytes.data() + offset, &WORD, sizeof WORD);
    }
    return bytes;
}

std::vector<std::uint64_t> every_word(std::size_t size) {
    std::vector<std::uint64_t> offsets;
    for (std::uint64_t offset = 0; offset + 4 <= size; offset += 4) {
        offsets.push_back(offset);
    }
    return offsets;
}

struct SearchCase {
    const char* name;
    std::size_t size;
    std::vector<std::uint64_t> written_at;
    std::vector<std::uint64_t> found_at;
};

// Blocks are 64 words (256 bytes) long; the cases put the word at their edges, in a short last
// block, off the 4-byte grid, and in a tail too short for it.
const std::vector<SearchCase> CASES = {
    {"Empty", 0, {}, {}},
    {"Absent", 4096, {}, {}},
    {"FirstWord", 4096, {0}, {0}},
    {"LastWordOfAFullBlock", 4096, {252}, {252}},
    {"FirstWordOfTheSecondBlock", 4096, {256}, {256}},
    {"LastWordOfTheBuffer", 4096, {4092}, {4092}},
    {"InAShortLastBlock", 4096 + 40, {4096 + 36}, {4096 + 36}},
    {"SeveralInOneBlockAndApart", 4096, {8, 12, 200, 3000}, {8, 12, 200, 3000}},
    {"OffTheGridIsNotFound", 4096, {2, 1001}, {}},
    {"ATailShorterThanAWordIsNotSearched", 4098, {4094}, {}},
    {"EveryWord", 1024, every_word(1024), every_word(1024)},
};

class WordSearchTest : public ::testing::TestWithParam<WordSearch> {};

TEST_P(WordSearchTest, FindsTheWordOnlyAtWholeAlignedWords) {
    for (const SearchCase& c : CASES) {
        const std::vector<std::uint8_t> bytes = buffer_with_word_at(c.size, c.written_at);
        EXPECT_EQ(GetParam().find(bytes, WORD), c.found_at) << c.name;
        EXPECT_EQ(find_aligned_word(bytes, WORD), c.found_at) << c.name << ", as opening searches";
    }
}

// The portable search runs everywhere; the others where the processor has what they need.
INSTANTIATE_TEST_SUITE_P(EachSearchThisProcessorRuns, WordSearchTest,
                         ::testing::ValuesIn(word_searches_this_processor_runs()),
                         [](const ::testing::TestParamInfo<WordSearch>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
