#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "model/byte_data_listener.h"

// The whole contents of one file as 4-byte little-endian words, with an aligned tag search
// and writes that only ever raise a stored value. Knows nothing of the game.
//
// Positions are byte offsets, computed in 64 bits so that offsets read from a file can never
// wrap. No byte outside the buffer is ever read or written: an operation asked to touch a word
// that does not lie wholly inside the buffer throws std::out_of_range and changes nothing.
// The buffer's length never changes.
class ByteData {
public:
    using Bytes = std::vector<std::uint8_t>;
    using PatternBytes = std::array<std::uint8_t, 4>;

    // Takes the buffer over (moved, never copied). Searches nothing.
    ByteData(Bytes bytearray, ByteDataListener& listener);

    bool is_data_modified() const { return is_modified; }
    const Bytes& get_bytearray() const { return m_bytearray; }

    std::uint32_t get_value_at_address(std::uint64_t address_int) const;

    // Writes value_int at address_int only when it is greater than the stored word and the
    // write would not forge a guarded tag (see would_forge_guarded_tag).
    bool write_if_gt_current(std::uint32_t value_int, std::uint64_t address_int);

    // Raises every word of the run from start_address, at most iteration_limit words, stopping
    // at the terminator. Returns (words written, words visited).
    std::pair<std::uint32_t, std::uint32_t>
    loop_write_if_gt_current(std::uint32_t value_int, std::uint64_t start_address,
                             std::uint32_t iteration_limit,
                             const PatternBytes& terminate_pattern_bytes);

    // The position just after the tag; ValueError unless the tag stands exactly once.
    std::uint64_t get_location_after_pattern(std::uint32_t pattern_as_int);
    // The word just after the tag; same errors.
    std::uint32_t get_value_after_pattern(std::uint32_t pattern_int);

    // True when writing value_int at address_int would make an aligned word read as one of the
    // guarded tags where it did not before: the next search would then find that tag twice.
    bool would_forge_guarded_tag(std::uint64_t address_int, std::uint32_t value_int) const;

    // True when the word at address_int lies wholly inside the buffer.
    bool is_word_inside(std::uint64_t address_int) const;
    // True when every word a run would visit (up to its terminator or its limit) lies wholly
    // inside the buffer.
    bool is_run_inside(std::uint64_t start_address, std::uint32_t iteration_limit,
                       const PatternBytes& terminate_pattern_bytes) const;

protected:
    Bytes m_bytearray;
    ByteDataListener& listener;
    bool is_modified = false;

    void write_word(std::uint64_t address_int, std::uint32_t value_int);
    // The tags that no write may create a second copy of.
    void guard_tags(const std::vector<std::uint32_t>& patterns);

private:
    std::vector<PatternBytes> m_guarded_tags;

    std::vector<std::uint64_t> _build_pattern_location_list(std::uint32_t pattern_int) const;
};
