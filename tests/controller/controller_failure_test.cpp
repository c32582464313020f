// File-system failures through the controller: the user is told what failed, where and why;
// nothing is lost and the program goes on.
#include "controller_fixture.h"

#include <gmock/gmock.h>

#include "controller/failure.h"
#include "model/file_system.h"
#include "support/faulty_file_system.h"

#ifdef _WIN32
#include "model/platform/windows/windows_error.h"
#endif

namespace controller_test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using Operation = FaultyFileSystem::Operation;

class FailureTest : public ControllerTest {
protected:
    FaultyFileSystem faulty;
    FileSystem::Override installed{faulty};
};

std::string reason_for(int error_number) {
    return std::strerror(error_number);
}

// The line of what to do that follows a failure of this cause.
std::string advice(ErrorCause cause) {
    return advice_for(cause).value();
}

// ---------------------------------------------------------------------------------------------
// Reading a save

struct ReadCase {
    std::string label;
    int error_number;
    bool from_slot;
    ErrorCause cause;
};

void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.label;
}

class UnreadableSaveTest : public FailureTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(UnreadableSaveTest, PopupAndMessageNameThePathAndReasonAndNothingOpens) {
    const ReadCase& c = GetParam();
    const Path save = make_slot("slot_00");
    if (c.from_slot) {
        start_in_slot_table();
    } else {
        start();
        view->clear();
    }
    faulty.fail(Operation::read_file, 1, c.error_number);

    if (c.from_slot) {
        main->on_open_file_at_slot_index_request(0);
    } else {
        main->on_open_individual_file_request(save.string());
    }

    const std::string reason = reason_for(c.error_number);
    EXPECT_THAT(view->since_clear(),
                ElementsAre("popup: Could not open: " + save.string() +
                                "\nThe file could not be read: " + reason + "\n" + advice(c.cause),
                            "message: \nCould not open: " + save.string() +
                                ", the file could not be read: " + reason,
                            "message: " + advice(c.cause)));
    EXPECT_FALSE(main->open_save().save_data());
    EXPECT_FALSE(main->open_save().current_data_from_slot());
    EXPECT_FALSE(main->open_save().save_file_abs_path());

    // Nothing stuck: once the fault is gone the same request opens the save.
    faulty.clear();
    view->clear();
    if (c.from_slot) {
        main->on_open_file_at_slot_index_request(0);
    } else {
        main->on_open_individual_file_request(save.string());
    }
    EXPECT_TRUE(main->open_save().save_data());
    EXPECT_EQ(main->open_save().current_data_from_slot(), c.from_slot);
    EXPECT_EQ(view->mode(), "item restore");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableSaveTest,
    ::testing::Values(ReadCase{"InputOutputFromSlot", EIO, true, ErrorCause::other},
                      ReadCase{"PermissionFromSlot", EACCES, true, ErrorCause::access_denied},
                      ReadCase{"InputOutputIndividual", EIO, false, ErrorCause::other},
                      ReadCase{"PermissionIndividual", EACCES, false, ErrorCause::access_denied}),
    [](const auto& info) { return info.param.label; });

// The changes were discarded as asked; with nothing to show, the restores' panel gives way to the
// table the save came from.
TEST_F(FailureTest, UnreadableOnReopenGoesBackToTheSlotTable) {
    const Path save = make_slot("slot_00");
    start_in_slot_table();
    main->on_open_file_at_slot_index_request(0);
    main->on_item_restore_request(SWORD_DURABILITY);
    view->clear();
    faulty.fail(Operation::read_file, 1, EACCES);

    main->on_discard_save_data_and_reload_request();

    const std::vector<std::string> said = view->since_clear();
    ASSERT_GE(said.size(), 4u);
    EXPECT_EQ(said[0], "mode: slot table");
    EXPECT_THAT(said, Contains(StartsWith("popup: Could not open: " + save.string())));
    EXPECT_FALSE(main->open_save().save_data());
    EXPECT_FALSE(main->open_save().current_data_from_slot());
    EXPECT_EQ(view->mode(), "slot table");
}

// ---------------------------------------------------------------------------------------------
// Writing: each step fails in turn. The slot holds a game-written save and five old .orig
// backups, so a complete write keeps the original, writes the copy, replaces the save and
// deletes one backup.

struct WriteCase {
    std::string label;
    Operation operation;
    std::size_t nth_call;
    int error_number;
    std::string path_filter;                   // empty: every call counts
    std::vector<std::string> completed_before; // messages of steps done before the failure
    bool save_written;
    ErrorCause cause; // of the error number: the line of what to do
};

void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << c.label;
}

const std::string ORIG_MESSAGE = "\noriginal save file renamed to:\n  ";
const std::string MOD_MESSAGE = "\nmodified save data backed up as:\n  ";
const std::string WRITTEN_MESSAGE = "\nmodified save data written as:\n  progress.sav";
const std::string UNDO_MESSAGE = "\nTo undo this write, click \"Backups...\" of slot_00";

class WriteFailureTest : public FailureTest, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(WriteFailureTest, SaveStaysOpenWithItsChangesAndASecondWriteSucceeds) {
    const WriteCase& c = GetParam();
    const Path save = make_slot("slot_00");
    const Path slot = save.parent_path();
    for (int day = 1; day <= 5; ++day) {
        write_text(slot / ("progress.2023010" + std::to_string(day) + ".000000.orig"), "old");
    }
    const Bytes original = read_bytes(save);
    start_in_slot_table();
    main->on_open_file_at_slot_index_request(0);
    main->on_item_restore_request(SWORD_DURABILITY);
    view->clear();
    faulty.fail(c.operation, c.nth_call, c.error_number,
                c.path_filter.empty() ? FaultyFileSystem::PathFilter()
                                      : FaultyFileSystem::path_contains(c.path_filter));

    main->on_write_save_data_to_file_request();

    ASSERT_EQ(faulty.failures_fired(), 1u);
    const auto calls = view->since_clear();
    ASSERT_EQ(calls.size(), 1 + c.completed_before.size() + 4) << ::testing::PrintToString(calls);
    EXPECT_EQ(calls[0], "warning: accepted");
    for (std::size_t i = 0; i < c.completed_before.size(); ++i) {
        EXPECT_THAT(calls[1 + i], StartsWith("message: " + c.completed_before[i]));
    }
    const std::string heading =
        c.save_written ? "Deleting old backups failed" : "Writing the save failed";
    const std::string outcome =
        c.save_written ? "The save was written, and it is still open with all its changes."
                       : "The save is still open with all its changes; nothing was lost. You "
                         "can try writing again.";
    const std::string& popup = calls[calls.size() - 4];
    const std::string& message = calls[calls.size() - 3];
    EXPECT_THAT(popup, StartsWith("popup: " + heading + "\ncould not "));
    // What to do follows the failure, before what became of the save.
    EXPECT_THAT(popup, HasSubstr("\n" + advice(c.cause) + "\n" + outcome));
    EXPECT_EQ(calls[calls.size() - 2], "message: " + advice(c.cause));
    EXPECT_THAT(message, StartsWith("message: \n" + heading + ": could not "));
    for (const std::string& text : {popup, message}) {
        // The failed step names a path in the slot and the system's reason.
        EXPECT_THAT(text, HasSubstr(slot.string()));
        EXPECT_THAT(text, HasSubstr(": " + reason_for(c.error_number)));
    }
    EXPECT_EQ(calls.back(), "message: " + outcome);

    ASSERT_TRUE(main->open_save().save_data());
    EXPECT_TRUE(main->open_save().save_data()->is_data_modified());
    EXPECT_TRUE(main->open_save().current_data_from_slot());
    EXPECT_EQ(view->mode(), "item restore");
    const Bytes changed = SaveBuilder::build(spec_with([](SaveSpec& s) {
        s.swords = {255, 255, 300};
    }));
    EXPECT_EQ(read_bytes(save), c.save_written ? changed : original);
    // The game's bytes survive: in the save itself or under the .orig name.
    const std::string orig_name = backup_name(GAME_TIME, ".orig");
    EXPECT_TRUE(read_bytes(save) == original || read_bytes(slot / orig_name) == original);
    // No temporary file is left behind.
    for (const auto& entry : std::filesystem::directory_iterator(slot)) {
        EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
    }

    faulty.clear();
    view->clear();
    main->on_write_save_data_to_file_request();
    EXPECT_EQ(read_bytes(save), changed);
    EXPECT_EQ(read_bytes(slot / orig_name), original);
    EXPECT_EQ(view->mode(), "slot table");
    EXPECT_FALSE(main->open_save().save_data());
    EXPECT_EQ(view->popups().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, WriteFailureTest,
    ::testing::Values(WriteCase{"ExaminingTheSave",
                                Operation::status,
                                1,
                                EIO,
                                "progress.sav",
                                {},
                                false,
                                ErrorCause::other},
                      WriteCase{"ListingTheSlotForCopies",
                                Operation::list_directory,
                                2,
                                EIO,
                                "",
                                {},
                                false,
                                ErrorCause::other},
                      WriteCase{"KeepingTheOriginal",
                                Operation::copy_file_durably,
                                1,
                                ENOSPC,
                                "",
                                {},
                                false,
                                ErrorCause::no_space},
                      WriteCase{"WritingTheCopy",
                                Operation::write_new_file_durably,
                                1,
                                ENOSPC,
                                "",
                                {ORIG_MESSAGE},
                                false,
                                ErrorCause::no_space},
                      WriteCase{"ReplacingTheSave",
                                Operation::rename,
                                3,
                                EBUSY,
                                "",
                                {ORIG_MESSAGE},
                                false,
                                ErrorCause::held},
                      WriteCase{"ListingForPruning",
                                Operation::list_directory,
                                3,
                                EIO,
                                "",
                                {ORIG_MESSAGE, MOD_MESSAGE, WRITTEN_MESSAGE, UNDO_MESSAGE},
                                true,
                                ErrorCause::other},
                      WriteCase{"DeletingABackup",
                                Operation::remove,
                                1,
                                EACCES,
                                ".orig",
                                {ORIG_MESSAGE, MOD_MESSAGE, WRITTEN_MESSAGE, UNDO_MESSAGE},
                                true,
                                ErrorCause::access_denied}),
    [](const auto& info) { return info.param.label; });

// A full disk, as the player reads it: the failure as the system words it, then what to do,
// then what became of the save, in the pop-up and in the message panel alike.
TEST_F(FailureTest, AFullDiskOnWriteSaysToFreeSomeSpace) {
    const Path save = make_slot("slot_00");
    start_in_slot_table();
    main->on_open_file_at_slot_index_request(0);
    main->on_item_restore_request(SWORD_DURABILITY);
    view->clear();
    faulty.fail(Operation::copy_file_durably, 1, ENOSPC);

    main->on_write_save_data_to_file_request();

    // The game's save was being kept as the .orig backup.
    const Path orig = save.parent_path() / backup_name(GAME_TIME, ".orig");
    const std::string failure = "could not copy " + orig.string() + ": " + reason_for(ENOSPC);
    const std::string what_to_do = "The drive is full: free some space on it, then try again.";
    const std::string outcome = "The save is still open with all its changes; nothing was lost. "
                                "You can try writing again.";
    EXPECT_THAT(view->since_clear(), ElementsAre("warning: accepted",
                                                 "popup: Writing the save failed\n" + failure +
                                                     "\n" + what_to_do + "\n" + outcome,
                                                 "message: \nWriting the save failed: " + failure,
                                                 "message: " + what_to_do, "message: " + outcome));
}

#ifdef _WIN32
// Windows refuses to replace a save that the game or the emulator holds open; its reason says
// already what to do, so nothing is added to it.
TEST_F(FailureTest, ASharingViolationIsReportedWithoutALineOfAdvice) {
    const Path save = make_slot("slot_00");
    start_in_slot_table();
    main->on_open_file_at_slot_index_request(0);
    main->on_item_restore_request(SWORD_DURABILITY);
    view->clear();
    const std::error_code held(ERROR_SHARING_VIOLATION, WindowsPlatform::windows_category());
    faulty.fail(Operation::rename, 3, held); // the replace of the save, as above

    main->on_write_save_data_to_file_request();

    const auto calls = view->since_clear();
    ASSERT_EQ(faulty.failures_fired(), 1u);
    ASSERT_GE(calls.size(), 3u) << ::testing::PrintToString(calls);
    const std::string outcome = "The save is still open with all its changes; nothing was lost. "
                                "You can try writing again.";
    EXPECT_THAT(calls[calls.size() - 3], StartsWith("popup: Writing the save failed\ncould not "));
    EXPECT_THAT(calls[calls.size() - 3], EndsWith(": " + held.message() + "\n" + outcome));
    EXPECT_THAT(calls[calls.size() - 2], EndsWith(": " + held.message()));
    EXPECT_EQ(calls.back(), "message: " + outcome);
}
#endif

// ---------------------------------------------------------------------------------------------
// The save-slot directory and the slot table

TEST_F(FailureTest, RememberingTheDirectoryFailsButItIsUsedForThisRun) {
    make_slot("slot_00");
    start();
    view->clear();
    faulty.fail(Operation::write_new_file_durably, 1, EROFS,
                FaultyFileSystem::path_contains(PERSIST_PATH_FILENAME));

    main->on_set_directory_of_save_slots_request(saves().string());

    const std::string heading =
        "The directory of the save slots could not be remembered for the next start";
    const auto calls = view->since_clear();
    ASSERT_EQ(calls.size(), 10u) << ::testing::PrintToString(calls);
    // The folder is remembered once its table is shown, so the failure is said after it.
    EXPECT_THAT(std::vector<std::string>(calls.begin(), calls.begin() + 6),
                ElementsAre("directory: " + saves().string(),
                            "message: \nThe directory of the save slots has been set",
                            "enable confirm", "table: slot_00 orig",
                            "message: \nSave slot table refreshed", "mode: slot table"));
    EXPECT_THAT(calls[6], StartsWith("popup: " + heading + "\ncould not write "));
    EXPECT_THAT(calls[6],
                EndsWith(": " + reason_for(EROFS) + "\n" + advice(ErrorCause::read_only)));
    EXPECT_EQ(calls[7], "message: \n" + heading);
    EXPECT_THAT(calls[8], StartsWith("message: could not write "));
    EXPECT_THAT(calls[8], HasSubstr(PERSIST_PATH_FILENAME));
    EXPECT_THAT(calls[8], HasSubstr(": " + reason_for(EROFS)));
    EXPECT_EQ(calls[9], "message: " + advice(ErrorCause::read_only));
    EXPECT_EQ(main->slot_folder().save_slot_parent_dir_abs_path(), saves());
    EXPECT_FALSE(std::filesystem::exists(remembered_file()));
}

struct RefreshCase {
    std::string label;
    Operation operation;
    std::string step; // how the failed step is named
    int error_number = EIO;
    ErrorCause cause = ErrorCause::other;
};

void PrintTo(const RefreshCase& c, std::ostream* os) {
    *os << c.label;
}

class RefreshFailureTest : public FailureTest, public ::testing::WithParamInterface<RefreshCase> {};

TEST_P(RefreshFailureTest, KeepsTheRowsAndTheViewAsTheyWere) {
    make_slot("slot_00");
    start_in_slot_table();
    const auto rows = main->slot_folder().slot_name_date_status_tuple_list();
    make_slot("slot_01", {}, GAME_TIME + 10);
    faulty.fail(GetParam().operation, 1, GetParam().error_number);

    main->on_refresh_save_slot_table_request();

    const auto calls = view->since_clear();
    ASSERT_EQ(calls.size(), 4u) << ::testing::PrintToString(calls);
    EXPECT_THAT(calls[0], StartsWith("popup: Save slot table could not be refreshed\n" +
                                     GetParam().step + " " + saves().string()));
    EXPECT_THAT(calls[0], EndsWith("\n" + advice(GetParam().cause)));
    EXPECT_EQ(calls[1], "message: \nSave slot table could not be refreshed");
    EXPECT_THAT(calls[2], StartsWith("message: " + GetParam().step + " " + saves().string()));
    EXPECT_THAT(calls[2], HasSubstr(": " + reason_for(GetParam().error_number)));
    EXPECT_EQ(calls[3], "message: " + advice(GetParam().cause));
    EXPECT_EQ(main->slot_folder().slot_name_date_status_tuple_list(), rows);
    EXPECT_EQ(view->tables().size(), 1u);

    faulty.clear();
    main->on_refresh_save_slot_table_request();
    EXPECT_EQ(main->slot_folder().slot_name_date_status_tuple_list()->size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, RefreshFailureTest,
    ::testing::Values(RefreshCase{"Listing", Operation::list_directory, "could not list"},
                      // The folder was moved, or its card taken out.
                      RefreshCase{"FolderGone", Operation::list_directory, "could not list", ENOENT,
                                  ErrorCause::missing}),
    [](const auto& info) { return info.param.label; });

// A slot that cannot be looked at is a row that says why; the other slots stay openable.
class UnreadableSlotTest : public FailureTest, public ::testing::WithParamInterface<RefreshCase> {};

TEST_P(UnreadableSlotTest, IsARowThatSaysWhyAndTheOthersStayOpenable) {
    make_slot("slot_00", {}, GAME_TIME);
    make_slot("slot_01", {}, GAME_TIME + 10);
    make_slot("slot_02", {}, GAME_TIME + 20);
    start_in_slot_table();
    faulty.fail(GetParam().operation, 1, EACCES, FaultyFileSystem::path_contains("slot_01"));

    main->on_refresh_save_slot_table_request();

    ASSERT_FALSE(view->tables().empty());
    const std::vector<SlotEntry>& rows = view->tables().back();
    ASSERT_EQ(rows.size(), 3u) << view->since_clear().size();
    EXPECT_EQ(rows[0].name, "slot_02");
    EXPECT_EQ(rows[1].name, "slot_00");
    EXPECT_EQ(rows[2], (SlotEntry{.name = "slot_01",
                                  .status = SlotStatus::unreadable,
                                  .problem = reason_for(EACCES)}));

    view->clear();
    main->on_open_file_at_slot_index_request(2);
    EXPECT_THAT(view->messages(), Contains("\nslot_01 cannot be opened: it could not be read: " +
                                           reason_for(EACCES)));
    EXPECT_FALSE(main->open_save().save_data());
    main->on_open_file_at_slot_index_request(1);
    EXPECT_TRUE(main->open_save().save_data());
    EXPECT_EQ(main->open_save().save_file_abs_path(), saves() / "slot_00" / SAVE_FILE_NAME);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, UnreadableSlotTest,
    ::testing::Values(RefreshCase{"ModificationTime", Operation::modification_time, ""},
                      RefreshCase{"Examining", Operation::is_directory, ""},
                      RefreshCase{"LookingForTheSave", Operation::is_regular_file, ""}),
    [](const auto& info) { return info.param.label; });

// A slot that cannot be looked at still offers the backups that lie in it: the row has no save
// to open, but a backup may be just what brings the slot back.
TEST_F(FailureTest, AnUnreadableSlotStillOffersItsBackups) {
    make_slot("slot_00", {}, GAME_TIME);
    const Path slot_01 = make_slot("slot_01", {}, GAME_TIME + 10);
    write_bytes(slot_01.parent_path() / "progress.20230615.142530.orig", read_bytes(slot_01));
    start_in_slot_table();
    faulty.fail(Operation::modification_time, 1, EACCES,
                FaultyFileSystem::path_contains("slot_01"));

    main->on_refresh_save_slot_table_request();

    ASSERT_FALSE(view->tables().empty());
    const std::vector<SlotEntry>& rows = view->tables().back();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].name, "slot_01");
    EXPECT_EQ(rows[1].status, SlotStatus::unreadable);
    EXPECT_TRUE(rows[1].has_backups);
    EXPECT_FALSE(rows[0].has_backups);
}

TEST_F(FailureTest, DirectoryThatCannotBeListedIsNotTakenAndNothingChanges) {
    make_slot("slot_00");
    start();
    view->clear();
    faulty.fail(Operation::list_directory, 1, EACCES);

    main->on_set_directory_of_save_slots_request(saves().string());

    const auto calls = view->since_clear();
    ASSERT_EQ(calls.size(), 5u) << ::testing::PrintToString(calls);
    EXPECT_EQ(calls[0], "popup: The selected directory could not be checked for save slots\ncould "
                        "not list " +
                            saves().string() + ": " + reason_for(EACCES) + "\n" +
                            advice(ErrorCause::access_denied));
    EXPECT_EQ(calls[1], "message: \nThe selected directory could not be checked for save slots");
    EXPECT_EQ(calls[2], "message: could not list " + saves().string() + ": " + reason_for(EACCES));
    EXPECT_EQ(calls[3], "message: " + advice(ErrorCause::access_denied));
    EXPECT_EQ(calls[4], "message: \nThe directory of the save slots has NOT been changed");
    EXPECT_FALSE(main->slot_folder().save_slot_parent_dir_abs_path());
    EXPECT_FALSE(std::filesystem::exists(remembered_file()));
}

struct StartUpFailure {
    Operation operation;
    std::string reason_start; // "<saves>" stands for the save-slot directory
};

void PrintTo(const StartUpFailure& c, std::ostream* os) {
    *os << FaultyFileSystem::name_of(c.operation);
}

class StartUpFailureTest : public FailureTest,
                           public ::testing::WithParamInterface<StartUpFailure> {};

// Any failure gives the error message, a line naming it and one of what to do; then the search
// runs as on a first start.
TEST_P(StartUpFailureTest, AnyFailureLoadingTheDirectoryGivesTheErrorMessage) {
    make_slot("slot_00");
    write_text(PERSIST_PATH_FILENAME, saves().string());
    faulty.fail(GetParam().operation, 1, EIO);
    start();
    std::string reason_start = GetParam().reason_start;
    for (auto at = reason_start.find("<saves>"); at != std::string::npos;
         at = reason_start.find("<saves>")) {
        reason_start.replace(at, 7, saves().string());
    }
    const auto calls = view->transcript();
    ASSERT_EQ(calls.size(), 6u + FIRST_START_FOUND_NOTHING.size())
        << ::testing::PrintToString(calls);
    EXPECT_THAT(std::vector(calls.begin(), calls.begin() + 3),
                ElementsAre("main loop", "directory: ---",
                            "message: \nAn error occurred while trying to load the directory of "
                            "the save slots"));
    EXPECT_THAT(calls[3], StartsWith("message: " + reason_start));
    EXPECT_EQ(calls[4], "message: " + *advice_for(std::error_code(EIO, std::generic_category())));
    EXPECT_THAT(std::vector(calls.begin() + 5, calls.end()),
                ElementsAreArray(seq({FIRST_START_LOOKS, FIRST_START_FOUND_NOTHING})));
    EXPECT_FALSE(main->slot_folder().save_slot_parent_dir_abs_path());
}

INSTANTIATE_TEST_SUITE_P(
    Steps, StartUpFailureTest,
    ::testing::Values(
        StartUpFailure{Operation::is_regular_file,
                       "The remembered folder could not be read: could not examine "},
        StartUpFailure{Operation::read_file,
                       "The remembered folder could not be read: could not read "},
        StartUpFailure{Operation::is_directory,
                       "The remembered folder <saves> may not be read: could not examine <saves>"},
        StartUpFailure{Operation::list_directory,
                       "The remembered folder <saves> may not be read: could not list <saves>"}),
    [](const auto& info) { return FaultyFileSystem::name_of(info.param.operation); });

} // namespace
} // namespace controller_test
