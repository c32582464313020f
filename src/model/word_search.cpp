#include "model/word_search.h"

#include <algorithm>
#include <cstring>

#if (defined(__GNUC__) || defined(__clang__)) && (defined(__x86_64__) || defined(__i386__))
#define BRALLOWICK_WIDE_WORD_SEARCH 1
#endif

namespace {

// Words are checked in blocks: a block without a hit (nearly all of them) costs one pass of
// comparisons that the compiler can vectorise, and only a block with a hit is looked at again.
constexpr std::size_t SEARCH_BLOCK_WORDS = 64;

std::uint32_t load_native(const std::uint8_t* bytes) {
    std::uint32_t word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// True when one of the count words at words equals needle. For d = word ^ needle,
// (d - 1) & ~d has its top bit set exactly when d is 0: plain arithmetic without branches.
[[gnu::always_inline]] inline bool block_holds(const std::uint8_t* words, std::size_t count,
                                               std::uint32_t needle) {
    std::uint32_t any_hit = 0;
    for (std::size_t w = 0; w < count; ++w) {
        const std::uint32_t difference = load_native(words + 4 * w) ^ needle;
        any_hit |= (difference - 1) & ~difference;
    }
    return (any_hit >> 31) != 0;
}

// The search itself, inlined into each processor's version below so that the compiler
// vectorises it for that processor.
[[gnu::always_inline]] inline std::vector<std::uint64_t>
find_in_blocks(std::span<const std::uint8_t> bytes, std::uint32_t needle) {
    const std::size_t word_count = bytes.size() / 4;
    const std::uint8_t* data = bytes.data();
    std::vector<std::uint64_t> locations;
    for (std::size_t block = 0; block < word_count; block += SEARCH_BLOCK_WORDS) {
        const std::size_t count = std::min(SEARCH_BLOCK_WORDS, word_count - block);
        const std::uint8_t* words = data + 4 * block;
        // Full blocks have a fixed length, which lets the compiler vectorise the check.
        const bool holds_needle = count == SEARCH_BLOCK_WORDS
                                      ? block_holds(words, SEARCH_BLOCK_WORDS, needle)
                                      : block_holds(words, count, needle);
        if (!holds_needle) {
            continue;
        }
        for (std::size_t w = 0; w < count; ++w) {
            if (load_native(words + 4 * w) == needle) {
                locations.push_back(4 * static_cast<std::uint64_t>(block + w));
            }
        }
    }
    return locations;
}

std::vector<std::uint64_t> find_portably(std::span<const std::uint8_t> bytes,
                                         std::uint32_t needle) {
    return find_in_blocks(bytes, needle);
}

#ifdef BRALLOWICK_WIDE_WORD_SEARCH
[[gnu::target("avx2")]] std::vector<std::uint64_t>
find_with_avx2(std::span<const std::uint8_t> bytes, std::uint32_t needle) {
    return find_in_blocks(bytes, needle);
}

bool processor_has_avx2() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
}
#endif

} // namespace

std::vector<WordSearch> word_searches_this_processor_runs() {
    std::vector<WordSearch> searches{{"portable", find_portably}};
#ifdef BRALLOWICK_WIDE_WORD_SEARCH
    if (processor_has_avx2()) {
        searches.push_back({"avx2", find_with_avx2});
    }
#endif
    return searches;
}

std::vector<std::uint64_t> find_aligned_word(std::span<const std::uint8_t> bytes,
                                             std::uint32_t native_word) {
    // The last is the widest.
    static const auto find = word_searches_this_processor_runs().back().find;
    return find(bytes, native_word);
}
