#include "demo_saves/save_builder.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <stdexcept>
#include <string>

#include "model/save_data.h"

namespace {

constexpr std::uint32_t MAGIC_WORD = 0x01020304;
constexpr std::uint32_t VERSION_WORD = 0x003C8E30;
constexpr std::size_t TABLE_START = 0x28;
constexpr std::uint32_t UNUSED_ITEM = 0xFFFFFFFF;

enum class Kind { inline_word, indirect };

struct Field {
    std::uint32_t tag;
    Kind kind;
    std::uint32_t capacity; // list fields: unused items pad the list up to this many words
};

// Table order; the data area holds the indirect fields in the same order.
constexpr std::array<Field, 9> FIELDS = {{
    {SaveData::SWORD_DURABILITY_PATTERN, Kind::indirect, SaveData::SWORD_LIMIT},
    {SaveData::BOW_DURABILITY_PATTERN, Kind::indirect, SaveData::BOW_LIMIT},
    {SaveData::SHIELD_DURABILITY_PATTERN, Kind::indirect, SaveData::SHIELD_LIMIT},
    {SaveData::HEART_PATTERN, Kind::inline_word, 0},
    {SaveData::MAX_HEART_PATTERN, Kind::inline_word, 0},
    {SaveData::ARROW_PATTERN, Kind::indirect, 1},
    {SaveData::RUPEE_PATTERN, Kind::inline_word, 0},
    {SaveData::MATERIALS_PATTERN, Kind::indirect, SaveData::MATERIALS_LIMIT},
    {SaveData::Z_DEVICE_PATTERN, Kind::indirect, SaveData::ZONAI_DEVICE_LIMIT},
}};

bool contains(const std::vector<std::uint32_t>& tags, std::uint32_t tag) {
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

bool is_known_tag(std::uint32_t tag) {
    return std::any_of(FIELDS.begin(), FIELDS.end(),
                       [tag](const Field& field) { return field.tag == tag; });
}

void append_word(std::vector<std::uint8_t>& save, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        save.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

void append_tag(std::vector<std::uint8_t>& save, std::uint32_t tag) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        save.push_back(static_cast<std::uint8_t>(tag >> shift));
    }
}

// The little-endian word whose bytes spell the tag, most significant first.
std::uint32_t tag_as_word(std::uint32_t tag) {
    return (tag >> 24) | ((tag >> 8) & 0xFF00) | ((tag << 8) & 0xFF0000) | (tag << 24);
}

bool is_tag_word(std::uint32_t word) {
    return std::any_of(FIELDS.begin(), FIELDS.end(),
                       [word](const Field& field) { return tag_as_word(field.tag) == word; });
}

std::size_t count_aligned(const std::vector<std::uint8_t>& save, std::uint32_t tag) {
    std::size_t count = 0;
    for (std::size_t position = 0; position + 4 <= save.size(); position += 4) {
        if (SaveBuilder::word_at(save, position) == tag_as_word(tag)) {
            ++count;
        }
    }
    return count;
}

const std::vector<std::uint32_t>& items_of(const SaveSpec& spec, std::uint32_t tag) {
    switch (tag) {
    case SaveData::SWORD_DURABILITY_PATTERN:
        return spec.swords;
    case SaveData::BOW_DURABILITY_PATTERN:
        return spec.bows;
    case SaveData::SHIELD_DURABILITY_PATTERN:
        return spec.shields;
    case SaveData::MATERIALS_PATTERN:
        return spec.materials;
    case SaveData::Z_DEVICE_PATTERN:
        return spec.z_devices;
    default:
        throw std::logic_error("not a list field");
    }
}

std::uint32_t inline_value_of(const SaveSpec& spec, std::uint32_t tag) {
    switch (tag) {
    case SaveData::HEART_PATTERN:
        return spec.hearts;
    case SaveData::MAX_HEART_PATTERN:
        return spec.max_hearts;
    case SaveData::RUPEE_PATTERN:
        return spec.rupees;
    default:
        throw std::logic_error("not an inline field");
    }
}

} // namespace

std::vector<std::uint8_t> SaveBuilder::build(const SaveSpec& spec) {
    for (std::uint32_t tag : spec.omitted_tags) {
        if (!is_known_tag(tag)) {
            throw std::invalid_argument("omitted tag is not one of the nine: " +
                                        std::to_string(tag));
        }
    }
    for (std::uint32_t tag : spec.duplicated_tags) {
        if (!is_known_tag(tag)) {
            throw std::invalid_argument("duplicated tag is not one of the nine: " +
                                        std::to_string(tag));
        }
    }

    // Table entries: every tag not omitted once, then the duplicated ones a second time.
    std::vector<std::uint32_t> entries;
    for (const Field& field : FIELDS) {
        if (!contains(spec.omitted_tags, field.tag)) {
            entries.push_back(field.tag);
        }
    }
    for (const Field& field : FIELDS) {
        if (contains(spec.duplicated_tags, field.tag) && !contains(spec.omitted_tags, field.tag)) {
            entries.push_back(field.tag);
        }
    }
    const std::size_t data_start = TABLE_START + 8 * entries.size();

    // Lay out the data area: per indirect field, a count word then its items.
    std::vector<std::uint8_t> data;
    std::array<std::uint32_t, FIELDS.size()> values{};
    for (std::size_t i = 0; i < FIELDS.size(); ++i) {
        const Field& field = FIELDS[i];
        if (field.kind == Kind::inline_word) {
            values[i] = inline_value_of(spec, field.tag);
            continue;
        }
        values[i] = static_cast<std::uint32_t>(data_start + data.size());
        if (field.tag == SaveData::ARROW_PATTERN) {
            append_word(data, 1);
            append_word(data, spec.arrows);
            continue;
        }
        const std::vector<std::uint32_t>& items = items_of(spec, field.tag);
        append_word(data, static_cast<std::uint32_t>(items.size()));
        for (std::uint32_t item : items) {
            append_word(data, item);
        }
        for (std::size_t unused = items.size(); unused < field.capacity; ++unused) {
            append_word(data, UNUSED_ITEM);
        }
    }

    std::vector<std::uint8_t> save;
    append_word(save, MAGIC_WORD);
    append_word(save, VERSION_WORD);
    save.resize(TABLE_START, 0);
    for (std::uint32_t tag : entries) {
        const auto field = std::find_if(FIELDS.begin(), FIELDS.end(),
                                        [tag](const Field& f) { return f.tag == tag; });
        append_tag(save, tag);
        append_word(save, values[static_cast<std::size_t>(field - FIELDS.begin())]);
    }
    save.insert(save.end(), data.begin(), data.end());

    if (spec.total_size != 0) {
        if (spec.total_size < save.size()) {
            throw std::invalid_argument("total_size " + std::to_string(spec.total_size) +
                                        " is smaller than the content's " +
                                        std::to_string(save.size()) + " bytes");
        }
        // Varied filler (a fixed xorshift sequence), so that nothing can take a shortcut on
        // repeated words; a word that would spell a tag is replaced.
        std::uint32_t state = 0x9E3779B9;
        while (save.size() + 4 <= spec.total_size) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            append_word(save, is_tag_word(state) ? 0x11111111 : state);
        }
        save.resize(spec.total_size, 0x11);
    }

    // A value chosen by a test could spell a tag; refuse rather than hand out a wrong fixture.
    for (const Field& field : FIELDS) {
        const std::size_t expected = contains(spec.omitted_tags, field.tag)      ? 0
                                     : contains(spec.duplicated_tags, field.tag) ? 2
                                                                                 : 1;
        if (count_aligned(save, field.tag) != expected) {
            throw std::invalid_argument("a value of the save spells the tag " +
                                        std::to_string(field.tag));
        }
    }
    return save;
}

void SaveBuilder::write(const std::filesystem::path& path, const SaveSpec& spec) {
    const std::vector<std::uint8_t> save = build(spec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(save.data()),
              static_cast<std::streamsize>(save.size()));
    out.close();
    if (!out) {
        throw std::runtime_error("could not write the save " + path.string());
    }
}

std::optional<std::size_t> SaveBuilder::tag_position(const std::vector<std::uint8_t>& save,
                                                     std::uint32_t tag) {
    for (std::size_t position = 0; position + 4 <= save.size(); position += 4) {
        if (word_at(save, position) == tag_as_word(tag)) {
            return position;
        }
    }
    return std::nullopt;
}

std::uint32_t SaveBuilder::word_at(const std::vector<std::uint8_t>& save, std::size_t position) {
    if (position > save.size() || save.size() - position < 4) {
        throw std::out_of_range("word_at: position " + std::to_string(position) +
                                " is outside the save");
    }
    return static_cast<std::uint32_t>(save[position]) |
           static_cast<std::uint32_t>(save[position + 1]) << 8 |
           static_cast<std::uint32_t>(save[position + 2]) << 16 |
           static_cast<std::uint32_t>(save[position + 3]) << 24;
}

void SaveBuilder::set_word(std::vector<std::uint8_t>& save, std::size_t position,
                           std::uint32_t value) {
    if (position > save.size() || save.size() - position < 4) {
        throw std::out_of_range("set_word: position " + std::to_string(position) +
                                " is outside the save");
    }
    for (int i = 0; i < 4; ++i) {
        save[position + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}
