// Start-up, opening a save file, the summary and the tag-search trace.
#include "controller/failure.h"
#include "controller/value_format.h"
#include "controller_fixture.h"
#include "model/file_system_error.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "model/save_data.h"

namespace controller_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// ---------------------------------------------------------------------------------------------
// Start-up and the remembered directory

struct RememberedCase {
    std::string label;
    // Content of the remembered-path file; "<saves>" stands for the save-slot directory and
    // "<work>" for the working directory. Not written when absent.
    std::optional<std::string> content;
    bool slot_in_working_directory;
    std::string expected_directory; // same placeholders; "---" when nothing is loaded
    std::string expected_message;
    std::string expected_reason = ""; // same placeholders; the line that says why, if any
};

void PrintTo(const RememberedCase& c, std::ostream* os) {
    *os << c.label;
}

std::string replace_placeholders(std::string text, const Path& saves, const Path& work) {
    for (const auto& [key, value] : {std::pair{std::string("<saves>"), saves.string()},
                                     {std::string("<work>"), work.string()}}) {
        for (auto at = text.find(key); at != std::string::npos; at = text.find(key)) {
            text.replace(at, key.size(), value);
        }
    }
    return text;
}

class RememberedDirectoryTest : public ControllerTest,
                                public ::testing::WithParamInterface<RememberedCase> {};

const std::string LOADED = "\nDirectory of the save slots loaded";
const std::string NOT_LOADED = "\nDirectory of the save slots could not be loaded";
const std::string LOAD_ERROR =
    "\nAn error occurred while trying to load the directory of the save slots";
const std::string MISSING = "The remembered folder <saves>\\n is missing: is the SD card "
                            "inserted, or was the folder moved?";
const std::string NOT_TEXT = "The remembered folder could not be read: the file that remembers "
                             "it does not hold a path as text";

TEST_P(RememberedDirectoryTest, StartUpShowsTheWindowThenTheCheckedDirectory) {
    const RememberedCase& c = GetParam();
    make_slot("slot_00");
    if (c.slot_in_working_directory) {
        std::filesystem::create_directory(root / "slot_07");
    }
    if (c.content) {
        write_text(PERSIST_PATH_FILENAME, replace_placeholders(*c.content, saves(), root));
    }

    start();

    const std::string directory = replace_placeholders(c.expected_directory, saves(), root);
    // The window is up first; the remembered directory is checked behind it.
    std::vector<std::string> expected = {"main loop", "directory: " + directory,
                                         "message: " + c.expected_message};
    if (!c.expected_reason.empty()) {
        std::string reason = replace_placeholders(c.expected_reason, saves(), root);
#ifdef _WIN32
        // The reasons name their paths in the system's spelling; no other part holds a slash.
        std::replace(reason.begin(), reason.end(), '/', '\\');
#endif
        expected.push_back("message: " + reason);
    }
    if (c.expected_message != LOADED) {
        // As on a first start, the search of the usual places runs, and finds nothing.
        expected = seq({expected, FIRST_START_LOOKS, FIRST_START_FOUND_NOTHING});
    }
    if (c.expected_message == LOADED) {
        expected.push_back("enable confirm");
        EXPECT_EQ(main->slot_folder().save_slot_parent_dir_abs_path(), Path(directory));
    } else {
        EXPECT_FALSE(main->slot_folder().save_slot_parent_dir_abs_path().has_value());
    }
    EXPECT_THAT(view->transcript(), ElementsAreArray(expected));
    // Start-up neither builds the table nor changes the mode, nor rewrites the file.
    EXPECT_TRUE(view->tables().empty());
    EXPECT_EQ(view->mode(), "");
    EXPECT_FALSE(main->open_save().save_data());
    EXPECT_FALSE(main->open_save().current_data_from_slot());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RememberedDirectoryTest,
    ::testing::Values(
        RememberedCase{"AbsolutePath", "<saves>", false, "<saves>", LOADED},
        RememberedCase{"TrailingSeparatorAndDots", "<saves>/./slot_00/../", false, "<saves>",
                       LOADED},
        RememberedCase{"RelativePath", "saves", false, "<saves>", LOADED},
        RememberedCase{"LineBreakAfterPath", "<saves>\n", false, "---", NOT_LOADED, MISSING},
        RememberedCase{"EmptyFileWithSlotInWorkingDirectory", "", true, "<work>", LOADED},
        RememberedCase{"EmptyFileWithoutSlot", "", false, "---", NOT_LOADED,
                       "The remembered folder <work> holds no save-slot folders any more."},
        RememberedCase{"NoFile", std::nullopt, false, "---", NOT_LOADED},
        RememberedCase{"MissingDirectory", "<work>/gone", false, "---", NOT_LOADED,
                       "The remembered folder <work>/gone is missing: is the SD card inserted, or "
                       "was the folder moved?"},
        RememberedCase{"SlotItselfIsNotTheParent", "<saves>/slot_00", false, "---", NOT_LOADED,
                       "The remembered folder <saves>/slot_00 holds no save-slot folders any "
                       "more."},
        RememberedCase{"AFile", std::string("<work>/") + PERSIST_PATH_FILENAME, false, "---",
                       NOT_LOADED,
                       std::string("The remembered folder <work>/") + PERSIST_PATH_FILENAME +
                           " is not a folder."},
        RememberedCase{"NotUtf8", "<saves>\xff", false, "---", LOAD_ERROR, NOT_TEXT},
        RememberedCase{"NulByte", std::string("<saves>\0x", 9), false, "---", LOAD_ERROR,
                       NOT_TEXT}),
    [](const auto& info) { return info.param.label; });

// The file that remembers the folder is itself a folder: nothing was remembered.
TEST_F(ControllerTest, RememberedPathThatIsADirectoryIsNotLoaded) {
    std::filesystem::create_directory(PERSIST_PATH_FILENAME);
    start();
    EXPECT_THAT(view->transcript(),
                ElementsAreArray(seq({{"main loop", "directory: ---", "message: " + NOT_LOADED},
                                      FIRST_START_LOOKS,
                                      FIRST_START_FOUND_NOTHING})));
}

TEST_F(ControllerTest, ConfirmWithoutDirectoryDoesNothing) {
    start();
    view->clear();
    main->on_confirm_and_continue_request();
    EXPECT_TRUE(view->since_clear().empty());
}

// ---------------------------------------------------------------------------------------------
// Opening an individual file

TEST_F(ControllerTest, OpensAFileGivenByARelativePathAndShowsItsSummary) {
    std::filesystem::create_directory("sub");
    SaveBuilder::write("sub/progress.sav", spec_with([](SaveSpec& s) {
                           s.hearts = 13;
                           s.max_hearts = 40;
                           s.arrows = 7;
                           s.rupees = 999999;
                       }));
    start();
    view->clear();

    main->on_open_individual_file_request("sub/../sub/progress.sav");

    const Path absolute = root / "sub" / "progress.sav";
    EXPECT_EQ(main->open_save().save_file_abs_path(), absolute);
    EXPECT_THAT(view->since_clear(), ElementsAreArray(seq({{opened_message(absolute)},
                                                           summary("3.25", "10.0", "7", "999999"),
                                                           {"mode: item restore"}})));
    ASSERT_TRUE(main->open_save().save_data());
    EXPECT_FALSE(main->open_save().save_data()->is_data_modified());
    EXPECT_FALSE(main->open_save().current_data_from_slot());
}

TEST(QuarterValueTest, ShowsExactQuartersWithoutExponent) {
    const std::vector<std::pair<std::uint32_t, std::string>> cases = {
        {0, "0.0"},
        {1, "0.25"},
        {2, "0.5"},
        {3, "0.75"},
        {12, "3.0"},
        {13, "3.25"},
        {14, "3.5"},
        {15, "3.75"},
        {40, "10.0"},
        {4000000, "1000000.0"},
        {4294967292u, "1073741823.0"},
        {4294967295u, "1073741823.75"}};
    for (const auto& [quarters, text] : cases) {
        EXPECT_EQ(format_quarter_value(quarters), text) << quarters;
    }
}

TEST(HexFormTest, LowerCaseWithoutLeadingZeros) {
    const std::vector<std::pair<std::uint64_t, std::string>> cases = {
        {0, "0x0"},
        {9, "0x9"},
        {16, "0x10"},
        {SaveData::BOW_DURABILITY_PATTERN, "0x925860"},
        {SaveData::SWORD_DURABILITY_PATTERN, "0x62d0128b"},
        {0xFFFFFFFFu, "0xffffffff"},
        {0xFFFFFFFFFFFFFFFFull, "0xffffffffffffffff"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(format_hex(value), text) << value;
    }
}

TEST_F(ControllerTest, SummaryOfTheLargestWordsUsesNoExponent) {
    SaveBuilder::write("big.sav", spec_with([](SaveSpec& s) {
                           s.hearts = 4294967295u;
                           s.max_hearts = 4294967292u;
                           s.arrows = 4294967295u;
                           s.rupees = 0;
                       }));
    start();
    view->clear();
    main->on_open_individual_file_request("big.sav");
    EXPECT_THAT(view->since_clear(),
                ElementsAreArray(seq({{opened_message(root / "big.sav")},
                                      summary("1073741823.75", "1073741823.0", "4294967295", "0"),
                                      {"mode: item restore"}})));
}

struct RefusedCase {
    std::string label;
    std::optional<SaveSpec> spec; // empty file when absent
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.label;
}

class RefusedFileTest : public ControllerTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedFileTest, TwoMessagesThenPopupAndNothingOpens) {
    for (const bool from_slot : {false, true}) {
        SCOPED_TRACE(from_slot ? "from a slot" : "individual file");
        const Path save = make_slot("slot_00");
        if (GetParam().spec) {
            SaveBuilder::write(save, *GetParam().spec);
        } else {
            write_bytes(save, {});
        }
        if (from_slot) {
            start_in_slot_table();
            main->on_open_file_at_slot_index_request(0);
        } else {
            start();
            view->clear();
            main->on_open_individual_file_request(save.string());
        }
        EXPECT_THAT(
            view->since_clear(),
            ElementsAre("message: \nThe save file could not be opened",
                        "message: It does not appear to be a valid save file for this game",
                        "popup: The save file could not be opened\nIt does not appear to be "
                        "a valid save file for this game"));
        EXPECT_FALSE(main->open_save().save_data());
        EXPECT_FALSE(main->open_save().current_data_from_slot());
        EXPECT_FALSE(main->open_save().save_file_abs_path());
        main.reset();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedFileTest,
    ::testing::Values(RefusedCase{"EmptyFile", std::nullopt},
                      RefusedCase{"RupeeTagTwice", spec_with([](SaveSpec& s) {
                                      s.duplicated_tags = {SaveData::RUPEE_PATTERN};
                                  })},
                      RefusedCase{"HeartTagMissing", spec_with([](SaveSpec& s) {
                                      s.omitted_tags = {SaveData::HEART_PATTERN};
                                  })}),
    [](const auto& info) { return info.param.label; });

TEST_F(ControllerTest, MissingIndividualFileGivesOnlyTheMissingMessage) {
    start();
    view->clear();
    main->on_open_individual_file_request("nowhere/progress.sav");
    const Path absolute = root / "nowhere" / "progress.sav";
    EXPECT_THAT(view->since_clear(), ElementsAre("message: \nCould not open: " + absolute.string() +
                                                 ", the file is missing"));
    EXPECT_FALSE(main->open_save().save_data());
}

// A save that exists but cannot be read: a directory where the file should be.
TEST_F(ControllerTest, UnreadableSaveIsReportedWithPathAndReasonAndNothingOpens) {
    std::filesystem::create_directories(saves() / "slot_00" / SAVE_FILE_NAME);
    make_slot("slot_01");
    start_in_slot_table();
    ASSERT_EQ(view->tables().back().back().name, "slot_00");
    ASSERT_EQ(view->tables().back().back().status, SlotStatus::not_found);

    main->on_open_file_at_slot_index_request(1);

    const std::string path = (saves() / "slot_00" / SAVE_FILE_NAME).string();
    const std::string reason = FileSystemError::not_a_regular_file_reason();
    // The program's own refusal: the general line of what to do follows.
    const std::string what_to_do = advice_for(ErrorCause::other).value();
    EXPECT_THAT(view->since_clear(),
                ElementsAre("popup: Could not open: " + path +
                                "\nThe file could not be read: " + reason + "\n" + what_to_do,
                            "message: \nCould not open: " + path +
                                ", the file could not be read: " + reason,
                            "message: " + what_to_do));
    EXPECT_FALSE(main->open_save().save_data());
    EXPECT_FALSE(main->open_save().current_data_from_slot());
    EXPECT_EQ(view->mode(), "slot table");
}

TEST_F(ControllerTest, NoSaveOpenShowsPopupThenMessage) {
    start();
    view->clear();
    EXPECT_TRUE(main->open_save().is_save_data_null());
    EXPECT_THAT(view->since_clear(), ElementsAre("popup: Error: no save data is loaded",
                                                 "message: \nError: no save data is loaded"));
}

TEST_F(ControllerTest, DiscardWithNoSaveGoesToDirectorySelectionSilently) {
    start();
    view->clear();
    main->on_discard_save_data_request();
    EXPECT_THAT(view->since_clear(), ElementsAre("mode: directory select"));
}

// ---------------------------------------------------------------------------------------------
// The tag-search trace

TEST_F(ControllerTest, VerboseTracesEveryLookupInOrder) {
    const Bytes bytes = SaveBuilder::build();
    write_bytes("progress.sav", bytes);
    start(true);
    view->clear();
    main->on_open_individual_file_request("progress.sav");

    struct Row {
        const char* text;
        std::uint32_t tag;
        bool indirect;
    };
    const Row rows[] = {{"sword_durability", SaveData::SWORD_DURABILITY_PATTERN, true},
                        {"bow_durability", SaveData::BOW_DURABILITY_PATTERN, true},
                        {"shield_durability", SaveData::SHIELD_DURABILITY_PATTERN, true},
                        {"heart", SaveData::HEART_PATTERN, false},
                        {"heart_max", SaveData::MAX_HEART_PATTERN, false},
                        {"arrow", SaveData::ARROW_PATTERN, true},
                        {"rupee", SaveData::RUPEE_PATTERN, false},
                        {"materials", SaveData::MATERIALS_PATTERN, true},
                        {"zonai device", SaveData::Z_DEVICE_PATTERN, true}};
    std::vector<std::string> expected;
    for (const Row& row : rows) {
        const auto position = SaveBuilder::tag_position(bytes, row.tag);
        ASSERT_TRUE(position.has_value()) << row.text;
        const std::string tag = "message:   byte pattern: " + format_hex(row.tag);
        expected.push_back("message: \n" + std::string(row.text));
        expected.push_back(tag);
        expected.push_back("message:   location: " + format_hex(*position));
        if (row.indirect) {
            expected.push_back(tag);
            expected.push_back("message:   value: " +
                               format_hex(SaveBuilder::word_at(bytes, *position + 4)));
        }
    }
    expected = seq({expected,
                    {opened_message(root / "progress.sav")},
                    summary("3.0", "10.0", "120", "300"),
                    {"mode: item restore"}});
    EXPECT_THAT(view->since_clear(), ElementsAreArray(expected));
    EXPECT_EQ(expected[1], "message:   byte pattern: 0x62d0128b");
    EXPECT_EQ(expected[5], "message: \nbow_durability");
    EXPECT_EQ(expected[6], "message:   byte pattern: 0x925860");
}

TEST_F(ControllerTest, QuietOpenTracesNothing) {
    write_bytes("progress.sav", SaveBuilder::build());
    start(false);
    view->clear();
    main->on_open_individual_file_request("progress.sav");
    EXPECT_EQ(view->since_clear().size(), 6u);
}

} // namespace
} // namespace controller_test
