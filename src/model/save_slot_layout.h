#pragma once

#include <filesystem>
#include <string>

// How the emulator lays out the game's saves: a save-slot directory holds slot folders, each
// named SAVE_SLOT_PREFIX followed by anything (compared case-sensitively), and each slot holds
// the game's save as SAVE_FILE_NAME. The slot table, the search for save folders, the store and
// the backups list all read the layout from here.
inline const std::string SAVE_SLOT_PREFIX = "slot_";
inline const std::string SAVE_FILE_NAME = "progress.sav";

namespace SaveSlotLayout {

// True for a name that begins with SAVE_SLOT_PREFIX; whether a folder of that name exists is
// the caller's to ask.
bool is_slot_folder_name(const std::string& name);

// The save file of the named slot in a save-slot directory.
std::filesystem::path save_file_in_slot(const std::filesystem::path& directory,
                                        const std::string& slot_name);

// The save file's name without its ending ("progress"): the stem of the backups beside it.
std::string save_file_stem();

} // namespace SaveSlotLayout
