// A top-up from the command line: one slot's save changed and shown, or written exactly as the
// window writes it; a game that saves meanwhile, and every input that cannot be used, leave the
// slot untouched.
#include "controller_fixture.h"

#include <gmock/gmock.h>

#include "controller/top_up.h"
#include "shared/local_time.h"

namespace controller_test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// An empty folder option stands for the remembered folder, and the slot is a directory name or
// "newest". Tests that need other kinds overwrite them in the returned request.
TopUp::Request request_for(std::optional<std::string> folder, const std::string& slot, bool write) {
    TopUp::Request request;
    request.folder = std::move(folder);
    request.slot = slot;
    request.write = write;
    // The byte comparison with the window makes these same three requests by hand, and
    // CHANGES_OF_SLOT_01 spells out their effect, so a change here has to be made in both places
    // too. The 200 is the quantity the arrows are raised to.
    request.kinds = {{SWORD_DURABILITY, 0}, {HEALTH_REFILL, 0}, {ARROW_REFILL, 200}};
    return request;
}

// Holds for a save built from the default SaveSpec: one worn sword, 3 of 10 hearts and 120 arrows.
const std::string CHANGES_OF_SLOT_01 =
    "These values will change in slot_01:\n  swords: 1 restored\n  hearts 3.0 → 10.0\n  arrows "
    "120 → 200";

class TopUpTest : public ControllerTest {
protected:
    // Everything in the slots, to show that a refused top-up touched nothing.
    std::vector<std::string> everything() const {
        // Paths are enough to notice a write, since it renames the game's save to an .orig name
        // and adds a .mod copy.
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(saves())) {
            names.push_back(entry.path().string());
        }
        // The directory iterator promises no order, so two listings of the same files could
        // otherwise compare unequal.
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(TopUpTest, AWriteIsByteForByteTheWindowsWriteOfTheSameChanges) {
    const Path by_window = make_slot("slot_00", {}, GAME_TIME);
    // Both slots start from the same default save, which is what makes their written files
    // comparable. The 60 seconds keep slot_00 in the first row, the one the window opens below.
    const Path by_command = make_slot("slot_01", {}, GAME_TIME - 60);
    // Read before the write puts other bytes under this path; afterwards they are expected in the
    // .orig file.
    const Bytes original = read_bytes(by_command);
    start_in_slot_table();
    main->on_open_file_at_slot_index_request(0);
    main->on_item_restore_request(SWORD_DURABILITY, 0);
    main->on_item_restore_request(HEALTH_REFILL, 0);
    main->on_item_restore_request(ARROW_REFILL, 200);
    main->on_write_save_data_to_file_request();

    // The second argument is the current time. A day after the game's save, 86400 seconds, is late
    // enough that no line about a game still running joins the outcome, so the exact list below
    // holds.
    const TopUp::Outcome outcome =
        TopUp::run(request_for(saves().string(), "slot_01", true), GAME_TIME + 86400);

    EXPECT_EQ(outcome.status, TopUp::Outcome::Status::done);
    EXPECT_EQ(read_bytes(by_command), read_bytes(by_window));
    const Path slot = by_command.parent_path();
    // The .orig name carries the time of the save it keeps, which the test set itself. The .mod
    // name depends on the time of the write, so it is looked up by its ending instead.
    const std::string orig_name = backup_name(GAME_TIME - 60, ".orig");
    const std::string mod_name = only_name(slot, ".mod");
    EXPECT_EQ(read_bytes(slot / orig_name), original);
    EXPECT_EQ(read_bytes(slot / mod_name), read_bytes(by_window));
    // In the window's words: the changes, the backups, and how to undo the write.
    EXPECT_THAT(outcome.lines,
                ElementsAre(CHANGES_OF_SLOT_01, "original save file renamed to:\n  " + orig_name,
                            "modified save data backed up as:\n  " + mod_name,
                            "modified save data written as:\n  progress.sav",
                            "To undo this write, click \"Backups...\" of slot_01 in the slot table "
                            "and restore " +
                                orig_name + ", the game's save it replaced."));
}

TEST_F(TopUpTest, WithoutWriteTheChangesAreShownAndNothingIsWritten) {
    // Here slot_01 is the newer one, so "newest" has to go by the time of the save and not by the
    // first name.
    make_slot("slot_01", {}, GAME_TIME);
    make_slot("slot_00", {}, GAME_TIME - 60);
    // The request names no folder, so this file is where the run gets it from.
    write_text(PERSIST_PATH_FILENAME, saves().string());
    const std::vector<std::string> before = everything();

    // The remembered folder, and its newest slot.
    const TopUp::Outcome outcome =
        TopUp::run(request_for(std::nullopt, "newest", false), GAME_TIME + 86400);

    EXPECT_EQ(outcome.status, TopUp::Outcome::Status::done);
    // The changes read the same as before a real write; just the line after them tells the user
    // that the files were left alone.
    EXPECT_THAT(outcome.lines,
                ElementsAre(CHANGES_OF_SLOT_01, "Nothing was written: run the command again "
                                                "with --write to write these changes."));
    EXPECT_EQ(everything(), before);
}

TEST_F(TopUpTest, NothingToChangeWritesNothingAndSucceeds) {
    // A refill raises and does not lower: 500 arrows are above the requested 200 and so count as
    // nothing to change.
    make_slot("slot_00", spec_with([](SaveSpec& s) { s.arrows = 500; }));
    const std::vector<std::string> before = everything();
    TopUp::Request request = request_for(saves().string(), "newest", true);
    // The sword and heart requests are left out because they would find something to change in the
    // default save.
    request.kinds = {{ARROW_REFILL, 200}};

    const TopUp::Outcome outcome = TopUp::run(request, GAME_TIME + 86400);

    EXPECT_EQ(outcome.status, TopUp::Outcome::Status::done);
    EXPECT_THAT(outcome.lines,
                ElementsAre("Nothing to change in slot_00: it holds these values already."));
    EXPECT_EQ(everything(), before);
}

// The game saving the slot between the read and the write is a game still running: its save is
// kept as it is, nothing is written or moved aside, and nothing is applied to it again.
TEST_F(TopUpTest, TheGameSavingAfterTheReadStopsTheWrite) {
    const Path save = make_slot("slot_00");
    // Reading and writing are called one by one here, so that the test can act as the game between
    // the two steps.
    TopUp::Read read =
        TopUp::read(request_for(saves().string(), "newest", true), GAME_TIME + 86400);
    // The write below dereferences this optional, so the test must stop here if the read prepared
    // nothing.
    ASSERT_TRUE(read.prepared);
    const Bytes newer = SaveBuilder::build(spec_with([](SaveSpec& s) { s.rupees = 4321; }));
    write_bytes(save, newer);
    // The new time is 120 seconds after that of the save that was read; the message has to quote
    // this time, in local time.
    set_modification_time(save, GAME_TIME + 120);

    const TopUp::Outcome outcome = TopUp::write(*read.prepared, read.outcome);

    EXPECT_EQ(outcome.status, TopUp::Outcome::Status::failed);
    const std::string when = format_local_time(GAME_TIME + 120, "%Y/%m/%d %H:%M:%S");
    EXPECT_THAT(outcome.lines, Contains("The game saved slot_00 at " + when +
                                        ", after it was read; nothing was written."));
    EXPECT_EQ(read_bytes(save), newer);
    // The empty ending matches any name, so the folder must hold progress.sav and nothing else: no
    // .orig, no .mod and no half-written file.
    EXPECT_EQ(names_ending_with(save.parent_path(), ""), std::vector<std::string>{SAVE_FILE_NAME});
}

TEST_F(TopUpTest, AGameSaveMinutesOldIsWarnedAbout) {
    make_slot("slot_00");
    const TopUp::Outcome outcome =
        TopUp::run(request_for(saves().string(), "newest", false), GAME_TIME + 3 * 60);
    EXPECT_THAT(outcome.lines,
                Contains("The game saved this slot 3 minutes ago and may still be running: close "
                         "it before writing, or its next save will undo the changes"));
}

// Each input that cannot be used says why, fails, and leaves every file as it was.
TEST_F(TopUpTest, AFolderOrSlotThatCannotBeUsedFailsAndTouchesNothing) {
    make_slot("slot_00");
    std::filesystem::create_directories(saves() / "slot_01");
    std::filesystem::create_directories(saves() / "slot_02");
    // This slot has a file under the right name that does not parse as a save, unlike slot_01,
    // which has none. The two must fail with different reasons.
    write_text(saves() / "slot_02" / SAVE_FILE_NAME, "not a save");
    std::filesystem::create_directories(root / "empty");
    // The newest slot is the slot table's first row, which has a save when any slot has one.
    std::filesystem::create_directories(saves() / "no_saves" / "slot_00");
    struct Case {
        const char* name;
        std::optional<std::string> folder;
        std::string slot;
        // Compared with the last line of the outcome, so a case may have other lines before its
        // reason.
        std::string says;
    };
    const Case cases[] = {
        {"no remembered folder", std::nullopt, "newest",
         "Give the folder of the save slots with --folder, or choose it once in the window."},
        {"a folder without slots", (root / "empty").string(), "newest",
         "The folder " + (root / "empty").string() + " holds no save-slot folders."},
        {"a folder that is not there", (root / "gone").string(), "newest",
         "The folder " + (root / "gone").string() + " holds no save-slot folders."},
        {"no slot of that name", saves().string(), "slot_07",
         "There is no save slot slot_07 in " + saves().string() + "."},
        {"a slot without a save", saves().string(), "slot_01",
         "The slot slot_01 holds no save file."},
        {"the newest slot without a save", (saves() / "no_saves").string(), "newest",
         "The slot slot_00 holds no save file."},
        {"a file that is no save", saves().string(), "slot_02",
         "It does not appear to be a valid save file for this game"},
    };
    // Taken once the whole layout stands and compared after the loop, so a file left behind by one
    // of the cases shows up at the end.
    const std::vector<std::string> before = everything();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The request asks to write, so the untouched files are due to the refusal and not to a
        // preview.
        const TopUp::Outcome outcome =
            TopUp::run(request_for(c.folder, c.slot, true), GAME_TIME + 86400);
        EXPECT_EQ(outcome.status, TopUp::Outcome::Status::failed);
        // Calling back() on an empty vector is undefined, so an outcome without lines has to end
        // the test here.
        ASSERT_FALSE(outcome.lines.empty());
        EXPECT_EQ(outcome.lines.back(), c.says);
    }
    EXPECT_EQ(everything(), before);
}

} // namespace
} // namespace controller_test
