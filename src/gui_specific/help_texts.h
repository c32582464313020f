#pragma once

#include <string>

// Help texts about choosing the save-slot directory, and the write warning.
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
