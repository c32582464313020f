#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

// The size of a real save of the game: fixtures of this size make every write one of megabytes,
// long enough for a kill or a fault to land inside it.
constexpr std::size_t REAL_SAVE_SIZE = 2'307'656;

// Builds saves of the game's shape, for the tests and the demo slots: the word 0x01020304 at offset
// 0, a version word at 4, a table of 8-byte (hash, value) entries from 0x28, then a data area in
// which each list field's value is the absolute offset of a count word followed by its items,
// padded with unused items (FF FF FF FF). Each of the nine tags stands once in the table, its bytes
// most significant first. Fillers never hold a tag at an aligned position.
struct SaveSpec {
    std::uint32_t hearts = 12;
    std::uint32_t max_hearts = 40;
    std::uint32_t arrows = 120;
    std::uint32_t rupees = 300;
    std::vector<std::uint32_t> swords = {40, 255, 300};
    std::vector<std::uint32_t> bows = {10, 20};
    std::vector<std::uint32_t> shields = {0, 255};
    std::vector<std::uint32_t> materials = {1, 5, 999};
    std::vector<std::uint32_t> z_devices = {3, 0};
    // Whole file size in bytes; the data area is padded with filler to reach it. 0: as small
    // as the content allows. A real save is about 2.3 MB.
    std::size_t total_size = 0;
    // Tags left out of the table, or written twice.
    std::vector<std::uint32_t> omitted_tags;
    std::vector<std::uint32_t> duplicated_tags;
};

class SaveBuilder {
public:
    static std::vector<std::uint8_t> build(const SaveSpec& spec = {});
    static void write(const std::filesystem::path& path, const SaveSpec& spec = {});

    // Offsets in a built save, for tests that corrupt or inspect it.
    static std::optional<std::size_t> tag_position(const std::vector<std::uint8_t>& save,
                                                   std::uint32_t tag);
    static std::uint32_t word_at(const std::vector<std::uint8_t>& save, std::size_t position);
    static void set_word(std::vector<std::uint8_t>& save, std::size_t position,
                         std::uint32_t value);
};
