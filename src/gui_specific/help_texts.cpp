#include "gui_specific/help_texts.h"

const std::string SLOT_LOCATION_EXAMPLE_Y =
    R"(C:\Users\YOUR_NAME\AppData\Roaming\EMULATOR_NAME\nand\user\save\MANY_ZEROS\MANY_NUMERS_AND_LETTERS\0100F2C0115B6000)";
const std::string SLOT_LOCATION_EXAMPLE_R =
    R"(C:\Users\YOUR_NAME\AppData\Roaming\EMULATOR_NAME\bis\user\save\MANY_ZEROS_THEN_SMALL_NUMBER\1)";
const std::string SHORT_PATH_WORKED = R"(...\user\save\MANY_ZEROS_THEN_SMALL_NUMBER\1)";
const std::string SHORT_PATH_DIDNT_WORK = R"(...\user\save\MANY_ZEROS_THEN_SMALL_NUMBER\0)";

const std::string DIR_SELECT_MESSAGE_TITLE =
    "Info about selecting the parent directory of the TOTK save slots";

const std::string DIR_SELECT_MESSAGE =
    "The parent directory of the TOTK save slots will have subdirectories named: slot_00, "
    "slot_01, slot_02, etc\n\nYou will probably need the ability to \"view hidden items\" in "
    "your Windows settings.\n\nThe path to the directory might look like: " +
    SLOT_LOCATION_EXAMPLE_Y + "\n\nOr it might look like: " + SLOT_LOCATION_EXAMPLE_R +
    "\n\nYour emulator might duplicate the parent directory of the TOTK save slots with the "
    "first named \"0\" and the other named \"1\".\n\nIn our tests, using this directory "
    "worked:\n" +
    SHORT_PATH_WORKED + "\nbut using this directory did not work:\n" + SHORT_PATH_DIDNT_WORK;

const std::string DIR_SELECT_POP_UP = "The next dialog will ask you to select the parent directory "
                                      "that contains the TOTK save slots. " +
                                      DIR_SELECT_MESSAGE;

const std::string DIR_SELECT_TITLE =
    "Select directory that contains the save slots. Example path: " + SLOT_LOCATION_EXAMPLE_Y;

const std::string WRITE_TO_FILE_WARNING_TITLE = "WARNING";

const std::string WRITE_TO_FILE_WARNING =
    "There is always a risk of data loss when using tools like this. By using this app you are "
    "accepting responsibility for any data loss.\n\nThis app will attempt to:\n- Create a backup "
    "of the current save file\n- Write a new save file\n- Delete older backup files in some cases";
