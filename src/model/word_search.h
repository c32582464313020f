#pragma once

#include <cstdint>
#include <span>
#include <vector>

// Finds a 4-byte word in a buffer at the positions that are multiples of 4; a tail of fewer
// than four bytes never matches. The word is compared as it stands in memory (native order).
//
// The search runs over a whole save for each of its tags, so it is the bulk of opening one. On
// processors with AVX2 it checks eight words per comparison instead of four; the choice is made
// once, at the first search, from what the processor reports.
std::vector<std::uint64_t> find_aligned_word(std::span<const std::uint8_t> bytes,
                                             std::uint32_t native_word);

// One way of searching, for tests that hold every way this processor can run to the same result.
struct WordSearch {
    const char* name;
    std::vector<std::uint64_t> (*find)(std::span<const std::uint8_t> bytes,
                                       std::uint32_t native_word);
};
std::vector<WordSearch> word_searches_this_processor_runs();
