// Writes a demo save-slot directory: six synthetic slots, slot_00 to slot_05, for a first start
// without a real save. scripts/run.sh calls it when the program has no remembered directory yet.
//
//     make_demo_saves <directory>
//
// It never overwrites anything: a slot folder that already exists stops it before it writes.
#include <cstdio>
#include <exception>
#include <filesystem>

#include "demo_saves/demo_save_slots.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <directory>\n", argc > 0 ? argv[0] : "make_demo_saves");
        return 2;
    }
    const std::filesystem::path directory = argv[1];
    try {
        DemoSaveSlots::write(directory);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_demo_saves: %s\n", error.what());
        return 1;
    }
    std::printf("Wrote %zu demo save slots into %s\n", DemoSaveSlots::slot_names().size(),
                directory.string().c_str());
    return 0;
}
