// Fuzz target: a SaveData built from arbitrary bytes must never touch a byte outside its buffer,
// never change the buffer's length, and never lower a quantity or a durability, whatever the
// file says and whichever operations run in whatever order.
//
// Input layout: the save is every byte but a trailer of TRAILER_SIZE bytes at the end (a shorter
// input is all save and runs no operation). The trailer holds four amount words (arrows, rupees,
// materials, z-devices; little-endian) and then OPERATION_COUNT bytes, each choosing one of the
// eight restores and refills. Operations run only on a save with all nine fields, as in the
// program.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/save_data.h"
#include "model/save_data_listener.h"
#include "shared/quantity_limits.h"
#include "shared/value_error.h"

namespace {

// The checks themselves carry no coverage feedback: it would only steer the fuzzer towards the
// checker's own branches, and its comparison hooks would cost more than the model under test.
#define CHECKER __attribute__((no_sanitize("coverage")))

constexpr std::size_t AMOUNT_COUNT = 4;
constexpr std::size_t OPERATION_COUNT = 16;
constexpr std::size_t TRAILER_SIZE = 4 * AMOUNT_COUNT + OPERATION_COUNT;

class NullListener : public SaveDataListener {
public:
    void on_save_data_message(const std::string&) override {}
    void on_byte_data_pattern_location_found(std::uint32_t, std::uint64_t) override {}
    void on_byte_data_pattern_value_found(std::uint32_t, std::uint32_t) override {}
};

[[noreturn]] CHECKER void violation(const char* what, std::uint64_t position = 0) {
    std::fprintf(stderr, "save data fuzzer: %s (position %llu)\n", what,
                 static_cast<unsigned long long>(position));
    std::abort();
}

CHECKER void check(bool condition, const char* what, std::uint64_t position = 0) {
    if (!condition) {
        violation(what, position);
    }
}

CHECKER std::uint32_t word_at(const std::vector<std::uint8_t>& bytes, std::uint64_t position) {
    return static_cast<std::uint32_t>(bytes[position]) |
           static_cast<std::uint32_t>(bytes[position + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[position + 2]) << 16 |
           static_cast<std::uint32_t>(bytes[position + 3]) << 24;
}

CHECKER bool is_terminator(const std::vector<std::uint8_t>& bytes, std::uint64_t position) {
    return bytes[position] == 0xFF && bytes[position + 1] == 0xFF && bytes[position + 2] == 0xFF &&
           bytes[position + 3] == 0xFF;
}

// The nine positions the model found, in one comparable list.
CHECKER std::vector<std::optional<std::uint64_t>> positions_of(const SaveData& save) {
    return {save.sword_durability_address_int,
            save.bow_durability_address_int,
            save.shield_durability_address_int,
            save.heart_address_int,
            save.max_heart_address_int,
            save.arrow_address_int,
            save.rupee_address_int,
            save.materials_address_int,
            save.z_device_address_int};
}

// The positions of every word an operation may write, worked out here from the bytes alone.
struct FieldWords {
    std::vector<std::uint64_t> quantity_words; // durabilities, arrows, rupees, materials, devices
    std::optional<std::uint64_t> heart_word;
    std::optional<std::uint64_t> max_heart_word;
};

CHECKER void add_list(FieldWords& words, const std::vector<std::uint8_t>& bytes,
                      const std::optional<std::uint64_t>& start, std::uint32_t limit) {
    if (!start) {
        return;
    }
    for (std::uint32_t i = 0; i < limit; ++i) {
        const std::uint64_t position = *start + 4ull * i;
        // A present field lies wholly inside the buffer, up to its terminator or limit.
        check(position <= bytes.size() && bytes.size() - position >= 4,
              "a present list runs outside the buffer", position);
        if (is_terminator(bytes, position)) {
            return;
        }
        words.quantity_words.push_back(position);
    }
}

CHECKER void add_word(std::vector<std::uint64_t>& list, const std::vector<std::uint8_t>& bytes,
                      const std::optional<std::uint64_t>& position) {
    if (!position) {
        return;
    }
    check(*position <= bytes.size() && bytes.size() - *position >= 4,
          "a present word lies outside the buffer", *position);
    list.push_back(*position);
}

CHECKER FieldWords field_words(const SaveData& save, const std::vector<std::uint8_t>& bytes) {
    FieldWords words;
    add_list(words, bytes, save.sword_durability_address_int, SaveData::SWORD_LIMIT);
    add_list(words, bytes, save.bow_durability_address_int, SaveData::BOW_LIMIT);
    add_list(words, bytes, save.shield_durability_address_int, SaveData::SHIELD_LIMIT);
    add_list(words, bytes, save.materials_address_int, SaveData::MATERIALS_LIMIT);
    add_list(words, bytes, save.z_device_address_int, SaveData::ZONAI_DEVICE_LIMIT);
    add_word(words.quantity_words, bytes, save.arrow_address_int);
    add_word(words.quantity_words, bytes, save.rupee_address_int);
    std::vector<std::uint64_t> hearts;
    add_word(hearts, bytes, save.heart_address_int);
    if (!hearts.empty()) {
        words.heart_word = hearts.front();
    }
    hearts.clear();
    add_word(hearts, bytes, save.max_heart_address_int);
    if (!hearts.empty()) {
        words.max_heart_word = hearts.front();
    }
    return words;
}

CHECKER bool inside_word(std::uint64_t byte, std::uint64_t word) {
    return byte >= word && byte < word + 4;
}

// Compares the buffer before and after one operation.
CHECKER void check_step(const std::vector<std::uint8_t>& before,
                        const std::vector<std::uint8_t>& after, const FieldWords& words) {
    check(after.size() == before.size(), "the buffer's length changed");
    for (std::uint64_t position : words.quantity_words) {
        check(word_at(after, position) >= word_at(before, position), "a quantity was lowered",
              position);
    }
    if (words.heart_word) {
        const std::uint32_t old_heart = word_at(before, *words.heart_word);
        const std::uint32_t new_heart = word_at(after, *words.heart_word);
        const bool became_max =
            words.max_heart_word && new_heart == word_at(before, *words.max_heart_word);
        check(new_heart >= old_heart || became_max,
              "the health was lowered to something other than its maximum", *words.heart_word);
    }
    // Blocks are compared whole first: nearly every block is unchanged, and a byte-by-byte
    // pass over all of them would dominate the time of each run.
    constexpr std::uint64_t block = 64;
    for (std::uint64_t start = 0; start < after.size(); start += block) {
        const std::uint64_t length = std::min<std::uint64_t>(block, after.size() - start);
        if (std::memcmp(after.data() + start, before.data() + start, length) == 0) {
            continue;
        }
        for (std::uint64_t byte = start; byte < start + length; ++byte) {
            if (after[byte] == before[byte]) {
                continue;
            }
            bool known = words.heart_word && inside_word(byte, *words.heart_word);
            for (std::size_t i = 0; !known && i < words.quantity_words.size(); ++i) {
                known = inside_word(byte, words.quantity_words[i]);
            }
            check(known, "a byte outside every field changed", byte);
        }
    }
}

std::uint32_t trailer_word(const std::uint8_t* trailer, std::size_t index) {
    const std::uint8_t* bytes = trailer + 4 * index;
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

// Half the words give an amount in or just past the accepted range, the other half any
// 32-bit signed value, so that refused amounts (negative or far too large) are tried as well.
std::int64_t amount_from(std::uint32_t word, std::int64_t max_quantity) {
    if ((word & 0x80000000u) == 0) {
        return static_cast<std::int64_t>(word % static_cast<std::uint32_t>(max_quantity + 2));
    }
    return static_cast<std::int64_t>(static_cast<std::int32_t>(word));
}

CHECKER void check_counts(const SaveData::Counts& counts, std::uint32_t limit) {
    check(counts.first <= counts.second, "more words written than visited");
    check(counts.second <= limit, "more words visited than the list's limit");
}

CHECKER void check_raise(const SaveData::Values& values, std::int64_t amount) {
    const std::uint64_t expected =
        values.first >= static_cast<std::uint64_t>(amount) ? values.first : amount;
    check(values.second == expected, "a single refill did not end at the larger value");
}

// Runs one operation; a refused amount must leave the buffer and the flag as they were.
void run_operation(SaveData& save, std::uint8_t choice, const std::int64_t amounts[4]) {
    const bool was_modified = save.is_data_modified();
    const std::vector<std::uint8_t> before = save.get_bytearray();
    try {
        switch (choice % 8) {
        case 0:
            check_counts(save.restore_durability_to_swords(), SaveData::SWORD_LIMIT);
            break;
        case 1:
            check_counts(save.restore_durability_to_bows(), SaveData::BOW_LIMIT);
            break;
        case 2:
            check_counts(save.restore_durability_to_shields(), SaveData::SHIELD_LIMIT);
            break;
        case 3: {
            const SaveData::Values values = save.refill_health();
            check(values.second == save.get_max_heart_value(), "health did not become its max");
            break;
        }
        case 4:
            check_raise(save.set_arrows_if_greater_than_current(amounts[0]), amounts[0]);
            break;
        case 5:
            check_raise(save.set_rupees_if_greater_than_current(amounts[1]), amounts[1]);
            break;
        case 6:
            check_counts(save.set_materials_quantity_if_greater_than_current(amounts[2]),
                         SaveData::MATERIALS_LIMIT);
            break;
        default:
            check_counts(save.set_z_device_quantity_if_greater_than_current(amounts[3]),
                         SaveData::ZONAI_DEVICE_LIMIT);
            break;
        }
    } catch (const ValueError&) {
        check(save.get_bytearray() == before, "a refused amount changed the buffer");
        check(save.is_data_modified() == was_modified, "a refused amount changed the flag");
        return;
    } catch (const std::logic_error&) {
        // Absent fields and words outside the buffer: never so on a complete save.
        violation("an operation failed on a complete save");
    }
    check(!was_modified || save.is_data_modified(), "the modified flag went back to false");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const bool has_trailer = size >= TRAILER_SIZE;
    const std::size_t save_size = has_trailer ? size - TRAILER_SIZE : size;
    const std::uint8_t* trailer = data + save_size;

    NullListener listener;
    SaveData save(std::vector<std::uint8_t>(data, data + save_size), listener);
    check(save.get_bytearray().size() == save_size, "construction changed the buffer's length");
    check(!save.is_data_modified(), "a new save counts as modified");
    check(std::equal(save.get_bytearray().begin(), save.get_bytearray().end(), data),
          "construction changed the buffer");
    // The program keeps only a save with all nine fields; only such a save is ever changed.
    if (!has_trailer || !save.are_all_addresses_set()) {
        return 0;
    }

    const std::int64_t amounts[AMOUNT_COUNT] = {
        amount_from(trailer_word(trailer, 0), ARROW_MAX_QTY),
        amount_from(trailer_word(trailer, 1), RUPEE_MAX_QTY),
        amount_from(trailer_word(trailer, 2), MATERIALS_MAX_QTY),
        amount_from(trailer_word(trailer, 3), Z_DEVICE_MAX_QTY),
    };
    const std::uint8_t* operations = trailer + 4 * AMOUNT_COUNT;

    // The words are fixed by the unchanged file: later writes never move a field.
    const FieldWords words = field_words(save, save.get_bytearray());
    const std::vector<std::uint8_t> original = save.get_bytearray();
    for (std::size_t i = 0; i < OPERATION_COUNT; ++i) {
        const std::vector<std::uint8_t> before = save.get_bytearray();
        run_operation(save, operations[i], amounts);
        check_step(before, save.get_bytearray(), words);
    }
    // And over the whole run, not only step by step.
    check_step(original, save.get_bytearray(), words);
    // What the program writes must open again as the same save: the operations may change
    // values, never the table that leads to them.
    NullListener reparse_listener;
    const SaveData reparsed(save.get_bytearray(), reparse_listener);
    check(reparsed.are_all_addresses_set(), "the written save no longer has all nine fields");
    check(positions_of(reparsed) == positions_of(save),
          "the written save opens with its fields elsewhere");
    return 0;
}
