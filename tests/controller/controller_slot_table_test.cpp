// Choosing the save-slot directory, remembering it, and the slot table.
#include "controller_fixture.h"

#include <gmock/gmock.h>

#include "model/file_system.h"

namespace controller_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// The text is compared byte for byte with a path string, so a line end or a trailing separator
// stored along with the remembered path would fail the tests.
std::string remembered_text() {
    const Bytes bytes = read_bytes(remembered_file());
    return std::string(bytes.begin(), bytes.end());
}

// Each case names the same directory in another way. The label becomes the test's name in the
// suite below, so it must be unique and hold characters GoogleTest allows there, which a path with
// slashes would not.
struct ChoiceCase {
    std::string label;
    std::string chosen; // relative to the working directory
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ChoiceCase. Without it a failure would print the parameter as raw bytes.
void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.label;
}

class DirectoryChoiceTest : public ControllerTest,
                            public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(DirectoryChoiceTest, AcceptsTheDirectoryOrItsParentAndGoesToTheTable) {
    make_slot("slot_00");
    // A slot directory without a save still counts as a slot: it makes its parent acceptable and
    // gets a row with the status not_found.
    std::filesystem::create_directories(saves() / "slot_03");
    start();
    // Drops what the start put on the view, so that the list checked below holds the effects of
    // the choice alone.
    view->clear();

    main->on_set_directory_of_save_slots_request(GetParam().chosen);

    EXPECT_EQ(main->slot_folder().save_slot_parent_dir_abs_path(), saves());
    EXPECT_EQ(remembered_text(), saves().string());
    // ElementsAre checks the order as well as the content: the directory is announced and the
    // table filled before the view switches to the slot table.
    EXPECT_THAT(view->since_clear(),
                ElementsAre("directory: " + saves().string(),
                            "message: \nThe directory of the save slots has been set",
                            "enable confirm", "table: slot_00 orig, slot_03 not_found",
                            "message: \nSave slot table refreshed", "mode: slot table"));
}

// The last two cases need the path normalized before its parent is taken. The parent of
// "saves/slot_03/" is, for std::filesystem, "saves/slot_03" and not "saves";
// "saves/slot_00/../slot_03/." must first become "saves/slot_03", whose parent is then the
// expected directory.
INSTANTIATE_TEST_SUITE_P(Cases, DirectoryChoiceTest,
                         ::testing::Values(ChoiceCase{"TheDirectory", "saves"},
                                           ChoiceCase{"ASlotInside", "saves/slot_03"},
                                           ChoiceCase{"TrailingSeparator", "saves/slot_03/"},
                                           ChoiceCase{"DotDot", "saves/slot_00/../slot_03/."}),
                         [](const auto& info) { return info.param.label; });

TEST_F(ControllerTest, AbsoluteChoiceReplacesTheRememberedDirectory) {
    make_slot("slot_00");
    const Path other = root / "other";
    std::filesystem::create_directories(other / "slot_05");
    // Written before the start, so that the controller begins with a remembered directory that the
    // choice has to replace, both in memory and in the file.
    write_text(PERSIST_PATH_FILENAME, saves().string());
    start();
    // The separator added here must not survive: the remembered text and the view are expected to
    // hold the path without it.
    main->on_set_directory_of_save_slots_request(other.string() + "/");
    EXPECT_EQ(remembered_text(), other.string());
    EXPECT_EQ(main->slot_folder().save_slot_parent_dir_abs_path(), other);
    EXPECT_EQ(view->directory(), other.string());
}

// Nothing of these holds a slot, nor does its parent (the working directory).
struct InvalidCase {
    std::string label;
    std::vector<std::string> directories; // created inside "chosen"
    std::vector<std::string> files;       // created inside "chosen"
};

void PrintTo(const InvalidCase& c, std::ostream* os) {
    *os << c.label;
}

// Derives from ControllerTest for the working directory and the controller, and from
// WithParamInterface for GetParam(), which the test body uses to fill "chosen".
class InvalidChoiceTest : public ControllerTest,
                          public ::testing::WithParamInterface<InvalidCase> {};

TEST_P(InvalidChoiceTest, LeavesEverythingAsItWas) {
    // Directly under the working directory, because a choice may also be a slot inside the wanted
    // directory: the parent is tried too and must hold no slot either.
    const Path chosen = root / "chosen";
    std::filesystem::create_directories(chosen);
    for (const auto& name : GetParam().directories) {
        std::filesystem::create_directories(chosen / name);
    }
    for (const auto& name : GetParam().files) {
        write_text(chosen / name, "x");
    }
    make_slot("slot_00");
    // A valid directory is in use before the bad choice is made, so there are a path, rows and a
    // remembered file that the refusal could damage.
    start_in_slot_table();
    // A copy, since auto drops a reference: the comparison after the request is with the rows as
    // they were, not with the same object.
    const auto rows = main->slot_folder().slot_name_date_status_tuple_list();

    main->on_set_directory_of_save_slots_request(chosen.string());

    // The two messages are the whole reaction. A directory, table or mode line among them would
    // mean that part of the choice had been carried out before it was refused.
    EXPECT_THAT(view->since_clear(),
                ElementsAre("message: \nThe selected directory did not contain save slots",
                            "message: \nThe directory of the save slots has NOT been changed"));
    EXPECT_EQ(main->slot_folder().save_slot_parent_dir_abs_path(), saves());
    EXPECT_EQ(main->slot_folder().slot_name_date_status_tuple_list(), rows);
    EXPECT_EQ(remembered_text(), saves().string());
}

// A slot has to be a directory, so a file called slot_00 does not count. Its name has to begin
// with "slot_" in lower case: "Slot_00" fails on the case, "xslot_01" on the position.
INSTANTIATE_TEST_SUITE_P(Cases, InvalidChoiceTest,
                         ::testing::Values(InvalidCase{"Empty", {}, {}},
                                           InvalidCase{"SlotNameIsAFile", {"other"}, {"slot_00"}},
                                           InvalidCase{"CapitalS", {"Slot_00", "xslot_01"}, {}}),
                         [](const auto& info) { return info.param.label; });

TEST_F(ControllerTest, MissingChoiceIsRefusedToo) {
    start();
    view->clear();
    // Two levels are missing, so the fallback to the parent finds nothing either. The request must
    // answer with the usual refusal and not let a file system error escape.
    main->on_set_directory_of_save_slots_request((root / "gone" / "deeper").string());
    EXPECT_THAT(view->since_clear(),
                ElementsAre("message: \nThe selected directory did not contain save slots",
                            "message: \nThe directory of the save slots has NOT been changed"));
    // The file must not even be created empty, since no directory has been accepted in this test.
    EXPECT_FALSE(std::filesystem::exists(remembered_file()));
    EXPECT_FALSE(main->slot_folder().save_slot_parent_dir_abs_path());
}

TEST_F(ControllerTest, RefreshWithoutDirectoryChangesNothing) {
    start();
    view->clear();
    main->on_refresh_save_slot_table_request();
    EXPECT_THAT(view->since_clear(),
                ElementsAre("message: \nSave slot table could not be refreshed",
                            "message: Directory of the save slots is not set"));
    // The list has no value at all here, which differs from the empty list a refresh gives for a
    // directory without slots.
    EXPECT_FALSE(main->slot_folder().slot_name_date_status_tuple_list());
}

// Newest first; equal times keep the listing's order; slots without a save come last; other
// entries are skipped; a save matching one of this tool's copies is "mod".
TEST_F(ControllerTest, RefreshSortsNewestFirstAndStably) {
    // The names run against the times: slot_02 is newest, then slot_05, then slot_00 and slot_03
    // with the same time. Sorting by name would therefore give another table.
    make_slot("slot_00", {}, GAME_TIME);
    std::filesystem::create_directories(saves() / "slot_01");
    make_slot("slot_02", {}, GAME_TIME + 3000.5);
    make_slot("slot_03", {}, GAME_TIME);
    std::filesystem::create_directories(saves() / "slot_04");
    const Path mod_save = make_slot("slot_05", {}, GAME_TIME + 100.25);
    // The time in the copy's name equals the modification time of the save, and that makes the
    // slot "mod". The content "copy" is nothing like the save, so the match cannot come from
    // comparing bytes.
    write_text(mod_save.parent_path() / backup_name(GAME_TIME + 100.25, ".mod"), "copy");
    // One entry has a slot-like name but is a file, the other is a directory with another name;
    // neither may get a row.
    write_text(saves() / "slot_file", "not a slot");
    std::filesystem::create_directories(saves() / "other");
    start_in_slot_table();
    view->clear();

    main->on_refresh_save_slot_table_request();

    // The order the file system lists them in decides among equal times.
    std::vector<std::string> equal_time, no_save;
    for (const auto& name : FileSystem::current().list_directory(saves())) {
        if (name == "slot_00" || name == "slot_03") {
            equal_time.push_back(name);
        } else if (name == "slot_01" || name == "slot_04") {
            no_save.push_back(name);
        }
    }
    // ASSERT and not EXPECT, because the expected rows below index both lists at 0 and 1.
    ASSERT_EQ(equal_time.size(), 2u);
    ASSERT_EQ(no_save.size(), 2u);
    const std::vector<SlotEntry> expected = {{"slot_02", GAME_TIME + 3000.5, SlotStatus::orig},
                                             {"slot_05", GAME_TIME + 100.25, SlotStatus::mod},
                                             {equal_time[0], GAME_TIME, SlotStatus::orig},
                                             {equal_time[1], GAME_TIME, SlotStatus::orig},
                                             {no_save[0], 0.0, SlotStatus::not_found},
                                             {no_save[1], 0.0, SlotStatus::not_found}};
    ASSERT_TRUE(main->slot_folder().slot_name_date_status_tuple_list());
    EXPECT_EQ(*main->slot_folder().slot_name_date_status_tuple_list(), expected);
    // One table comes from start_in_slot_table() and one from the refresh; clearing the view's
    // lines does not clear its list of tables.
    ASSERT_EQ(view->tables().size(), 2u);
    EXPECT_EQ(view->tables().back(), expected);
    // Refreshing keeps the mode.
    ASSERT_EQ(view->since_clear().size(), 2u);
    EXPECT_EQ(view->since_clear()[1], "message: \nSave slot table refreshed");
}

TEST_F(ControllerTest, OpensTheSlotAtAnIndexOfTheLastRefresh) {
    make_slot("slot_00", {}, GAME_TIME);
    // The 5 arrows tell the two saves apart in the summary. Being 60 seconds newer puts slot_01 at
    // index 0, although slot_00 comes first by name.
    const Path newer =
        make_slot("slot_01", spec_with([](SaveSpec& s) { s.arrows = 5; }), GAME_TIME + 60);
    start_in_slot_table();

    main->on_open_file_at_slot_index_request(0);

    EXPECT_THAT(view->since_clear(), ElementsAreArray(seq({{opened_message(newer)},
                                                           summary("3.0", "10.0", "5", "300"),
                                                           {"mode: item restore"}})));
    EXPECT_TRUE(main->open_save().current_data_from_slot());
    EXPECT_EQ(main->open_save().save_file_abs_path(), newer);
}

TEST_F(ControllerTest, IndexOutsideTheRowsOpensNothing) {
    const std::string empty = "message: \nThere is no save slot to open: the slot table is empty";
    start();
    view->clear();
    // The newest-slot button sends 0 whatever the rows: here before any refresh.
    main->on_open_file_at_slot_index_request(0);
    EXPECT_THAT(view->since_clear(), ElementsAre(empty));

    // A directory that lost its only slot since it was chosen: no rows.
    std::filesystem::create_directories(saves() / "slot_00");
    // An empty slot directory is enough for the choice to be accepted. It also lets
    // std::filesystem::remove delete it next, which fails on a directory with content.
    main->on_set_directory_of_save_slots_request(saves().string());
    std::filesystem::remove(saves() / "slot_00");
    main->on_refresh_save_slot_table_request();
    // The list now has a value but no rows, whereas before the first refresh it had no value. Both
    // states must give the same message.
    ASSERT_TRUE(main->slot_folder().slot_name_date_status_tuple_list());
    ASSERT_TRUE(main->slot_folder().slot_name_date_status_tuple_list()->empty());
    view->clear();
    main->on_open_file_at_slot_index_request(0);
    EXPECT_THAT(view->since_clear(), ElementsAre(empty));

    // One row; a slot made after the refresh is not among them.
    make_slot("slot_01");
    main->on_refresh_save_slot_table_request();
    // Newer than slot_01, it would take index 0 after another refresh. Without one the table keeps
    // its single row, so 0 is the last valid index and 1 the first beyond it.
    make_slot("slot_02", {}, GAME_TIME + 100);
    view->clear();
    main->on_open_file_at_slot_index_request(1);
    // A negative index must be refused before it is used or converted to an unsigned type, where
    // -1 would become a huge number.
    main->on_open_file_at_slot_index_request(-1);
    EXPECT_THAT(view->since_clear(),
                ElementsAre("message: \nThere is no save slot at position 1 of the slot table",
                            "message: \nThere is no save slot at position -1 of the slot table"));
    // A refused index must leave no trace of an opened save, neither data nor the mark that it
    // came from a slot.
    EXPECT_FALSE(main->open_save().save_data());
    EXPECT_FALSE(main->open_save().current_data_from_slot());
    EXPECT_EQ(view->mode(), "slot table");
}

TEST_F(ControllerTest, SlotWhoseSaveHasGoneReturnsToTheRefreshedTable) {
    const Path save = make_slot("slot_00");
    make_slot("slot_01", {}, GAME_TIME - 10);
    start_in_slot_table();
    // Removed after the table was shown, so row 0 still stands for slot_00 and its save is found
    // missing when the row is opened.
    std::filesystem::remove(save);

    main->on_open_file_at_slot_index_request(0);

    // The refresh moves slot_00 from the first row to the last, as it has no save now. The reason
    // comes after the refresh's own message, so it is the last thing the user reads.
    EXPECT_THAT(view->since_clear(), ElementsAre("table: slot_01 orig, slot_00 not_found",
                                                 "message: \nSave slot table refreshed",
                                                 "message: \nCould not open: " + save.string() +
                                                     ", the file is missing"));
    EXPECT_FALSE(main->open_save().current_data_from_slot());
    EXPECT_FALSE(main->open_save().save_data());
}

} // namespace
} // namespace controller_test
