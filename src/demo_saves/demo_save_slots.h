#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Six synthetic save slots for a first start without a real save: slot_00 to slot_05 under one
// directory, each with a progress.sav of the game's shape (made by SaveBuilder) that holds
// values of its own and carries a modification time of its own. slot_02 was last written by
// this tool, the way the tool writes (the game's save kept as .orig, the new one also as .mod);
// the others were written by the game.
class DemoSaveSlots {
public:
    static const std::vector<std::string>& slot_names();
    // The slot that this tool wrote last.
    static const std::string& modified_slot_name();

    // Writes the six slots under directory, making the folders that are missing. Nothing is
    // ever overwritten: when any of the slot folders already exists, it throws
    // std::runtime_error naming it before writing anything.
    static void write(const std::filesystem::path& directory);
};
