// The values of the saves in the slot table, read behind the window once the table is shown.
#include "controller_fixture.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cstring>

#include "controller/abandonable_worker.h"
#include "model/file_system.h"
#include "support/faulty_file_system.h"
#include "support/slow_file_system.h"

namespace controller_test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr std::chrono::seconds WITHIN{20};

const std::string READING = "reading...";
const std::string SLOT_00_VALUES = "3.0 / 10.0, 120, 300";
const std::string SLOT_01_VALUES = "7.5 / 15.0, 5, 999";

// slot_01 is the newest, then slot_00; slot_02 has no save.
class SlotValuesTest : public ControllerTest {
protected:
    SlotValuesTest() {
        slot_00 = make_slot("slot_00", {}, GAME_TIME);
        make_slot("slot_01", spec_with([](SaveSpec& s) {
                      s.hearts = 30;
                      s.max_hearts = 60;
                      s.arrows = 5;
                      s.rupees = 999;
                  }),
                  GAME_TIME + 60);
        std::filesystem::create_directories(saves() / "slot_02");
    }

    // A refresh whose values read hangs in its first call on slot_00 (the second row), which the
    // test lets go; the table is shown, and slot_01's values, read before the hang, are filled.
    void refresh_with_values_held() {
        main->raw().on_refresh_save_slot_table_request();
        // Only the values read, started once the table is shown, takes the slow file system:
        // the table's read runs with the one it began with.
        slow.hang_on("slot_00", std::chrono::milliseconds(0));
        installed.emplace(slow);
        const std::size_t tables = view->tables().size();
        ASSERT_TRUE(view->run_posted_until([&] { return view->tables().size() == tables + 1; }));
        ASSERT_TRUE(slow.wait_for_hang(WITHIN));
    }

    Path slot_00;
    // Installed by a test; the file system outlives its installation.
    SlowFileSystem slow;
    FaultyFileSystem faulty;
    std::optional<FileSystem::Override> installed;
};

TEST_F(SlotValuesTest, TheTableShowsAtOnceAndTheWindowFillsItsValuesAsTheyAreRead) {
    start_in_slot_table();
    EXPECT_EQ(view->table_values(), (std::vector<std::string>{SLOT_01_VALUES, SLOT_00_VALUES, ""}));

    refresh_with_values_held();
    // The window goes on while a save is read: the rows say that their values are coming.
    EXPECT_EQ(view->table_values(), (std::vector<std::string>{READING, READING, ""}));
    EXPECT_EQ(view->progress_lines().back(), "Reading the values of the save slots...");
    EXPECT_TRUE(view->progress_cancellable().back());
    ASSERT_TRUE(view->run_posted_until([&] { return view->table_values()[0] != READING; }));
    EXPECT_EQ(view->table_values(), (std::vector<std::string>{SLOT_01_VALUES, READING, ""}));

    slow.release();
    ASSERT_TRUE(main->settle());
    EXPECT_EQ(view->table_values(), (std::vector<std::string>{SLOT_01_VALUES, SLOT_00_VALUES, ""}));
    EXPECT_EQ(view->progress_lines().back(), "");
    // The slot without a save was never read, nor filled.
    EXPECT_THAT(view->slot_value_updates(), Not(Contains(HasSubstr("2: "))));
}

// A refresh while the values of the table before are read: once the new table is shown, nothing
// of the older read fills its rows, even though the rows have moved.
TEST_F(SlotValuesTest, ARefreshAbandonsTheValuesReadOfTheTableBefore) {
    start_in_slot_table();
    refresh_with_values_held();

    // The game saves slot_00, which becomes the newest row.
    SaveBuilder::write(slot_00, spec_with([](SaveSpec& s) { s.arrows = 77; }));
    set_modification_time(slot_00, GAME_TIME + 120);
    main->raw().on_refresh_save_slot_table_request();
    ASSERT_TRUE(view->run_posted_until([&] { return view->tables().size() == 3; }));
    const std::size_t updates_before = view->slot_value_updates().size();

    // The older read goes on to read slot_00, for its second row, and finds it changed.
    slow.release();
    ASSERT_TRUE(AbandonableWorker::wait_until_all_returned(WITHIN));
    ASSERT_TRUE(main->settle());

    const std::string new_slot_00 = "3.0 / 10.0, 77, 300";
    EXPECT_EQ(view->table_values(), (std::vector<std::string>{new_slot_00, SLOT_01_VALUES, ""}));
    const std::vector<std::string>& updates = view->slot_value_updates();
    EXPECT_THAT(std::vector<std::string>(updates.begin() + static_cast<long>(updates_before),
                                         updates.end()),
                ElementsAre("0: " + new_slot_00, "1: " + SLOT_01_VALUES));
}

TEST_F(SlotValuesTest, CancellingEmptiesTheRowsNotYetRead) {
    start_in_slot_table();
    refresh_with_values_held();
    ASSERT_TRUE(view->run_posted_until([&] { return view->table_values()[0] != READING; }));

    main->on_cancel_reading_request();

    EXPECT_EQ(view->table_values(), (std::vector<std::string>{SLOT_01_VALUES, "", ""}));
    EXPECT_EQ(view->slot_value_updates().back(), "1: not read");
    EXPECT_THAT(view->messages(), Contains("\nThe reading was cancelled."));
    slow.release();
    ASSERT_TRUE(AbandonableWorker::wait_until_all_returned(WITHIN));
    view->run_posted();
    EXPECT_EQ(view->table_values(), (std::vector<std::string>{SLOT_01_VALUES, "", ""}));
}

// A save that is there but cannot be read now, or is not a save of the game, says so in its row,
// and why in one message; the slot table's unreadable slot (its writer cell says why) and the
// slot without a save get no values and no message.
struct UnreadableCase {
    std::string label;
    bool read_fails;    // the read of slot_00's save fails; otherwise it holds no save
    std::string reason; // what the message says
};

void PrintTo(const UnreadableCase& c, std::ostream* os) {
    *os << c.label;
}

class UnreadableValuesTest : public SlotValuesTest,
                             public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableValuesTest, TheRowSaysSoAndTheMessageSaysWhy) {
    make_slot("slot_03", {}, GAME_TIME + 30);
    start_in_slot_table();
    installed.emplace(faulty);
    faulty.fail(FaultyFileSystem::Operation::modification_time, 1, EACCES,
                FaultyFileSystem::path_contains("slot_03"));
    if (GetParam().read_fails) {
        faulty.fail(FaultyFileSystem::Operation::read_file, 1, EACCES,
                    FaultyFileSystem::path_contains("slot_00"));
    } else {
        write_text(slot_00, "no save of the game");
        set_modification_time(slot_00, GAME_TIME);
    }

    main->on_refresh_save_slot_table_request();

    ASSERT_EQ(view->tables().back().size(), 4u);
    ASSERT_EQ(view->tables().back()[3].status, SlotStatus::unreadable);
    EXPECT_EQ(view->table_values(),
              (std::vector<std::string>{SLOT_01_VALUES, "cannot be read", "", ""}));
    std::vector<std::string> value_messages;
    for (const std::string& message : view->messages()) {
        if (message.find("values") != std::string::npos) {
            value_messages.push_back(message);
        }
    }
    EXPECT_THAT(value_messages,
                ElementsAre("\nThe values of slot_00 could not be read: " + GetParam().reason));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableValuesTest,
    ::testing::Values(UnreadableCase{"NotASave", false, "it is not a save of this game"},
                      UnreadableCase{"ReadFails", true, std::strerror(EACCES)}),
    [](const auto& info) { return info.param.label; });

} // namespace
} // namespace controller_test
