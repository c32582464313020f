// Finding the save slots: the search request, the chooser, the offer to search a portable
// emulator's folder, and the search on a first start.
#include "controller_fixture.h"

#include <algorithm>
#include <gmock/gmock.h>

#include "model/save_folder_search.h"
#include "support/fake_home.h"
#include "support/slow_file_system.h"

namespace controller_test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

const std::string TITLE = SaveFolderSearch::TITLE_ID;
constexpr double NEWER = GAME_TIME + 3600.0;

// A fake home with the two layouts of emulator-like trees: one installed for the user, one
// sandboxed; the sandboxed one holds the newer save.
class FindSlotsTest : public ControllerTest {
protected:
    // The first start's search is left running: these tests choose when it ends.
    FindSlotsTest() : fake_home(home()) {
        std::filesystem::create_directories(home() / ".config" / "unrelated" / "settings");
        settle_first_start_search = false;
    }

    Path home() const { return root / "home"; }

    Path installed_tree() const {
        return home() / ".local" / "share" / "emulator-a" / "nand" / "user" / "save" /
               "0000000000000000" / "7B3C1AF2" / TITLE;
    }
    Path sandboxed_tree() const {
        return home() / ".var" / "app" / "org.example.EmulatorB" / "data" / "emulator-b" / "nand" /
               "user" / "save" / "0000000000000000" / "91D04E6A" / TITLE;
    }

    static void make_slots(const Path& folder, const std::vector<double>& times) {
        for (std::size_t i = 0; i < times.size(); ++i) {
            const Path slot = folder / ("slot_0" + std::to_string(i));
            std::filesystem::create_directories(slot);
            SaveBuilder::write(slot / SAVE_FILE_NAME, SaveSpec{});
            set_modification_time(slot / SAVE_FILE_NAME, times[i]);
        }
    }
    void make_both_trees() {
        make_slots(installed_tree(), {GAME_TIME, GAME_TIME - 60, GAME_TIME - 120});
        make_slots(sandboxed_tree(), {NEWER});
    }

    static std::string described(const Path& folder, double newest, const std::string& slots) {
        return folder.string() + "\n    newest save " +
               format_local_time(newest, "%Y/%m/%d %H:%M:%S") + ", " + slots;
    }

    std::vector<std::string> found_lines(const Path& folder) const {
        return {"directory: " + folder.string(),
                "message: \nSave slots found in: " + folder.string(),
                "message: Click \"Confirm directory and continue\" to use them", "enable confirm"};
    }

    bool remembered() const { return std::filesystem::exists(remembered_file()); }
    std::string remembered_text() const {
        const Bytes bytes = read_bytes(remembered_file());
        return std::string(bytes.begin(), bytes.end());
    }

    FakeHome fake_home;
};

TEST_F(FindSlotsTest, SeveralFoundAreOfferedNewestFirstAndTheChosenOneWaitsForConfirm) {
    make_both_trees();
    start();
    run_search(); // the first start's
    view->clear();
    view->folder_choices.push_back(1);

    main->on_find_save_slots_request();
    run_search();

    EXPECT_EQ(view->since_clear(),
              seq({{"choose folder: " + described(sandboxed_tree(), NEWER, "1 slot") + " | " +
                    described(installed_tree(), GAME_TIME, "3 slots")},
                   found_lines(installed_tree())}));
    EXPECT_EQ(view->mode(), "");
    EXPECT_FALSE(remembered());

    view->clear();
    main->on_confirm_and_continue_request();
    EXPECT_EQ(remembered_text(), installed_tree().string());
    EXPECT_EQ(view->mode(), "slot table");
    EXPECT_EQ(view->tables().back().size(), 3u);
}

TEST_F(FindSlotsTest, ACancelledChooserChangesNothing) {
    write_text(PERSIST_PATH_FILENAME, saves().string());
    make_slot("slot_00");
    make_both_trees();
    start();
    run_search(); // the first start's
    view->clear();

    main->on_find_save_slots_request(); // no answer queued: cancelled
    run_search();

    EXPECT_THAT(view->messages(),
                Contains("\nNo directory was chosen; the directory of the save slots has NOT been "
                         "changed"));
    EXPECT_EQ(main->slot_folder().save_slot_parent_dir_abs_path(), saves());
    EXPECT_EQ(view->directory(), saves().string());
    EXPECT_EQ(remembered_text(), saves().string());
}

TEST_F(FindSlotsTest, OneFoundIsShownAsIfChosenWithoutAChooser) {
    make_slots(sandboxed_tree(), {NEWER, GAME_TIME});
    start();
    run_search(); // the first start's
    view->clear();

    main->on_find_save_slots_request();
    run_search();

    EXPECT_EQ(view->since_clear(), found_lines(sandboxed_tree()));
    EXPECT_FALSE(remembered());
}

TEST_F(FindSlotsTest, NoneFoundSaysWhereItLookedAndOffersAPortableFolder) {
    const Path portable = root / "portable-emulator";
    const Path portable_tree =
        portable / "user" / "nand" / "user" / "save" / "0000000000000000" / "1" / TITLE;
    make_slots(portable_tree, {GAME_TIME});
    start();
    run_search(); // the first start's
    view->clear();
    view->folders_to_search.push_back(portable.string());

    main->on_find_save_slots_request();
    run_search();

    const std::vector<std::string> looked = {
        "message: \nNo save slots were found. The search looked in:",
        "message:   " + (home() / ".local" / "share").string(),
        "message:   " + (home() / ".config").string(),
        "message:   " + (home() / ".var" / "app").string(),
        "message: Click \"Info about selecting the directory\" to learn where to find them, "
        "then \"Select new directory\""};
    const std::vector<std::string> lines = view->since_clear();
    ASSERT_GE(lines.size(), looked.size() + 1);
    const auto offer = lines.begin() + static_cast<std::ptrdiff_t>(looked.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), offer), looked);
    EXPECT_THAT(*offer, HasSubstr("search folder: No save slots"));
    EXPECT_EQ(std::vector<std::string>(offer + 1, lines.end()), found_lines(portable_tree));

    // Declined, and a folder that holds nothing either.
    view->clear();
    main->on_find_save_slots_request();
    run_search();
    EXPECT_THAT(view->since_clear().back(), HasSubstr("search folder: "));
    view->clear();
    view->folders_to_search.push_back((root / "saves").string());
    main->on_find_save_slots_request();
    run_search();
    EXPECT_THAT(view->messages(), Contains("\nNo save slots were found in: " + saves().string()));
    EXPECT_EQ(main->slot_folder().save_slot_parent_dir_abs_path(), portable_tree);
}

TEST_F(FindSlotsTest, AFirstStartShowsTheWindowThenFillsTheDirectoryAreaAndRemembersNothing) {
    make_both_trees();
    start();
    EXPECT_EQ(view->transcript(),
              seq({{"main loop", "directory: ---",
                    "message: \nDirectory of the save slots could not be loaded"},
                   FIRST_START_LOOKS}));
    run_search();

    EXPECT_EQ(view->transcript(),
              seq({{"main loop", "directory: ---",
                    "message: \nDirectory of the save slots could not be loaded"},
                   FIRST_START_LOOKS,
                   found_lines(sandboxed_tree()),
                   {"message: 2 directories with save slots were found; the one with the newest "
                    "save is shown. Click \"Find save slots automatically\" to choose another"}}));
    EXPECT_FALSE(remembered());
}

TEST_F(FindSlotsTest, ADirectoryChosenWhileTheFirstStartSearchRunsIsKept) {
    make_both_trees();
    make_slot("slot_00");
    start();
    view->run_posted(); // the search starts
    ASSERT_TRUE(main->search().is_searching());
    main->on_set_directory_of_save_slots_request(saves().string());
    run_search();

    EXPECT_EQ(main->slot_folder().save_slot_parent_dir_abs_path(), saves());
    EXPECT_EQ(view->directory(), saves().string());
    // The two run side by side: a search that ends first offers its find, which the chosen
    // folder then replaces; a find never comes after the chosen folder is taken (the job order
    // tests hold each order).
    const std::vector<std::string> transcript = view->transcript();
    const auto taken = std::find(transcript.begin(), transcript.end(),
                                 "message: \nThe directory of the save slots has been set");
    ASSERT_NE(taken, transcript.end());
    EXPECT_THAT(std::vector<std::string>(taken, transcript.end()),
                Not(Contains(HasSubstr("Save slots found"))));
    EXPECT_EQ(remembered_text(), saves().string());
}

TEST_F(FindSlotsTest, CancelDropsTheSearchAndHidesItsProgress) {
    make_both_trees();
    start();
    view->run_posted();
    ASSERT_TRUE(main->search().is_searching());
    EXPECT_THAT(view->progress_lines(), Contains("Searching for save slots..."));

    main->on_cancel_reading_request();

    EXPECT_FALSE(main->search().is_searching());
    EXPECT_EQ(view->progress_lines().back(), "");
    EXPECT_THAT(view->messages(), Contains("\nThe search for save slots was cancelled"));
    view->run_posted(); // whatever the search posted before it stopped changes nothing
    EXPECT_THAT(view->transcript(), Not(Contains(HasSubstr("Save slots found"))));
    EXPECT_EQ(view->directory(), "---");

    // A new search can start and finishes as usual.
    main->on_find_save_slots_request();
    view->folder_choices.push_back(0);
    run_search();
    EXPECT_EQ(main->slot_folder().save_slot_parent_dir_abs_path(), sandboxed_tree());
}

TEST_F(FindSlotsTest, AFolderWhoseCallHangsIsGivenUpAndNamedAndTheSearchFinishes) {
    make_both_trees();
    // Kept for the whole run: the walker left in its call still holds it after the test.
    static SlowFileSystem slow;
    const Path hung = home() / ".local" / "share" / "emulator-a";
    slow.hang_on(hung.string(), std::chrono::seconds(2));
    FileSystem::Override installed(slow);
    start();
    main->search().save_folder_search_limits.now = slow.clock();
    main->search().save_folder_search_limits.watch_interval = std::chrono::milliseconds(5);

    run_search();

    EXPECT_THAT(
        view->messages(),
        Contains("\nThe search gave up on " + hung.string() +
                 ": it did not answer within 1000 milliseconds; nothing in it was searched"));
    EXPECT_EQ(view->directory(), sandboxed_tree().string());
    EXPECT_EQ(view->progress_lines().back(), "");
}

TEST_F(FindSlotsTest, AUserSpaceDriveInTheHomeIsNamedAndSearchedOnlyInAFolderTheUserChose) {
    make_slots(sandboxed_tree(), {NEWER});
    const Path drive = home() / ".var" / "app" / "org.example.EmulatorB";
    SlowFileSystem mounts;
    mounts.mount(drive.string(), FileSystem::Mount::user_space);
    FileSystem::Override installed(mounts);
    start();
    run_search(); // the first start's

    EXPECT_THAT(view->messages(),
                Contains("\nThe search passed over " + drive.string() +
                         ": a network share or a user-space file system is mounted there"));
    EXPECT_FALSE(main->slot_folder().save_slot_parent_dir_abs_path());
    view->folders_to_search.push_back((home() / ".var").string());
    main->on_find_save_slots_request();
    run_search();
    EXPECT_EQ(main->slot_folder().save_slot_parent_dir_abs_path(), sandboxed_tree());
}

TEST_F(FindSlotsTest, ARememberedDirectoryIsNotSearchedFor) {
    write_text(PERSIST_PATH_FILENAME, saves().string());
    make_slot("slot_00");
    make_both_trees();
    start();

    EXPECT_THAT(view->transcript(), Not(Contains(HasSubstr("Save slots found"))));
    EXPECT_EQ(view->directory(), saves().string());
}

TEST_F(FindSlotsTest, ASearchCutShortSaysSo) {
    make_both_trees();
    start();
    run_search(); // the first start's
    view->clear();
    main->search().save_folder_search_limits.max_entries = 3;

    main->on_find_save_slots_request();
    run_search();

    EXPECT_THAT(view->messages(), Contains("\nThe search stopped after looking at 3 entries; "
                                           "folders further in were not searched"));
}

} // namespace
} // namespace controller_test
