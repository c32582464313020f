// A game left running in the emulator saves its own values over a write of this tool: opening
// the slot explains it once, offers the same restores and refills again, and a game save made
// moments ago adds a warning before the changes are made. The same comparison lists what a write
// will change.
#include "controller_fixture.h"

#include <gmock/gmock.h>

#include "controller/undone_changes.h"
#include "controller/value_format.h"
#include "model/file_system.h"
#include "model/save_data.h"
#include "model/save_data_listener.h"
#include "model/save_write_history.h"

namespace controller_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// The save of the slot before the write: 3 of 10 hearts, worn swords, 120 arrows.
const SaveSpec BEFORE = spec_with([](SaveSpec& s) {
    s.hearts = 12;
    s.max_hearts = 40;
    s.swords = {40, 255, 300};
    s.arrows = 120;
});
// What the write made of it: hearts refilled, swords restored, arrows raised to 999.
const SaveSpec WRITTEN = spec_with([](SaveSpec& s) {
    s = BEFORE;
    s.hearts = 40;
    s.swords = {255, 255, 300};
    s.arrows = 999;
});
// The running game's next save: its hearts and swords back where they were (a little worse by
// now), while the arrows it took over from the written save stay raised, nine of them shot.
const SaveSpec GAME_UNDID_HEARTS_AND_SWORDS = spec_with([](SaveSpec& s) {
    s = BEFORE;
    s.hearts = 8;
    s.swords = {40, 255, 290};
    s.arrows = 990;
});
// A game started afresh after the write: it played on from the written values.
const SaveSpec GAME_KEPT_THE_CHANGES = spec_with([](SaveSpec& s) {
    s = WRITTEN;
    s.hearts = 28;
    s.swords = {200, 250, 300};
    s.arrows = 990;
    s.rupees = 120;
});

constexpr double GAME_SAVE_DELAY = 120; // the game saves this long after the write
constexpr double WRITE_TIME = GAME_TIME + 600;
constexpr double MINUTE = 60;
constexpr double HOUR = 3600;

std::string stamp(double seconds) {
    return format_local_time(seconds, "%Y/%m/%d %H:%M:%S");
}

class UndoneChangesTest : public ControllerTest {
protected:
    // The slot as the tool leaves it after a write that replaced the game's save (the .orig
    // and the .mod), with the game's save made since as progress.sav.
    Path lay_out_written_slot(const std::string& name, const SaveSpec& game_save_now) {
        const Path save = make_slot(name, game_save_now, WRITE_TIME + GAME_SAVE_DELAY);
        const Path slot = save.parent_path();
        SaveBuilder::write(slot / backup_name(GAME_TIME, ".orig"), BEFORE);
        set_modification_time(slot / backup_name(GAME_TIME, ".orig"), GAME_TIME);
        SaveBuilder::write(slot / backup_name(WRITE_TIME, ".mod"), WRITTEN);
        set_modification_time(slot / backup_name(WRITE_TIME, ".mod"), WRITE_TIME);
        return save;
    }

    // Opens the newest slot with the clock this long after its save was made.
    std::vector<std::string> open_newest_slot(const Path& save, double after_save = HOUR) {
        const double now = FileSystem::current().modification_time(save).as_seconds() + after_save;
        main->open_save().wall_clock = [now] { return now; };
        main->on_refresh_save_slot_table_request();
        view->clear();
        main->on_open_file_at_slot_index_request(0);
        return view->since_clear();
    }

    std::vector<std::string> opened(const Path& save, const SaveSpec& spec) const {
        return seq(
            {{opened_message(save)},
             summary(format_quarter_value(spec.hearts), format_quarter_value(spec.max_hearts),
                     std::to_string(spec.arrows), std::to_string(spec.rupees)),
             {"mode: item restore"}});
    }

    static std::vector<std::string> explanation(const std::string& slot, double write_time,
                                                double saved_time,
                                                const std::vector<std::string>& values) {
        std::vector<std::string> lines = {
            "message: \nThe changes this program wrote to " + slot + " at " + stamp(write_time) +
            " did not stick: the game saved over them at " + stamp(saved_time)};
        for (const std::string& value : values) {
            lines.push_back("message:   " + value);
        }
        lines.push_back("message: The game was still running in the emulator, and its save put "
                        "its own values back");
        lines.push_back("message: To keep the changes: close the game in the emulator, open this "
                        "slot, apply the changes again, write, then start the game and load the "
                        "slot");
        lines.push_back("message: \"Apply the undone changes again\" makes the same restores "
                        "and refills once more; then write as usual");
        lines.push_back("reapply offer: shown");
        return lines;
    }
};

// With a real write: the tool refills hearts, restores swords and raises arrows, then the
// game saves over it. Only hearts and swords are named; the arrows it kept are not.
TEST_F(UndoneChangesTest, AGameSaveThatUndidHeartsAndSwordsNamesThemButNotTheKeptArrows) {
    const Path save = make_slot("slot_00", BEFORE);
    start_in_slot_table();
    main->on_open_file_at_slot_index_request(0);
    main->on_item_restore_request(SWORD_DURABILITY, 0);
    main->on_item_restore_request(HEALTH_REFILL, 0);
    main->on_item_restore_request(ARROW_REFILL, 999);
    main->on_write_save_data_to_file_request();
    ASSERT_EQ(read_bytes(save), SaveBuilder::build(WRITTEN));
    const double write_time = FileSystem::current().modification_time(save).as_seconds();

    SaveBuilder::write(save, GAME_UNDID_HEARTS_AND_SWORDS);
    set_modification_time(save, write_time + GAME_SAVE_DELAY);

    EXPECT_THAT(
        open_newest_slot(save),
        ElementsAreArray(seq({opened(save, GAME_UNDID_HEARTS_AND_SWORDS),
                              explanation("slot_00", write_time, write_time + GAME_SAVE_DELAY,
                                          {"sword durability 255 written, 40 now",
                                           "hearts 10.0 written, 2.0 now"})})));
    EXPECT_TRUE(view->reapply_offered);
}

// Said once per slot and write while the program runs, however often the slot is opened and
// whatever the game saves over the same write; a newer write undone again is said again.
TEST_F(UndoneChangesTest, TheExplanationIsSaidOncePerSlotAndWrite) {
    const Path save = lay_out_written_slot("slot_00", GAME_UNDID_HEARTS_AND_SWORDS);
    start_in_slot_table();
    const auto explained = [this] {
        std::size_t count = 0;
        for (const std::string& line : view->since_clear()) {
            count += line.find("did not stick") != std::string::npos ? 1 : 0;
        }
        return count;
    };
    open_newest_slot(save);
    EXPECT_EQ(explained(), 1u);

    main->on_discard_save_data_request();
    open_newest_slot(save);
    EXPECT_EQ(explained(), 0u);
    // The shortcut stays offered while such a slot is open.
    EXPECT_TRUE(view->reapply_offered);

    main->on_discard_save_data_request();
    SaveBuilder::write(save, spec_with([](SaveSpec& s) {
                           s = GAME_UNDID_HEARTS_AND_SWORDS;
                           s.hearts = 4;
                       }));
    set_modification_time(save, WRITE_TIME + 2 * GAME_SAVE_DELAY);
    open_newest_slot(save);
    EXPECT_EQ(explained(), 0u);

    // A newer write, over the game's save of hearts 4, is undone again: said again.
    main->on_discard_save_data_request();
    const double newer_write = WRITE_TIME + HOUR;
    const Path slot = save.parent_path();
    std::filesystem::copy_file(save, slot / backup_name(WRITE_TIME + 2 * GAME_SAVE_DELAY, ".orig"));
    SaveBuilder::write(slot / backup_name(newer_write, ".mod"), WRITTEN);
    SaveBuilder::write(save, GAME_UNDID_HEARTS_AND_SWORDS);
    set_modification_time(save, newer_write + GAME_SAVE_DELAY);
    open_newest_slot(save);
    EXPECT_EQ(explained(), 1u);
}

// A write over this tool's own earlier write replaced that write's .mod, not the game's .orig:
// only what the newer write raised counts.
TEST_F(UndoneChangesTest, AWriteOverAnEarlierWriteIsComparedWithThatWrite) {
    const SaveSpec game_save = spec_with([](SaveSpec& s) {
        s = GAME_UNDID_HEARTS_AND_SWORDS;
        s.rupees = 300;
    });
    const Path save = lay_out_written_slot("slot_00", game_save);
    const double second_write = WRITE_TIME + 30;
    SaveBuilder::write(save.parent_path() / backup_name(second_write, ".mod"),
                       spec_with([](SaveSpec& s) {
                           s = WRITTEN;
                           s.rupees = 5000;
                       }));
    start_in_slot_table();
    EXPECT_THAT(
        open_newest_slot(save),
        ElementsAreArray(seq({opened(save, game_save),
                              explanation("slot_00", second_write, WRITE_TIME + GAME_SAVE_DELAY,
                                          {"rupees 5000 written, 300 now"})})));
    using Request = OpenSave::AppliedRequest;
    EXPECT_THAT(main->open_save().undone_write_requests(),
                ElementsAre(Request{RUPEE_REFILL, 5000}));
}

// Nothing is said, and nothing offered, where no write of this tool was undone.
TEST_F(UndoneChangesTest, NothingIsSaidWhereNoWriteOfThisToolWasUndone) {
    struct Case {
        const char* name;
        std::function<Path()> lay_out;
    };
    const Case cases[] = {
        {"the game kept the changes",
         [this] { return lay_out_written_slot("slot_00", GAME_KEPT_THE_CHANGES); }},
        {"a slot this tool never wrote",
         [this] { return make_slot("slot_00", GAME_UNDID_HEARTS_AND_SWORDS, WRITE_TIME); }},
        {"the save is this tool's write",
         [this] {
             const Path save = lay_out_written_slot("slot_00", WRITTEN);
             set_modification_time(save, WRITE_TIME);
             return save;
         }},
        {"the save is older than the write (a write cut short after its copy)",
         [this] {
             const Path save = lay_out_written_slot("slot_00", BEFORE);
             set_modification_time(save, WRITE_TIME - MINUTE);
             return save;
         }},
        {"the save the write replaced is no save",
         [this] {
             const Path save = lay_out_written_slot("slot_00", GAME_UNDID_HEARTS_AND_SWORDS);
             write_text(save.parent_path() / backup_name(GAME_TIME, ".orig"), "not a save");
             return save;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(saves());
        std::filesystem::create_directory(saves());
        const Path save = c.lay_out();
        if (!main) {
            start_in_slot_table();
        }
        const std::vector<std::string> shown = open_newest_slot(save);
        ASSERT_GE(shown.size(), 6u);
        EXPECT_EQ(shown.back(), "mode: item restore");
        EXPECT_FALSE(view->reapply_offered);
        main->on_discard_save_data_request();
    }
}

// The shortcut makes the write's operations, not its numbers: the health refill fills to the
// maximum the game's save has now (a heart container was found since), the arrows are raised
// to the 999 chosen then. It asks first, and a no changes nothing.
TEST_F(UndoneChangesTest, TheShortcutAppliesTheSameOperationsAgainOnlyWhenTheUserAgrees) {
    const SaveSpec game_save = spec_with([](SaveSpec& s) {
        s = GAME_UNDID_HEARTS_AND_SWORDS;
        s.max_hearts = 44;
    });
    const Path save = lay_out_written_slot("slot_00", game_save);
    start_in_slot_table();
    open_newest_slot(save);
    const std::string question =
        "confirm reapply: Apply again the changes this program wrote at " + stamp(WRITE_TIME) +
        ", which the game's save undid?\n  restore the durability of all swords\n  refill hearts "
        "to the maximum\n  raise arrows to 999\n\nThey are made to the save open here; nothing "
        "is written until you write.";

    view->clear();
    view->reapply_answers = {false};
    main->on_reapply_undone_changes_request();
    EXPECT_THAT(view->since_clear(), ElementsAre(question));
    EXPECT_FALSE(main->open_save().save_data()->is_data_modified());
    EXPECT_THAT(main->open_save().applied_requests(), IsEmpty());
    EXPECT_TRUE(view->reapply_offered);

    view->clear();
    view->reapply_answers = {true};
    main->on_reapply_undone_changes_request();
    EXPECT_THAT(view->since_clear(),
                ElementsAre(question, "reapply offer: hidden",
                            "message: \nRestored durability of all swords to at least: 255",
                            "message: 1 of 3 items affected",
                            "message: \nRefilled hearts from: 2.0 to: 11.0",
                            "message: \nRefilled arrows from: 990 to: 999"));
    using Request = OpenSave::AppliedRequest;
    EXPECT_THAT(main->open_save().applied_requests(),
                ElementsAre(Request{SWORD_DURABILITY, 0}, Request{HEALTH_REFILL, 0},
                            Request{ARROW_REFILL, 999}));
    EXPECT_EQ(main->open_save().save_data()->get_bytearray(),
              SaveBuilder::build(spec_with([&](SaveSpec& s) {
                  s = game_save;
                  s.hearts = 44;
                  s.swords = {255, 255, 290};
                  s.arrows = 999;
              })));
    // Nothing was written: the user writes with the usual warning.
    EXPECT_EQ(read_bytes(save), SaveBuilder::build(game_save));

    view->clear();
    main->on_reapply_undone_changes_request();
    EXPECT_THAT(view->since_clear(),
                ElementsAre("message: \nThere are no undone changes to apply again"));
}

// A game save made minutes before the slot is opened means the game may still be running.
TEST_F(UndoneChangesTest, AGameSaveMadeMinutesAgoAddsOneLineAndOneAnHourAgoNone) {
    struct Case {
        double age;
        std::vector<std::string> line;
    };
    const std::string may = " and may still be running: close it before writing, or its next "
                            "save will undo the changes";
    const Case cases[] = {
        {20, {"message: \nThe game saved this slot less than a minute ago" + may}},
        {3 * MINUTE + 5, {"message: \nThe game saved this slot 3 minutes ago" + may}},
        {10 * MINUTE - 1, {"message: \nThe game saved this slot 9 minutes ago" + may}},
        {10 * MINUTE, {}},
        {HOUR, {}},
    };
    const Path save = make_slot("slot_00", BEFORE, GAME_TIME);
    start_in_slot_table();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.age);
        EXPECT_THAT(open_newest_slot(save, c.age),
                    ElementsAreArray(seq({opened(save, BEFORE), c.line})));
        main->on_discard_save_data_request();
    }
}

// This tool's own write a minute ago is no sign of a running game.
TEST_F(UndoneChangesTest, ThisToolsOwnWriteMinutesAgoAddsNoLine) {
    const Path save = lay_out_written_slot("slot_00", WRITTEN);
    set_modification_time(save, WRITE_TIME);
    start_in_slot_table();
    EXPECT_THAT(open_newest_slot(save, MINUTE), ElementsAreArray(opened(save, WRITTEN)));
}

// The comparison itself, by value kind: what counts as raised, as undone, and which operation
// makes it again.
TEST(UndoneValues, EachKindIsComparedByWhatItsOperationRaises) {
    struct Case {
        const char* name;
        SaveSpec before, written, now;
        std::vector<WrittenOperation> operations;
        std::vector<std::string> undone;
    };
    const SaveSpec base;
    const auto with = [](auto change) { return spec_with(change); };
    const Case cases[] = {
        {"nothing written", base, base, base, {}, {}},
        {"hearts back exactly at the old value count",
         base,
         with([](SaveSpec& s) { s.hearts = s.max_hearts; }),
         base,
         {{HEALTH_REFILL, 0}},
         {"hearts 10.0 written, 3.0 now"}},
        {"hearts lowered to the maximum are no raise",
         with([](SaveSpec& s) { s.hearts = 48; }),
         base,
         with([](SaveSpec& s) { s.hearts = 48; }),
         {},
         {}},
        {"arrows shot since stay above the old value",
         base,
         with([](SaveSpec& s) { s.arrows = 999; }),
         with([](SaveSpec& s) { s.arrows = 121; }),
         {{ARROW_REFILL, 999}},
         {}},
        {"rupees spent below the old value count",
         base,
         with([](SaveSpec& s) { s.rupees = 5000; }),
         with([](SaveSpec& s) { s.rupees = 250; }),
         {{RUPEE_REFILL, 5000}},
         {"rupees 5000 written, 250 now"}},
        {"a field the write did not raise is never looked at",
         base,
         with([](SaveSpec& s) { s.arrows = 999; }),
         with([](SaveSpec& s) {
             s.arrows = 999;
             s.rupees = 0;
             s.hearts = 1;
         }),
         {{ARROW_REFILL, 999}},
         {}},
        {"several list items back, shown as a range",
         with([](SaveSpec& s) {
             s.bows = {10, 20, 255};
         }),
         with([](SaveSpec& s) {
             s.bows = {255, 255, 255};
         }),
         with([](SaveSpec& s) {
             s.bows = {10, 12, 100};
         }),
         {{BOW_DURABILITY, 0}},
         {"bow durability 255 written, 10 to 12 now (2 items)"}},
        {"an item gone from the list counts for nothing",
         with([](SaveSpec& s) {
             s.shields = {0, 255};
         }),
         with([](SaveSpec& s) {
             s.shields = {255, 255};
         }),
         with([](SaveSpec& s) { s.shields = {}; }),
         {{SHIELD_DURABILITY, 0}},
         {}},
        {"a refill of a list is made again to its quantity",
         base,
         with([](SaveSpec& s) {
             s.materials = {500, 500, 999};
             s.z_devices = {30, 30};
         }),
         with([](SaveSpec& s) {
             s.materials = {1, 499, 999};
             s.z_devices = {31, 30};
         }),
         {{MATERIALS_REFILL, 500}, {Z_DEVICE_REFILL, 30}},
         {"materials 500 written, 1 now"}},
    };
    SilentSaveDataListener silent;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SaveData before(SaveBuilder::build(c.before), silent);
        const SaveData written(SaveBuilder::build(c.written), silent);
        const SaveData now(SaveBuilder::build(c.now), silent);
        EXPECT_EQ(operations_of_write(before, written), c.operations);
        std::vector<std::string> undone;
        for (const UndoneValue& value : undone_values(before, written, now)) {
            undone.push_back(describe_undone_value(value));
        }
        EXPECT_EQ(undone, c.undone);
    }
}

// What the write warning lists: each value that differs from the save as read, by kind, in the
// order of the restore buttons; lists by how many of their items change.
TEST(ChangedValues, EachValueThatDiffersIsListedFromBeforeToAfter) {
    struct Case {
        const char* name;
        SaveSpec after;
        std::vector<std::string> lines;
    };
    const SaveSpec base;
    const auto with = [](auto change) { return spec_with(change); };
    const Case cases[] = {
        {"nothing changed", base, {}},
        {"every kind, in button order",
         with([](SaveSpec& s) {
             s.z_devices = {10, 10};
             s.materials = {10, 10, 999};
             s.rupees = 1000;
             s.arrows = 200;
             s.hearts = 40;
             s.shields = {255, 255};
             s.bows = {255, 255};
             s.swords = {255, 255, 300};
         }),
         {"swords: 1 restored", "bows: 2 restored", "shields: 1 restored", "hearts 3.0 → 10.0",
          "arrows 120 → 200", "rupees 300 → 1000", "materials: 2 raised to 10",
          "zonai devices: 2 raised to 10"}},
        {"quarter hearts", with([](SaveSpec& s) { s.hearts = 13; }), {"hearts 3.0 → 3.25"}},
    };
    SilentSaveDataListener silent;
    const SaveData before(SaveBuilder::build(base), silent);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SaveData after(SaveBuilder::build(c.after), silent);
        std::vector<std::string> lines;
        for (const ChangedValue& value : changed_values(before, after)) {
            lines.push_back(describe_change(value));
        }
        EXPECT_EQ(lines, c.lines);
    }
    // The health refill lowers hearts above their maximum: listed as well.
    const SaveData above(SaveBuilder::build(with([](SaveSpec& s) { s.hearts = 44; })), silent);
    const SaveData refilled(SaveBuilder::build(with([](SaveSpec& s) { s.hearts = 40; })), silent);
    ASSERT_EQ(changed_values(above, refilled).size(), 1u);
    EXPECT_EQ(describe_change(changed_values(above, refilled)[0]), "hearts 11.0 → 10.0");
}

} // namespace
} // namespace controller_test
