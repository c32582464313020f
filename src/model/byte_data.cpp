#include "model/byte_data.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

#include "model/word_search.h"
#include "shared/translation.h"
#include "shared/value_error.h"

namespace {

std::uint32_t load_native(const std::uint8_t* bytes) {
    std::uint32_t word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// A tag's bytes as they stand in the file: most significant first.
ByteData::PatternBytes tag_bytes(std::uint32_t pattern_int) {
    return {static_cast<std::uint8_t>(pattern_int >> 24),
            static_cast<std::uint8_t>(pattern_int >> 16),
            static_cast<std::uint8_t>(pattern_int >> 8), static_cast<std::uint8_t>(pattern_int)};
}

} // namespace

ByteData::ByteData(Bytes bytearray, ByteDataListener& listener)
    : m_bytearray(std::move(bytearray)), listener(listener) {}

bool ByteData::is_word_inside(std::uint64_t address_int) const {
    const std::uint64_t size = m_bytearray.size();
    // Written so that no sum can wrap, whatever the address.
    return address_int <= size && size - address_int >= 4;
}

bool ByteData::is_run_inside(std::uint64_t start_address, std::uint32_t iteration_limit,
                             const PatternBytes& terminate_pattern_bytes) const {
    std::uint64_t position = start_address;
    for (std::uint32_t i = 0; i < iteration_limit; ++i) {
        if (!is_word_inside(position)) {
            return false;
        }
        if (std::equal(terminate_pattern_bytes.begin(), terminate_pattern_bytes.end(),
                       m_bytearray.begin() + static_cast<std::ptrdiff_t>(position))) {
            return true;
        }
        // position + 4 is at most the buffer's length here, so this cannot wrap.
        position += 4;
    }
    return true;
}

std::uint32_t ByteData::get_value_at_address(std::uint64_t address_int) const {
    if (!is_word_inside(address_int)) {
        throw std::out_of_range("the word at position " + std::to_string(address_int) +
                                " does not lie inside the buffer of " +
                                std::to_string(m_bytearray.size()) + " bytes");
    }
    const std::uint8_t* bytes = m_bytearray.data() + address_int;
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

void ByteData::write_word(std::uint64_t address_int, std::uint32_t value_int) {
    if (!is_word_inside(address_int)) {
        throw std::out_of_range("the word at position " + std::to_string(address_int) +
                                " does not lie inside the buffer of " +
                                std::to_string(m_bytearray.size()) + " bytes");
    }
    std::uint8_t* bytes = m_bytearray.data() + address_int;
    bytes[0] = static_cast<std::uint8_t>(value_int);
    bytes[1] = static_cast<std::uint8_t>(value_int >> 8);
    bytes[2] = static_cast<std::uint8_t>(value_int >> 16);
    bytes[3] = static_cast<std::uint8_t>(value_int >> 24);
}

void ByteData::guard_tags(const std::vector<std::uint32_t>& patterns) {
    m_guarded_tags.clear();
    for (std::uint32_t pattern : patterns) {
        m_guarded_tags.push_back(tag_bytes(pattern));
    }
}

bool ByteData::would_forge_guarded_tag(std::uint64_t address_int, std::uint32_t value_int) const {
    if (!is_word_inside(address_int)) {
        return false;
    }
    const std::uint8_t value_bytes[4] = {
        static_cast<std::uint8_t>(value_int), static_cast<std::uint8_t>(value_int >> 8),
        static_cast<std::uint8_t>(value_int >> 16), static_cast<std::uint8_t>(value_int >> 24)};
    // The write touches one aligned word, or two when it is not aligned itself.
    const std::uint64_t first_word = address_int & ~std::uint64_t{3};
    for (std::uint64_t word = first_word; word < address_int + 4; word += 4) {
        if (!is_word_inside(word)) {
            continue;
        }
        PatternBytes before;
        std::copy_n(m_bytearray.begin() + static_cast<std::ptrdiff_t>(word), 4, before.begin());
        PatternBytes after = before;
        for (std::uint64_t byte = word; byte < word + 4; ++byte) {
            if (byte >= address_int && byte < address_int + 4) {
                after[byte - word] = value_bytes[byte - address_int];
            }
        }
        for (const PatternBytes& tag : m_guarded_tags) {
            if (after == tag && before != tag) {
                return true;
            }
        }
    }
    return false;
}

bool ByteData::write_if_gt_current(std::uint32_t value_int, std::uint64_t address_int) {
    if (value_int > get_value_at_address(address_int) &&
        !would_forge_guarded_tag(address_int, value_int)) {
        write_word(address_int, value_int);
        return true;
    }
    return false;
}

std::pair<std::uint32_t, std::uint32_t>
ByteData::loop_write_if_gt_current(std::uint32_t value_int, std::uint64_t start_address,
                                   std::uint32_t iteration_limit,
                                   const PatternBytes& terminate_pattern_bytes) {
    // Checked whole before the first write, so a run that leaves the buffer changes nothing.
    if (!is_run_inside(start_address, iteration_limit, terminate_pattern_bytes)) {
        throw std::out_of_range("the run of words from position " + std::to_string(start_address) +
                                " does not lie inside the buffer of " +
                                std::to_string(m_bytearray.size()) + " bytes");
    }
    std::uint32_t num_locations_changed = 0;
    std::uint32_t num_locations_total = 0;
    std::uint64_t position = start_address;
    for (std::uint32_t i = 0; i < iteration_limit; ++i, position += 4) {
        if (std::equal(terminate_pattern_bytes.begin(), terminate_pattern_bytes.end(),
                       m_bytearray.begin() + static_cast<std::ptrdiff_t>(position))) {
            break;
        }
        ++num_locations_total;
        if (write_if_gt_current(value_int, position)) {
            ++num_locations_changed;
        }
    }
    return {num_locations_changed, num_locations_total};
}

std::vector<std::uint64_t> ByteData::_build_pattern_location_list(std::uint32_t pattern_int) const {
    // The tag's bytes stand most significant first; read them back as a native word so that
    // each aligned position costs one comparison, whatever the machine's byte order.
    const PatternBytes pattern_bytes = tag_bytes(pattern_int);
    return find_aligned_word(m_bytearray, load_native(pattern_bytes.data()));
}

std::uint64_t ByteData::get_location_after_pattern(std::uint32_t pattern_as_int) {
    const std::vector<std::uint64_t> locations = _build_pattern_location_list(pattern_as_int);
    if (locations.size() >= 2) {
        throw ValueError(
            translate("ByteData", "the requested byte pattern was found more than once"));
    }
    if (locations.empty()) {
        throw ValueError(translate("ByteData", "the requested byte pattern was not found"));
    }
    listener.on_byte_data_pattern_location_found(pattern_as_int, locations.front());
    return locations.front() + 4;
}

std::uint32_t ByteData::get_value_after_pattern(std::uint32_t pattern_int) {
    const std::uint64_t location = get_location_after_pattern(pattern_int);
    const std::uint32_t value = get_value_at_address(location);
    listener.on_byte_data_pattern_value_found(pattern_int, value);
    return value;
}
