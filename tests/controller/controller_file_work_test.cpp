// The window never waits for a file: while the slot table, an open or a write is held in a call
// that does not return (a stale mount, a sleeping card), work handed to the window's thread still
// runs; a held read can be cancelled and the window closed; closing during a held write waits for
// it, and asks whether to leave once one call has held it too long. A result made stale by a
// newer request is dropped.
#include "controller_fixture.h"

#include "controller/abandonable_worker.h"
#include "shared/text_places.h"

#include <gmock/gmock.h>

#include <chrono>
#include <optional>
#include <thread>

#include "support/slow_file_system.h"

namespace controller_test {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr std::chrono::seconds BOUND{20};

// Two slots on a file system whose calls can be made to hang; every job is let go and waited for
// before the file system goes.
class HeldFileWorkTest : public ControllerTest {
protected:
    void SetUp() override {
        make_slot("slot_00", {}, GAME_TIME + 60);
        make_slot("slot_01", spec_with([](SaveSpec& s) { s.rupees = 77; }), GAME_TIME);
        start_in_slot_table();
    }
    ~HeldFileWorkTest() override {
        slow.release();
        EXPECT_TRUE(AbandonableWorker::wait_until_all_returned(BOUND));
    }

    // Work handed to the window's thread now runs at once, while the call still hangs.
    void expect_window_thread_free() {
        ASSERT_TRUE(slow.wait_for_hang(BOUND));
        bool ran = false;
        view->run_on_window_thread([&ran] { ran = true; });
        view->run_posted();
        EXPECT_TRUE(ran);
    }

    // The save open from slot_00 with its swords restored, and the call that writes it held.
    void hold_a_write() {
        main->on_open_file_at_slot_index_request(0);
        main->on_item_restore_request(SWORD_DURABILITY);
        ASSERT_TRUE(main->open_save().save_data()->is_data_modified());
        slow.hang_on("slot_00", std::chrono::milliseconds(0));
        main->raw().on_write_save_data_to_file_request();
        expect_window_thread_free();
    }

    SlowFileSystem slow;
    FileSystem::Override installed{slow};
};

struct HeldRead {
    const char* name;
    const char* held_path; // the first call on a path holding it hangs
    void (*request)(Main&);
    const char* progress;
};

std::ostream& operator<<(std::ostream& out, const HeldRead& held) {
    return out << held.name;
}

class HeldReadTest : public HeldFileWorkTest, public ::testing::WithParamInterface<HeldRead> {};

// The read says what it does in the strip, can be cancelled, and then changes nothing when its
// call returns at last; the window closes at once meanwhile.
TEST_P(HeldReadTest, LeavesTheWindowFreeAndIsCancelled) {
    const auto rows_before = main->slot_folder().slot_name_date_status_tuple_list();
    slow.hang_on(GetParam().held_path, std::chrono::milliseconds(0));
    GetParam().request(main->raw());
    expect_window_thread_free();
    ASSERT_FALSE(view->progress_lines().empty());
    EXPECT_EQ(view->progress_lines().back(), GetParam().progress);

    view->clear();
    main->raw().on_cancel_reading_request();
    EXPECT_EQ(view->since_clear(),
              (std::vector<std::string>{"message: \nThe reading was cancelled."}));
    EXPECT_EQ(view->progress_lines().back(), "");
    EXPECT_TRUE(main->file_work().is_idle());
    EXPECT_TRUE(main->raw().on_close_window_request());

    slow.release();
    ASSERT_TRUE(AbandonableWorker::wait_until_all_returned(BOUND));
    view->run_posted();
    EXPECT_TRUE(view->since_clear().size() == 1) << "the cancelled read said something";
    EXPECT_EQ(main->open_save().save_data(), nullptr);
    EXPECT_EQ(main->slot_folder().slot_name_date_status_tuple_list(), rows_before);
    EXPECT_EQ(view->mode(), "slot table");
}

INSTANTIATE_TEST_SUITE_P(
    Reads, HeldReadTest,
    ::testing::Values(HeldRead{"SlotTable", "saves",
                               [](Main& main) { main.on_refresh_save_slot_table_request(); },
                               "Reading the save slots..."},
                      HeldRead{"Open", "progress.sav",
                               [](Main& main) { main.on_open_file_at_slot_index_request(0); },
                               "Opening slot_00..."}),
    [](const auto& info) { return std::string(info.param.name); });

// While the write is held the save controls are off and closing waits; the window closes once
// the write has ended, with the save written.
TEST_F(HeldFileWorkTest, ClosingDuringAHeldWriteWaitsForIt) {
    hold_a_write();
    EXPECT_EQ(view->progress_lines().back(), "Writing slot_00...");
    EXPECT_FALSE(view->save_controls_enabled());

    EXPECT_FALSE(main->raw().on_close_window_request());
    EXPECT_FALSE(main->raw().on_close_window_request()) << "a second close waits as well";
    view->run_posted();
    EXPECT_FALSE(view->window_closed());
    // Nothing else may touch the save meanwhile.
    view->clear();
    main->raw().on_discard_save_data_request();
    EXPECT_EQ(view->since_clear(),
              (std::vector<std::string>{
                  "message: \nA save is being written: wait until that is done, then try again."}));

    slow.release();
    ASSERT_TRUE(main->settle());
    EXPECT_TRUE(view->save_controls_enabled());
    EXPECT_TRUE(view->window_closed());
    EXPECT_EQ(names_ending_with(saves() / "slot_00", ".mod").size(), 1u);
}

// One call held past the limit: the user is asked, told which file it waits for and that the
// save is whole either way, and may leave; a user who stays is asked again only about another
// held call.
TEST_F(HeldFileWorkTest, ClosingAsksWhetherToLeaveWhenOneCallHoldsTheWrite) {
    main->raw().closing().ask_after = std::chrono::milliseconds(50);
    hold_a_write();
    EXPECT_FALSE(main->raw().on_close_window_request());
    std::this_thread::sleep_for(std::chrono::milliseconds(100));

    view->leave_answers = {false};
    view->run_delayed(main->raw().closing().look_every);
    EXPECT_EQ(view->progress_lines().back(),
              "Finishing the write before the window closes: please wait...");
    const std::vector<std::string> asked = [&] {
        std::vector<std::string> lines;
        for (const std::string& line : view->transcript()) {
            if (line.rfind("confirm leave: ", 0) == 0) {
                lines.push_back(line);
            }
        }
        return lines;
    }();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_THAT(asked[0], HasSubstr((saves() / "slot_00").string()));
    EXPECT_THAT(asked[0], HasSubstr("The save file is whole either way"));
    EXPECT_FALSE(view->window_closed());

    view->run_delayed(main->raw().closing().look_every);
    EXPECT_EQ(std::count_if(
                  view->transcript().begin(), view->transcript().end(),
                  [](const std::string& line) { return line.rfind("confirm leave: ", 0) == 0; }),
              1)
        << "the same held call was asked about twice";
}

TEST_F(HeldFileWorkTest, LeavingAnywayClosesTheWindowWhileTheWriteIsHeld) {
    main->raw().closing().ask_after = std::chrono::milliseconds(50);
    hold_a_write();
    EXPECT_FALSE(main->raw().on_close_window_request());
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    view->leave_answers = {true};
    view->run_delayed(main->raw().closing().look_every);
    EXPECT_TRUE(view->window_closed());
}

// A newer open drops the older one's result, even when the older one's call returns last.
TEST_F(HeldFileWorkTest, AStaleOpenIsDropped) {
    slow.hang_on("slot_00", std::chrono::milliseconds(0));
    main->raw().on_open_file_at_slot_index_request(0);
    ASSERT_TRUE(slow.wait_for_hang(BOUND));
    main->on_open_file_at_slot_index_request(1);
    ASSERT_NE(main->open_save().save_data(), nullptr);
    EXPECT_EQ(main->open_save().save_data()->get_rupee_value(), 77u);

    slow.release();
    ASSERT_TRUE(AbandonableWorker::wait_until_all_returned(BOUND));
    view->run_posted();
    EXPECT_EQ(main->open_save().save_file_abs_path(), saves() / "slot_01" / SAVE_FILE_NAME);
    EXPECT_EQ(main->open_save().save_data()->get_rupee_value(), 77u);
}

TEST(MessageText, FillsNumberedPlacesOnce) {
    EXPECT_EQ(fill("Opening %1...", {"slot_02"}), "Opening slot_02...");
    EXPECT_EQ(fill("%2 before %1", {"a", "b"}), "b before a");
    EXPECT_EQ(fill("%1 and %3, 100%", {"x"}), "x and %3, 100%");
    EXPECT_EQ(fill("%1", {"%1%2"}), "%1%2") << "an argument is not looked into again";
    EXPECT_EQ(fill("%1%1", {"x"}), "xx");
    EXPECT_EQ(fill("100% and %", {"a"}), "100% and %");
    EXPECT_EQ(fill("%0 and %a", {"a"}), "%0 and %a");
    EXPECT_EQ(fill("", {"a"}), "");
}

} // namespace
} // namespace controller_test
