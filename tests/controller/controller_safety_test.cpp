// The controller under the conditions players live in: the game saving the open slot, a newer
// file that is not a save, a new directory whose table cannot be built, names with control
// characters, failures that are not the file system's.
#include "controller_fixture.h"

#include <gmock/gmock.h>

#include <new>

#include "support/faulty_file_system.h"

namespace controller_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using Operation = FaultyFileSystem::Operation;

constexpr double AUTOSAVE_TIME = GAME_TIME + 180;

class SafetyTest : public ControllerTest {
protected:
    // Opens slot_00 and makes two changes: swords restored, arrows raised to 500.
    Path open_and_change() {
        const Path save = make_slot("slot_00");
        start_in_slot_table();
        main->on_open_file_at_slot_index_request(0);
        main->on_item_restore_request(SWORD_DURABILITY);
        main->on_item_restore_request(ARROW_REFILL, 500);
        // Refilling to less than there is changes nothing and is not a change to apply again.
        main->on_item_restore_request(RUPEE_REFILL, 10);
        view->clear();
        return save;
    }

    // The game saves the slot in place: more rupees, a later time.
    Bytes game_autosaves(const Path& save) {
        const Bytes newer = SaveBuilder::build(spec_with([](SaveSpec& s) { s.rupees = 4321; }));
        write_bytes(save, newer);
        set_modification_time(save, AUTOSAVE_TIME);
        return newer;
    }
};

TEST_F(SafetyTest, TheGameSavingAfterOpeningIsKeptAndTheChangesAreAppliedToIt) {
    const Path save = open_and_change();
    const Bytes newer = game_autosaves(save);

    main->on_write_save_data_to_file_request();

    const std::string when = format_local_time(AUTOSAVE_TIME, "%Y/%m/%d %H:%M:%S");
    const std::string saved = "The game saved this slot at " + when + ", after it was opened";
    const std::string applied = "The newer save was opened and the 2 changes made here were "
                                "applied to it again; nothing was written";
    EXPECT_THAT(view->since_clear(),
                ElementsAre("warning: accepted",
                            "popup: " + saved + "\n" + applied + "\nWrite again to keep them",
                            "message: \n" + saved, "message: " + applied,
                            "message: Write again to keep them", "message: hearts: 3.0",
                            "message: max_hearts: 10.0", "message: arrows: 500",
                            "message: rupees: 4321"));
    // Nothing was written: the game's newer save is as the game left it, with no backups.
    EXPECT_EQ(read_bytes(save), newer);
    EXPECT_EQ(names_ending_with(save.parent_path(), ""), std::vector<std::string>{SAVE_FILE_NAME});
    EXPECT_EQ(view->mode(), "item restore");

    // One more click writes the newer save with the changes; the newer save is the .orig.
    main->on_write_save_data_to_file_request();
    const Bytes expected = SaveBuilder::build(spec_with([](SaveSpec& s) {
        s.rupees = 4321;
        s.arrows = 500;
        s.swords = {255, 255, 300};
    }));
    EXPECT_EQ(read_bytes(save), expected);
    EXPECT_EQ(read_bytes(save.parent_path() / backup_name(AUTOSAVE_TIME, ".orig")), newer);
    EXPECT_EQ(view->mode(), "slot table");

    // Each warning listed what its write changes against the save as it was read when opened,
    // never as the disk held it by then: the game's rupees are no change of the first write. The
    // refill to fewer rupees than there were changed nothing and is not listed either.
    const std::string changes = "These values will change in " +
                                save.parent_path().filename().string() +
                                ":\n  swords: 1 restored\n  arrows 120 → 500";
    EXPECT_EQ(view->warning_changes, (std::vector<std::string>{changes, changes}));
}

TEST_F(SafetyTest, ANewerFileThatIsNotASaveKeepsTheOpenSaveAndWritesNothing) {
    const Path save = open_and_change();
    const Bytes open_bytes = main->open_save().save_data()->get_bytearray();
    write_text(save, "the emulator was writing something else here");
    set_modification_time(save, AUTOSAVE_TIME);

    main->on_write_save_data_to_file_request();

    ASSERT_EQ(view->popups().size(), 1u);
    EXPECT_THAT(view->popups()[0], StartsWith("The game saved this slot at "));
    EXPECT_THAT(view->popups()[0],
                HasSubstr("The newer file does not appear to be a valid save file for this game"));
    EXPECT_THAT(view->popups()[0], HasSubstr("nothing was written"));
    ASSERT_TRUE(main->open_save().save_data());
    EXPECT_EQ(main->open_save().save_data()->get_bytearray(), open_bytes);
    EXPECT_EQ(names_ending_with(save.parent_path(), ""), std::vector<std::string>{SAVE_FILE_NAME});
    // Asking again writes nothing either: the file on disk is still not the one opened.
    main->on_write_save_data_to_file_request();
    EXPECT_EQ(names_ending_with(save.parent_path(), ""), std::vector<std::string>{SAVE_FILE_NAME});
}

// The rows keep the folder they were read from: opening one never joins its name with the folder
// that failed.
TEST_F(SafetyTest, AFailedTableOfANewDirectoryChangesNothing) {
    make_slot("slot_00");
    start_in_slot_table();
    ASSERT_EQ(main->slot_folder().slot_name_date_status_tuple_list()->size(), 1u);
    const Path other = root / "other";
    std::filesystem::create_directories(other / "slot_07");
    FaultyFileSystem faulty;
    const FileSystem::Override installed(faulty);
    // The directory is accepted (its first listing works), then building its table fails.
    faulty.fail(Operation::list_directory, 2, EIO, FaultyFileSystem::path_contains("other"));

    const auto rows_before = main->slot_folder().slot_name_date_status_tuple_list();
    const std::size_t tables_before = view->tables().size();
    const Bytes remembered_before = read_bytes(remembered_file());

    main->on_set_directory_of_save_slots_request(other.string());

    EXPECT_EQ(main->slot_folder().save_slot_parent_dir_abs_path(), saves());
    EXPECT_EQ(main->slot_folder().slot_name_date_status_tuple_list(), rows_before);
    EXPECT_EQ(view->tables().size(), tables_before);
    EXPECT_EQ(view->mode(), "slot table");
    EXPECT_EQ(view->messages().back(), "\nThe directory of the save slots has NOT been changed");
    EXPECT_EQ(read_bytes(remembered_file()), remembered_before);
    main->on_open_file_at_slot_index_request(0);
    ASSERT_TRUE(main->open_save().save_file_abs_path());
    EXPECT_EQ(*main->open_save().save_file_abs_path(), saves() / "slot_00" / SAVE_FILE_NAME);
}

TEST_F(SafetyTest, NamesWithControlCharactersAreShownEscapedAndStillOpen) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows names cannot hold control characters";
#endif
    const Path save = make_slot("slot_01\nSave slot table refreshed\x1b[2J");
    start_in_slot_table();
    main->on_refresh_save_slot_table_request();

    ASSERT_EQ(view->tables().back().size(), 1u);
    EXPECT_EQ(view->tables().back()[0].name, "slot_01\\nSave slot table refreshed\\x1b[2J");
    view->clear();
    main->on_open_file_at_slot_index_request(0);
    ASSERT_TRUE(main->open_save().save_data());
    const std::vector<std::string> calls = view->since_clear();
    ASSERT_FALSE(calls.empty());
    for (const std::string& call : calls) {
        // No raw control character, so no line of the name can pass for a message of its own.
        EXPECT_EQ(call.find('\x1b'), std::string::npos) << call;
        EXPECT_EQ(call.find("\nSave slot table refreshed"), std::string::npos) << call;
    }
    EXPECT_THAT(calls[0], HasSubstr("slot_01\\nSave slot table refreshed\\x1b[2J"));
}

TEST_F(SafetyTest, AFailureThatIsNotTheFileSystemsLeavesNothingHalfOpen) {
    make_slot("slot_00");
    const Path single = root / "single.sav";
    SaveBuilder::write(single);
    start_in_slot_table();
    FaultyFileSystem faulty;
    const FileSystem::Override installed(faulty);
    faulty.before(Operation::read_file, 1, [] { throw std::bad_alloc(); });

    main->on_open_file_at_slot_index_request(0);

    ASSERT_EQ(view->popups().size(), 1u);
    EXPECT_THAT(view->popups()[0], StartsWith("Could not open: "));
    EXPECT_FALSE(main->open_save().save_data());
    EXPECT_FALSE(main->open_save().current_data_from_slot());
    // A later single file opens and writes as one: its folder is never pruned as a slot.
    main->on_open_individual_file_request(single.string());
    main->on_item_restore_request(SWORD_DURABILITY);
    main->on_write_save_data_to_file_request();
    EXPECT_EQ(view->mode(), "directory select");
}

} // namespace
} // namespace controller_test
