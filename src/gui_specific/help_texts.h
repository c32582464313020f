#pragma once

#include <string>

// Help texts about choosing the save-slot directory, and the write warning. The window shows
// them in the player's language through the functions; the constants hold the same texts in
// English, as they read before any translation.
extern const std::string SLOT_LOCATION_EXAMPLE_Y;
extern const std::string SLOT_LOCATION_EXAMPLE_R;
extern const std::string SHORT_PATH_WORKED;
extern const std::string SHORT_PATH_DIDNT_WORK;
extern const std::string DIR_SELECT_MESSAGE_TITLE;
extern const std::string DIR_SELECT_MESSAGE;
extern const std::string DIR_SELECT_POP_UP;
extern const std::string DIR_SELECT_TITLE;
extern const std::string WRITE_TO_FILE_WARNING_TITLE;
extern const std::string WRITE_TO_FILE_WARNING;

// The part of the help that fits the system the program runs on, which follows
// DIR_SELECT_MESSAGE wherever it is shown: where the emulator keeps the save slots there, how to
// reach them, and that the automatic search looks there. Whole paragraphs, apart by a blank line.
enum class HelpPlatform { Linux, Windows };
std::string platform_directory_help(HelpPlatform platform);
// For the system the program was built for.
std::string platform_directory_help();

// The info button's help: DIR_SELECT_MESSAGE_TITLE, shown before directory_help_text.
std::string directory_help_title();
// The info button's help: DIR_SELECT_MESSAGE, then the platform's part.
std::string directory_help_text();
// The tip before the folder chooser: DIR_SELECT_POP_UP, then the platform's part.
std::string directory_tip_text();
// The folder chooser's title: DIR_SELECT_TITLE.
std::string directory_chooser_title();
// The warning before a write: WRITE_TO_FILE_WARNING_TITLE and WRITE_TO_FILE_WARNING.
std::string write_warning_title();
std::string write_warning_text();
