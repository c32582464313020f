#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "model/save_file_store.h"

class SaveData;

// The words around a write that the window and the command line both say: what the changes will
// write, how to undo a write, and the warning that the game saved a moment ago. Paths and names
// are shown through printable().

// What the changes of an open save will write, compared with the save as it was read: a heading
// naming the slot (for a save from a slot) or the file, then one line for each value that changes,
// indented by two spaces ("  hearts 3.0 → 10.0").
std::string changes_to_write(const SaveData& as_read, const SaveData& changed,
                             const std::filesystem::path& save_file, bool from_slot);

// The message that the game's file was kept, as soon as it was: "original save file renamed
// to:\n  progress.20261216.101500.orig".
std::string original_kept_message(const std::string& orig_name);

// The messages after a write, in order: the .mod copy, the file written, each old backup deleted
// (only a slot's are), and how_to_undo.
std::vector<std::string> written_messages(const SaveWrite& written,
                                          const std::filesystem::path& save_file, bool from_slot,
                                          const std::vector<std::string>& deleted_backups);

// One sentence after a write that says how to undo it: for a slot, which backup to restore from
// its backups list; for a save opened as a single file, which file beside it to put back.
std::string how_to_undo(const SaveWrite& written, const std::filesystem::path& save_file,
                        bool from_slot);

// A game save younger than this means the game was played a moment ago and may still be running.
// The game saves on its own every few minutes while it is played, so a game in play has nearly
// always saved within ten minutes; a player who has just closed it comes here within those minutes
// too, and for them the line is harmless advice. Much longer, and nearly every save would carry it
// and it would go unread.
inline constexpr double RECENT_GAME_SAVE_SECONDS = 10 * 60;

// The warning for a slot whose save the game wrote age_seconds ago, when that is less than
// RECENT_GAME_SAVE_SECONDS either way (a clock set back an hour makes it negative); nothing
// otherwise.
std::optional<std::string> recent_game_save_warning(double age_seconds);
