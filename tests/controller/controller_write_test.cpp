// Writing, discarding and reopening, with the backups left beside the save.
#include "controller_fixture.h"

#include <gmock/gmock.h>

#include <cctype>

#include "controller/failure.h"
#include "model/file_system.h"
#include "model/path_text.h"
#include "model/save_data.h"

namespace controller_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// The backups of progress.sav of one kind ("progress." 8 digits "." 6 digits "." kind),
// sorted; look-alikes left out.
std::vector<std::string> backups(const Path& directory, const std::string& kind) {
    // Each 'd' before index 24 stands for one digit: "progress." fills 0 to 8, the date 9 to 16, a
    // dot 17 and the time 18 to 23. The other characters must match literally.
    const std::string shape = "progress.dddddddd.dddddd." + kind;
    std::vector<std::string> names;
    for (const auto& name : names_ending_with(directory, kind)) {
        // Equal length is checked first. It keeps shape[i] in range and rejects names that have
        // extra text before or after the pattern.
        bool fits = name.size() == shape.size();
        for (std::size_t i = 0; fits && i < name.size(); ++i) {
            // The bound of 24 matters for the kind "mod": its own 'd' lies at index 27 and must
            // match as a letter, not as a digit. The cast is needed because std::isdigit is
            // undefined for negative char values.
            fits = shape[i] == 'd' && i < 24 ? std::isdigit(static_cast<unsigned char>(name[i]))
                                             : name[i] == shape[i];
        }
        if (fits) {
            names.push_back(name);
        }
    }
    return names;
}

// The whole save expected after a sword restore to 255. The third sword, at 300, shows that a
// restore raises values to at least 255 and never lowers a higher one.
const SaveSpec SWORDS_RESTORED = spec_with([](SaveSpec& s) { s.swords = {255, 255, 300}; });
// Includes the restored swords as well, because the test that uses it restores the bows on top of
// a save already written with restored swords.
const SaveSpec BOWS_RESTORED = spec_with([](SaveSpec& s) {
    s.swords = {255, 255, 300};
    s.bows = {255, 255};
});

// The whole journey: the remembered directory, confirm, open the newest slot, restore swords,
// write with the warning accepted.
TEST_F(ControllerTest, JourneyFromStartUpToAWrittenSlot) {
    // One day (86400 seconds) older than slot_01, so slot_01 comes first in the table and index 0
    // below opens it, although slot_00 sorts first by name.
    make_slot("slot_00", {}, GAME_TIME - 86400);
    const Path save = make_slot("slot_01", {}, GAME_TIME);
    // A slot folder with no save in it: it must still be listed, after the dated slots, with the
    // status not_found.
    std::filesystem::create_directories(saves() / "slot_02");
    // Read before the write, so that the .orig backup can later be compared with what the game had
    // written.
    const Bytes original = read_bytes(save);
    // The directory is remembered through this file, so it has to exist before start(). That is
    // why the first transcript lines already name the directory and enable confirm.
    write_text(PERSIST_PATH_FILENAME, saves().string());

    start();
    main->on_confirm_and_continue_request();
    main->on_open_file_at_slot_index_request(0);
    main->on_item_restore_request(SWORD_DURABILITY, 0);
    main->on_write_save_data_to_file_request();

    const Path slot = save.parent_path();
    // The .orig name can be computed, since it carries the save's own modification time. The .mod
    // name is looked up on disk instead, as the test doesn't know its time in advance.
    const std::string orig_name = backup_name(GAME_TIME, ".orig");
    const std::string mod_name = only_name(slot, ".mod");
    // The full transcript is compared, so a missing, extra or reordered call fails the test. After
    // the write the same slot reads "mod" where it read "orig" before.
    EXPECT_THAT(
        view->transcript(),
        ElementsAreArray(seq({
            {"main loop", "directory: " + saves().string(),
             "message: \nDirectory of the save slots loaded", "enable confirm"},
            {"table: slot_01 orig, slot_00 orig, slot_02 not_found",
             "message: \nSave slot table refreshed", "mode: slot table"},
            {opened_message(save)},
            summary("3.0", "10.0", "120", "300"),
            {"mode: item restore"},
            {"message: \nRestored durability of all swords to at least: 255",
             "message: 1 of 3 items affected"},
            {"warning: accepted", "message: \noriginal save file renamed to:\n  " + orig_name,
             "message: \nmodified save data backed up as:\n  " + mod_name,
             "message: \nmodified save data written as:\n  progress.sav",
             "message: \nTo undo this write, click \"Backups...\" of slot_01 in the slot table "
             "and restore " +
                 orig_name + ", the game's save it replaced.",
             "mode: slot table", "table: slot_01 mod, slot_00 orig, slot_02 not_found",
             "message: \nSave slot table refreshed"},
        })));
    // The warning named the slot and what the write changes.
    EXPECT_EQ(
        view->warning_changes,
        std::vector<std::string>{"These values will change in slot_01:\n  swords: 1 restored"});

    // On disk: the game's file under its .orig name with its time, the copy and the save equal.
    const Bytes written = SaveBuilder::build(SWORDS_RESTORED);
    EXPECT_EQ(read_bytes(save), written);
    EXPECT_EQ(read_bytes(slot / mod_name), written);
    EXPECT_EQ(read_bytes(slot / orig_name), original);
    // The backup keeps the time of the game's save, not the time of the write, and so agrees with
    // the timestamp in its name.
    EXPECT_EQ(FileSystem::current().modification_time(slot / orig_name).as_seconds(), GAME_TIME);
    // Sorted here because the order of the .mod and .orig names depends on their timestamps. The
    // empty suffix below matches every name, so a stray temporary file in the slot would fail the
    // comparison.
    std::vector<std::string> expected_names = {mod_name, orig_name, "progress.sav"};
    std::sort(expected_names.begin(), expected_names.end());
    EXPECT_EQ(names_ending_with(slot, ""), expected_names);
    // A successful write closes the save: neither the data nor the note that it came from a slot
    // may remain.
    EXPECT_FALSE(main->open_save().save_data());
    EXPECT_FALSE(main->open_save().current_data_from_slot());
    // The other slots were not touched.
    EXPECT_EQ(names_ending_with(saves() / "slot_00", ""), std::vector<std::string>{"progress.sav"});
}

// Players' folders carry their names, with accented letters or in Japanese. A save of the
// game's size there is opened, restored and written, its backups beside it under their names.
TEST_F(ControllerTest, ASaveOfTheGamesSizeInAFolderWithAnyNameIsOpenedRestoredAndWritten) {
    // The folder names are built with path_of_text and turned back with text_of_path below, so
    // that the non-ASCII text doesn't pass through the platform's narrow path encoding, which may
    // be unable to hold it.
    const Path folder = root / path_of_text("Jérôme") / path_of_text("セーブデータ");
    const Path slot = folder / "slot_00";
    std::filesystem::create_directories(slot);
    const Path save = slot / SAVE_FILE_NAME;
    // Only the total size differs from the default spec, so the values and the expected restore
    // stay the same as in the other tests.
    const SaveSpec game_save = spec_with([](SaveSpec& s) { s.total_size = REAL_SAVE_SIZE; });
    SaveBuilder::write(save, game_save);
    set_modification_time(save, GAME_TIME);
    const Bytes original = read_bytes(save);
    write_text(PERSIST_PATH_FILENAME, text_of_path(folder));

    start();
    main->on_confirm_and_continue_request();
    // An absent list is counted as empty here, so it fails this assertion with a size of 0. The
    // next check takes front() of the list and needs that one entry.
    ASSERT_EQ(main->slot_folder()
                  .slot_name_date_status_tuple_list()
                  .value_or(std::vector<SlotEntry>{})
                  .size(),
              1u);
    EXPECT_EQ(main->slot_folder().slot_name_date_status_tuple_list()->front().name, "slot_00");
    // Cleared so that the opening message is the first call recorded, which the check on front()
    // below relies on.
    view->clear();
    main->on_open_file_at_slot_index_request(0);
    ASSERT_TRUE(main->open_save().save_data());
    EXPECT_EQ(view->since_clear().front(),
              "message: \nOpened save data from: progress.sav in directory: " + text_of_path(slot));
    main->on_item_restore_request(SWORD_DURABILITY, 0);
    main->on_write_save_data_to_file_request();

    // Starts from game_save rather than from SWORDS_RESTORED, which would lose the larger total
    // size.
    SaveSpec restored = game_save;
    restored.swords = {255, 255, 300};
    const Bytes written = SaveBuilder::build(restored);
    EXPECT_EQ(written.size(), REAL_SAVE_SIZE);
    EXPECT_EQ(read_bytes(save), written);
    EXPECT_EQ(read_bytes(slot / only_name(slot, ".mod")), written);
    EXPECT_EQ(read_bytes(slot / backup_name(GAME_TIME, ".orig")), original);
    // The save, its .orig backup and its .mod copy, with nothing else left in the folder.
    EXPECT_EQ(names_ending_with(slot, "").size(), 3u);
}

TEST_F(ControllerTest, SecondWriteBeforeTheGameSavesMakesNoOrigBackup) {
    const Path save = make_slot("slot_00");
    const Path slot = save.parent_path();
    start_in_slot_table();
    main->on_open_file_at_slot_index_request(0);
    main->on_item_restore_request(SWORD_DURABILITY, 0);
    main->on_write_save_data_to_file_request();
    // Both names are noted after the first write: the .orig must still be the sole one after the
    // second, and the first .mod is the backup that the second undo message has to name.
    const std::string orig_name = only_name(slot, ".orig");
    const std::string first_mod = only_name(slot, ".mod");

    // The first write closed the save, so the slot must be opened again before anything more can
    // be restored.
    main->on_open_file_at_slot_index_request(0);
    view->clear();
    main->on_item_restore_request(BOW_DURABILITY, 0);
    main->on_write_save_data_to_file_request();

    // Two writes within one second share a copy name; either way the newest copy is named.
    const auto mods = names_ending_with(slot, ".mod");
    // Guards the calls to back() below, which are undefined on an empty vector.
    ASSERT_FALSE(mods.empty());
    // No "original save file renamed" line may appear: the file being replaced is the one written
    // by the first write, not one of the game's. For the same reason the undo message points to
    // the first .mod.
    EXPECT_THAT(view->since_clear(),
                ElementsAre("message: \nRestored durability of all bows to at least: 255",
                            "message: 2 of 2 items affected", "warning: accepted",
                            "message: \nmodified save data backed up as:\n  " + mods.back(),
                            "message: \nmodified save data written as:\n  progress.sav",
                            "message: \nTo undo this write, click \"Backups...\" of slot_00 in "
                            "the slot table and restore " +
                                first_mod +
                                ", the save it replaced; the game's own saves are the .orig "
                                "backups there.",
                            "mode: slot table", "table: slot_00 mod",
                            "message: \nSave slot table refreshed"));
    EXPECT_EQ(names_ending_with(slot, ".orig"), std::vector<std::string>{orig_name});
    // The swords of the first write are still restored, because the second one started from the
    // file the first had left.
    EXPECT_EQ(read_bytes(save), SaveBuilder::build(BOWS_RESTORED));
    EXPECT_EQ(read_bytes(slot / mods.back()), SaveBuilder::build(BOWS_RESTORED));
}

// Six .orig backups and four .mod copies before the write: it adds one of each, then prunes
// to four of each, .orig deletions first, each in ascending order. Look-alikes stay.
TEST_F(ControllerTest, WriteIntoASlotPrunesOldBackupsToFourOfEach) {
    const Path save = make_slot("slot_00");
    const Path slot = save.parent_path();
    std::vector<std::string> origs, mods;
    for (int day = 1; day <= 6; ++day) {
        // A single-digit day keeps the date at eight digits. A day of 10 would make nine, and the
        // name would no longer count as a backup.
        origs.push_back("progress.2023010" + std::to_string(day) + ".000000.orig");
        write_text(slot / origs.back(), "old orig");
    }
    for (int day = 1; day <= 4; ++day) {
        mods.push_back("progress.2022020" + std::to_string(day) + ".235959.mod");
        write_text(slot / mods.back(), "old mod");
    }
    // Each name breaks the pattern in one way: a further suffix, another stem, a seven-digit date,
    // a leading letter, a kind in capitals and a seven-digit time. Pruning by suffix alone would
    // delete some of them.
    const std::vector<std::string> look_alikes = {
        "progress.20220101.000000.orig.bak", "other.20220101.000000.orig",
        "progress.2022010.000000.orig",      "xprogress.20220101.000000.mod",
        "progress.20220101.000000.MOD",      "progress.20220101.0000001.mod"};
    for (const auto& name : look_alikes) {
        write_text(slot / name, "keep me");
    }
    start_in_slot_table();
    main->on_open_file_at_slot_index_request(0);
    // Some change is needed for the write to happen at all; without one it stops with "There are
    // no changes to write".
    main->on_item_restore_request(RUPEE_REFILL, 1000);
    view->clear();
    main->on_write_save_data_to_file_request();

    const std::string orig_name = backup_name(GAME_TIME, ".orig");
    // Filtered through backups() because two of the look-alikes also end in "mod" and would upset
    // both the count and the choice of the last name.
    auto new_mods = backups(slot, "mod");
    // Four old copies and the new one make five, less one pruned. The newest has the latest
    // timestamp and therefore sorts last.
    ASSERT_EQ(new_mods.size(), 4u);
    const std::string mod_name = new_mods.back();
    // Six old .orig files and the new one make seven, so three go to leave four; five .mod copies
    // lose one. Deletions come after the save is written, so a write that fails earlier has not
    // cost an old backup.
    EXPECT_THAT(
        view->since_clear(),
        ElementsAre(
            "warning: accepted", "message: \noriginal save file renamed to:\n  " + orig_name,
            "message: \nmodified save data backed up as:\n  " + mod_name,
            "message: \nmodified save data written as:\n  progress.sav",
            "message: \nauto-deleted: " + origs[0], "message: \nauto-deleted: " + origs[1],
            "message: \nauto-deleted: " + origs[2], "message: \nauto-deleted: " + mods[0],
            "message: \nTo undo this write, click \"Backups...\" of slot_00 in the slot table and "
            "restore " +
                orig_name + ", the game's save it replaced.",
            "mode: slot table", "table: slot_00 mod", "message: \nSave slot table refreshed"));
    EXPECT_EQ(backups(slot, "orig"),
              (std::vector<std::string>{origs[3], origs[4], origs[5], orig_name}));
    // The new copy has to be among the four kept. Pruning the newest first would remove the backup
    // that has just been made.
    EXPECT_EQ(new_mods, (std::vector<std::string>{mods[1], mods[2], mods[3], mod_name}));
    for (const auto& name : look_alikes) {
        EXPECT_TRUE(std::filesystem::exists(slot / name)) << name;
    }
}

// An individual file is kept and copied like a slot's, but nothing beside it is ever deleted.
TEST_F(ControllerTest, WritingAnIndividualFileDeletesNothingAndReturnsToDirectorySelection) {
    const Path folder = root / "loose";
    std::filesystem::create_directories(folder);
    const Path save = folder / "progress.sav";
    SaveBuilder::write(save);
    set_modification_time(save, GAME_TIME);
    // Six of each kind is more than the four a slot would keep, so pruning here by mistake would
    // show in the counts at the end.
    for (int day = 1; day <= 6; ++day) {
        write_text(folder / ("progress.2023010" + std::to_string(day) + ".000000.orig"), "old");
        write_text(folder / ("progress.2022010" + std::to_string(day) + ".000000.mod"), "old");
    }
    start(true);
    // Opened by its path and not through the slot table, which is what makes the write skip
    // pruning and end in directory selection.
    main->on_open_individual_file_request(save.string());
    main->on_item_restore_request(HEALTH_REFILL);
    view->clear();
    main->on_write_save_data_to_file_request();

    const std::string orig_name = backup_name(GAME_TIME, ".orig");
    // The old copies are dated 2022, so the last name in sorted order is the one made by this
    // write.
    const std::string mod_name = names_ending_with(folder, ".mod").back();
    // Verbose: the summary with the values about to be written comes first.
    EXPECT_THAT(view->since_clear(),
                ElementsAreArray(seq({{"warning: accepted"},
                                      summary("10.0", "10.0", "120", "300"),
                                      {"message: \noriginal save file renamed to:\n  " + orig_name,
                                       "message: \nmodified save data backed up as:\n  " + mod_name,
                                       "message: \nmodified save data written as:\n  progress.sav",
                                       "message: \nTo undo this write, put " + orig_name +
                                           " back in place of progress.sav; " + mod_name +
                                           " beside it holds what was written.",
                                       "mode: directory select"}})));
    // A file opened alone is named by its path.
    EXPECT_EQ(view->warning_changes,
              std::vector<std::string>{"These values will change in " + save.string() +
                                       ":\n  hearts 3.0 → 10.0"});
    // The six that were there before plus the new one. A slot would have been cut back to four.
    EXPECT_EQ(names_ending_with(folder, ".orig").size(), 7u);
    EXPECT_EQ(names_ending_with(folder, ".mod").size(), 7u);
    // Hearts are stored in quarters: 40 is the 10.0 shown in the summary and in the warning.
    EXPECT_EQ(read_bytes(save), SaveBuilder::build(spec_with([](SaveSpec& s) { s.hearts = 40; })));
    EXPECT_FALSE(main->open_save().save_data());
}

TEST_F(ControllerTest, WriteWithoutChangesOrDeclinedTouchesNothing) {
    const Path save = make_slot("slot_00");
    start_in_slot_table();
    main->on_open_file_at_slot_index_request(0);
    view->clear();

    main->on_write_save_data_to_file_request();
    main->on_item_restore_request(ARROW_REFILL, 120); // no change: still nothing to write
    main->on_write_save_data_to_file_request();
    main->on_item_restore_request(ARROW_REFILL, 121);
    // Makes the next warning answered with no. The two earlier write requests never get as far as
    // a warning, so this answer is used by the third.
    view->warning_answers = {false};
    main->on_write_save_data_to_file_request();

    EXPECT_THAT(view->since_clear(),
                ElementsAre("message: \nThere are no changes to write",
                            "message: \nNo change in arrows value: 120",
                            "message: \nThere are no changes to write",
                            "message: \nRefilled arrows from: 120 to: 121", "warning: declined",
                            "message: \nWrite changes cancelled"));
    EXPECT_EQ(names_ending_with(save.parent_path(), ""), std::vector<std::string>{"progress.sav"});
    EXPECT_EQ(read_bytes(save), SaveBuilder::build());
    // Declining must not close the save: the changed value of 121 stays in memory while the file
    // still holds 120, and the user can go on from there.
    ASSERT_TRUE(main->open_save().save_data());
    EXPECT_EQ(main->open_save().save_data()->get_arrow_value(), 121u);
    EXPECT_TRUE(main->open_save().current_data_from_slot());
}

TEST_F(ControllerTest, WriteWithoutASaveShowsTheNoSaveReport) {
    start();
    view->clear();
    // Writing and reloading both need an open save. Each must report its absence once as a popup
    // and once as a message, hence the four calls.
    main->on_write_save_data_to_file_request();
    main->on_discard_save_data_and_reload_request();
    EXPECT_THAT(view->since_clear(), ElementsAre("popup: Error: no save data is loaded",
                                                 "message: \nError: no save data is loaded",
                                                 "popup: Error: no save data is loaded",
                                                 "message: \nError: no save data is loaded"));
}

TEST_F(ControllerTest, DiscardDropsChangesWithoutAQuestion) {
    const Path save = make_slot("slot_00");
    // A second save outside the slots, used to compare where discarding leads: a slot's save
    // returns to the refreshed table, a file opened alone to directory selection.
    SaveBuilder::write(root / "single.sav");
    start_in_slot_table();

    main->on_open_file_at_slot_index_request(0);
    main->on_item_restore_request(SWORD_DURABILITY);
    view->clear();
    main->on_discard_save_data_request();
    // No warning line in the list: discarding goes ahead without asking, even though the swords
    // were changed.
    EXPECT_THAT(view->since_clear(), ElementsAre("mode: slot table", "table: slot_00 orig",
                                                 "message: \nSave slot table refreshed"));
    EXPECT_FALSE(main->open_save().save_data());
    EXPECT_FALSE(main->open_save().current_data_from_slot());

    main->on_open_individual_file_request("single.sav");
    main->on_item_restore_request(SWORD_DURABILITY);
    view->clear();
    main->on_discard_save_data_request();
    EXPECT_THAT(view->since_clear(), ElementsAre("mode: directory select"));
    EXPECT_FALSE(main->open_save().save_data());
    // The restore changed the data in memory alone, so discarding leaves the slot's file as it was
    // built.
    EXPECT_EQ(read_bytes(save), SaveBuilder::build());
}

TEST_F(ControllerTest, ReopenWithoutChangesDoesNotReadAgain) {
    const Path save = make_slot("slot_00");
    start_in_slot_table();
    main->on_open_file_at_slot_index_request(0);
    // With the file gone, any attempt to read it again would show as an error. The single message
    // below thus proves that the reload stopped before touching the disk.
    std::filesystem::remove(save);
    view->clear();
    main->on_discard_save_data_and_reload_request();
    EXPECT_THAT(view->since_clear(), ElementsAre("message: \nThere are no changes to discard"));
    EXPECT_TRUE(main->open_save().save_data());
    EXPECT_TRUE(main->open_save().current_data_from_slot());
}

TEST_F(ControllerTest, ReopenReadsWhatTheGameWroteSinceOpening) {
    const Path save = make_slot("slot_00");
    start_in_slot_table();
    main->on_open_file_at_slot_index_request(0);
    main->on_item_restore_request(SWORD_DURABILITY);
    // Stands in for the game saving over the slot while it is open here. The new values differ
    // from the defaults, so the summary shows which version was read.
    SaveBuilder::write(save, spec_with([](SaveSpec& s) {
                           s.hearts = 20;
                           s.arrows = 77;
                       }));
    view->clear();
    const double saved = FileSystem::current().modification_time(save).as_seconds();
    // The clock is set 30 seconds past the file's modification time, inside the one-minute limit
    // of the notice. Without this the result would depend on how fast the test runs.
    main->open_save().wall_clock = [saved] { return saved + 30; };

    main->on_discard_save_data_and_reload_request();

    // The game saved just now: it may still be running.
    EXPECT_THAT(view->since_clear(),
                ElementsAreArray(seq({{opened_message(save)},
                                      summary("5.0", "10.0", "77", "300"),
                                      {"mode: item restore",
                                       "message: \nThe game saved this slot less than a minute "
                                       "ago and may still be running: close it before writing, "
                                       "or its next save will undo the changes"}})));
    ASSERT_TRUE(main->open_save().save_data());
    // The sword restore made before the reload is gone, and the freshly read data counts as
    // unmodified, byte for byte equal to the file.
    EXPECT_FALSE(main->open_save().save_data()->is_data_modified());
    EXPECT_TRUE(main->open_save().current_data_from_slot());
    EXPECT_EQ(main->open_save().save_data()->get_bytearray(), read_bytes(save));
}

// The changes were discarded as asked; the restores' panel, with no save to show, gives way to the
// refreshed table, and requests on a save find none.
TEST_F(ControllerTest, ReopenOfAFileThatIsNoLongerASaveGoesBackToTheTable) {
    const Path save = make_slot("slot_00");
    start_in_slot_table();
    main->on_open_file_at_slot_index_request(0);
    main->on_item_restore_request(SWORD_DURABILITY);
    // The file still exists but isn't a valid save, so the reload fails while opening it rather
    // than while looking for it.
    write_text(save, "the game wrote something else");
    view->clear();

    main->on_discard_save_data_and_reload_request();
    // These requests come after the failed reload. The restore and the write each report that no
    // save is loaded, which accounts for the count of 2 below; the last one changes the mode
    // instead.
    main->on_item_restore_request(ARROW_REFILL, 5);
    main->on_write_save_data_to_file_request();
    main->on_discard_save_data_request();

    const std::vector<std::string> said = view->since_clear();
    ASSERT_FALSE(said.empty());
    // The panel changes before the error is shown, so the popup doesn't appear over a restore
    // panel that has no save behind it.
    EXPECT_EQ(said.front(), "mode: slot table");
    EXPECT_THAT(
        said, ::testing::Contains("popup: The save file could not be opened\nIt does not appear to "
                                  "be a valid save file for this game"));
    EXPECT_EQ(std::count(said.begin(), said.end(), "popup: Error: no save data is loaded"), 2);
    // With no save, discarding goes to directory selection.
    EXPECT_EQ(view->mode(), "directory select");
    EXPECT_FALSE(main->open_save().save_data());
}

TEST_F(ControllerTest, ReopenOfAFileThatHasGoneReturnsToTheRefreshedTable) {
    const Path save = make_slot("slot_00");
    start_in_slot_table();
    main->on_open_file_at_slot_index_request(0);
    main->on_item_restore_request(SWORD_DURABILITY);
    std::filesystem::remove(save);
    view->clear();

    main->on_discard_save_data_and_reload_request();

    // The table is refreshed before the message, so the slot already reads not_found when the user
    // is told that the file is missing.
    EXPECT_THAT(view->since_clear(), ElementsAre("mode: slot table", "table: slot_00 not_found",
                                                 "message: \nSave slot table refreshed",
                                                 "message: \nCould not open: " + save.string() +
                                                     ", the file is missing"));
    EXPECT_FALSE(main->open_save().save_data());
    EXPECT_FALSE(main->open_save().current_data_from_slot());
}

// A read-only save: the user is told so before any backup is made, and the changes stay open.
TEST_F(ControllerTest, AReadOnlySaveIsSaidToBeReadOnlyAndNothingIsMade) {
    const Path save = make_slot("slot_00");
    start_in_slot_table();
    main->on_open_file_at_slot_index_request(0);
    main->on_item_restore_request(SWORD_DURABILITY);
    // Without further options this replaces the whole permission set, so nobody keeps the right to
    // write.
    std::filesystem::permissions(save, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);
    view->clear();

    main->on_write_save_data_to_file_request();

    // Then what to do about it, before what became of the save.
    EXPECT_THAT(view->popups(),
                ::testing::Contains("Writing the save failed\ncould not write " + save.string() +
                                    ": the file is read-only\n" +
                                    advice_for(ErrorCause::read_only).value() +
                                    "\nThe save is still open with all its changes; nothing was "
                                    "lost. You can try writing again."));
    EXPECT_THAT(view->messages(), ::testing::Contains(advice_for(ErrorCause::read_only).value()));
    // The check has to come before the rename and the copy: a backup made first would be left in
    // the folder after the refused write.
    EXPECT_EQ(names_ending_with(save.parent_path(), ""), std::vector<std::string>{"progress.sav"});
    ASSERT_TRUE(main->open_save().save_data());
    EXPECT_TRUE(main->open_save().save_data()->is_data_modified());
    // Write permission is given back because on some platforms a read-only file cannot be deleted,
    // which would hinder removing the test's files.
    std::filesystem::permissions(save, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
}

// The save removed between opening and writing: the write fails, the user is told, the save
// stays open with its changes, and a second write succeeds once the file is back.
TEST_F(ControllerTest, SaveRemovedBeforeWritingKeepsTheChangesForAnotherTry) {
    const Path save = make_slot("slot_00");
    start_in_slot_table();
    main->on_open_file_at_slot_index_request(0);
    main->on_item_restore_request(SWORD_DURABILITY);
    std::filesystem::remove(save);
    view->clear();

    main->on_write_save_data_to_file_request();

    const auto calls = view->since_clear();
    // The calls are read by index below, so the exact count has to hold first.
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0], "warning: accepted");
    const std::string reason = reason_for_a_missing_file();
    const std::string what_to_do = advice_for(ErrorCause::missing).value();
    EXPECT_THAT(calls[1], ::testing::StartsWith("popup: Writing the save failed\n"));
    EXPECT_THAT(calls[2], ::testing::StartsWith("message: \nWriting the save failed: "));
    for (const auto& call : {calls[1], calls[2]}) {
        EXPECT_THAT(call, ::testing::HasSubstr(save.string() + ": " + reason));
    }
    // The popup carries the reason, the advice and the state of the save in one text. The messages
    // spread the same over three calls, so the advice is checked again on its own.
    EXPECT_THAT(calls[1], ::testing::HasSubstr(reason + "\n" + what_to_do + "\n"));
    EXPECT_EQ(calls[3], "message: " + what_to_do);
    EXPECT_EQ(calls[4], "message: The save is still open with all its changes; nothing was "
                        "lost. You can try writing again.");
    ASSERT_TRUE(main->open_save().save_data());
    EXPECT_TRUE(main->open_save().save_data()->is_data_modified());
    EXPECT_TRUE(main->open_save().current_data_from_slot());
    EXPECT_EQ(view->mode(), "item restore");
    // The failed write must leave nothing behind, not even a .mod copy of data that never reached
    // the save.
    EXPECT_TRUE(names_ending_with(save.parent_path(), "").empty());

    // The game saves the slot anew: that save is opened with the change applied again instead of
    // being replaced, and the next write goes through.
    const SaveSpec newer = spec_with([](SaveSpec& s) { s.hearts = 20; });
    // Another time and other hearts than the save that was opened, so the write can tell that the
    // file on disk is not the one its changes were based on.
    make_slot("slot_00", newer, GAME_TIME + 60);
    main->on_write_save_data_to_file_request();
    // This first request leaves the file as the game wrote it. It reopens the newer save and
    // applies the sword restore to it in memory.
    EXPECT_EQ(read_bytes(save), SaveBuilder::build(newer));
    main->on_write_save_data_to_file_request();
    // The result must combine both sides: 20 quarter hearts from the game's newer save and the
    // restored swords from the change made before it.
    SaveSpec newer_with_swords_restored = newer;
    newer_with_swords_restored.swords = SWORDS_RESTORED.swords;
    EXPECT_EQ(read_bytes(save), SaveBuilder::build(newer_with_swords_restored));
    EXPECT_EQ(view->mode(), "slot table");
    EXPECT_FALSE(main->open_save().save_data());
}

} // namespace
} // namespace controller_test
