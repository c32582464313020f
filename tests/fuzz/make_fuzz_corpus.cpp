// Writes the fuzzer's seed corpus: small saves of the game's shape made by SaveBuilder, each
// followed by a trailer of amounts and operation choices (see save_data_fuzzer.cpp).
//
//     make_fuzz_corpus <directory>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "demo_saves/save_builder.h"
#include "model/save_data.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

void append_word(Bytes& bytes, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

// Amounts for arrows, rupees, materials and z-devices, then every operation twice in order.
Bytes trailer(std::uint32_t arrows, std::uint32_t rupees, std::uint32_t materials,
              std::uint32_t z_devices) {
    Bytes bytes;
    for (std::uint32_t amount : {arrows, rupees, materials, z_devices}) {
        append_word(bytes, amount);
    }
    for (int round = 0; round < 2; ++round) {
        for (std::uint8_t operation = 0; operation < 8; ++operation) {
            bytes.push_back(operation);
        }
    }
    return bytes;
}

void write(const std::filesystem::path& path, Bytes save, const Bytes& tail) {
    save.insert(save.end(), tail.begin(), tail.end());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(save.data()),
              static_cast<std::streamsize>(save.size()));
    if (!out) {
        std::fprintf(stderr, "could not write %s\n", path.c_str());
        std::exit(1);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <directory>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path directory = argv[1];
    std::filesystem::create_directories(directory);

    const Bytes in_range = trailer(999, 999999, 999, 999);
    const Bytes small = trailer(5, 7, 1, 2);
    // Negative and just-too-large amounts (top bit set: taken as signed words).
    const Bytes refused = trailer(0xFFFFFFFF, 0x80000000, 0xFFFFFC18, 0xFFFFFFFE);

    SaveSpec full_lists;
    full_lists.swords = std::vector<std::uint32_t>(SaveData::SWORD_LIMIT, 1);
    full_lists.bows = std::vector<std::uint32_t>(SaveData::BOW_LIMIT, 2);
    full_lists.shields = std::vector<std::uint32_t>(SaveData::SHIELD_LIMIT, 3);
    full_lists.z_devices = std::vector<std::uint32_t>(SaveData::ZONAI_DEVICE_LIMIT, 4);

    SaveSpec empty_lists;
    empty_lists.swords = {};
    empty_lists.bows = {};
    empty_lists.shields = {};
    empty_lists.materials = {};
    empty_lists.z_devices = {};

    SaveSpec health_above_max;
    health_above_max.hearts = 48;
    health_above_max.max_hearts = 40;
    health_above_max.arrows = 1200;
    health_above_max.rupees = 0x7FFFFFFF;

    SaveSpec padded;
    padded.total_size = 4096;

    SaveSpec odd_length;
    odd_length.total_size = 2050;

    SaveSpec duplicated;
    duplicated.duplicated_tags = {SaveData::RUPEE_PATTERN};

    SaveSpec omitted;
    omitted.omitted_tags = {SaveData::Z_DEVICE_PATTERN};

    const std::vector<std::pair<std::string, Bytes>> seeds = {
        {"default_in_range", SaveBuilder::build()},
        {"full_lists", SaveBuilder::build(full_lists)},
        {"empty_lists", SaveBuilder::build(empty_lists)},
        {"health_above_max", SaveBuilder::build(health_above_max)},
        {"padded", SaveBuilder::build(padded)},
        {"odd_length", SaveBuilder::build(odd_length)},
        {"duplicated_rupee_tag", SaveBuilder::build(duplicated)},
        {"omitted_z_device_tag", SaveBuilder::build(omitted)},
    };
    for (const auto& [name, save] : seeds) {
        write(directory / name, save, in_range);
    }
    write(directory / "default_small_amounts", SaveBuilder::build(), small);
    write(directory / "default_refused_amounts", SaveBuilder::build(), refused);
    return 0;
}
