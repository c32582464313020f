#include <functional>
#include <optional>
#include <string>

#include "controller/job_order_fixture.h"
#include "model/remembered_language.h"
#include "support/faulty_file_system.h"
#include "support/slow_file_system.h"

// Results land where they were asked for: a read runs, a request or another job's end comes
// meanwhile, then the read ends, in that order; the window's state afterwards is the table's.

namespace controller_test {
namespace {

using ::testing::HasSubstr;

enum class Folder { none, a, b };
enum class OpenFile { none, single_file, slot_of_a };

class JobOrder;

struct Order {
    const char* label;
    bool from_table; // begins in A's slot table, else in directory selection
    std::function<void(JobOrder&)> start_read; // starts the read under test
    std::function<void(JobOrder&)> meanwhile;  // what comes while it runs
    // The state afterwards.
    const char* mode;
    Folder shown;  // in the directory area
    Folder table;  // of the rows on screen, by their dates
    OpenFile open; // the open save
    Folder remembered;
    const char* message; // said on the way, or "" for nothing in particular
};

void PrintTo(const Order& order, std::ostream* out) {
    *out << order.label;
}

// What a test does between starting the read and ending it; each settles what it starts.
class JobOrder : public JobOrderTest, public ::testing::WithParamInterface<Order> {
public:
    std::size_t read_job = 0;

    void confirm() {
        read_job = job_of([this] { app->on_confirm_and_continue_request(); });
    }
    void choose_b() {
        read_job =
            job_of([this] { app->on_set_directory_of_save_slots_request(other().string()); });
    }
    void open_newest() {
        read_job = job_of([this] { app->on_open_file_at_slot_index_request(0); });
    }
    void open_single() {
        // The path is made absolute by a job of its own first.
        end(job_of([this] { app->on_open_individual_file_request(single().string()); }));
        read_job = scheduler.jobs() - 1;
    }
    void refresh() {
        read_job = job_of([this] { app->on_refresh_save_slot_table_request(); });
    }
    void find() {
        read_job = job_of([this] { app->on_find_save_slots_request(); });
    }

    void find_done() {
        app->on_find_save_slots_request();
        settle_all_but_the_read();
    }
    void choose_b_done() {
        app->on_set_directory_of_save_slots_request(other().string());
        settle_all_but_the_read();
    }
    void confirm_done() {
        app->on_confirm_and_continue_request();
        settle_all_but_the_read();
    }
    void single_opened_and_changed() {
        app->on_open_individual_file_request(single().string());
        settle_all_but_the_read();
        app->on_item_restore_request(HEALTH_REFILL);
    }
    void back() { app->on_go_back_to_directory_select_request(); }
    void cancel() { app->on_cancel_reading_request(); }
    void settle_all_but_the_read() { settle_except(read_job); }

    std::optional<Path> path_of(Folder folder) const {
        switch (folder) {
        case Folder::a:
            return saves();
        case Folder::b:
            return other();
        case Folder::none:
            break;
        }
        return std::nullopt;
    }
};

TEST_P(JobOrder, TheResultLandsOnlyWhereItWasAskedFor) {
    const Order& order = GetParam();
    if (order.from_table) {
        start_in_table_of_a();
    } else {
        start_app();
    }
    order.start_read(*this);
    order.meanwhile(*this);
    end(read_job);
    settle();

    EXPECT_EQ(shown_mode(), order.mode);
    EXPECT_EQ(app->slot_folder().save_slot_parent_dir_abs_path(), path_of(order.shown));
    EXPECT_EQ(folder_of_shown_table(), path_of(order.table));
    if (app->state().table()) {
        // The rows that opening, Backups... and a restore use are the rows on screen.
        EXPECT_EQ(app->state().table()->folder, folder_of_shown_table());
    }
    switch (order.open) {
    case OpenFile::none:
        EXPECT_FALSE(app->open_save().save_data());
        break;
    case OpenFile::single_file:
        ASSERT_TRUE(app->open_save().save_data());
        EXPECT_EQ(app->open_save().save_file_abs_path(), single());
        break;
    case OpenFile::slot_of_a:
        ASSERT_TRUE(app->open_save().save_data());
        EXPECT_EQ(app->open_save().save_file_abs_path(), saves() / "slot_01" / SAVE_FILE_NAME);
        break;
    }
    EXPECT_EQ(remembered(), path_of(order.remembered).value().string());
    if (*order.message != '\0') {
        EXPECT_TRUE(said(order.message)) << ::testing::PrintToString(view->messages());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Orders, JobOrder,
    ::testing::Values(
        // A found folder is offered, not taken: the table read for A still lands as A's.
        Order{"ConfirmThenAFindOfAnotherFolder", false, [](JobOrder& t) { t.confirm(); },
              [](JobOrder& t) { t.find_done(); }, "slot table", Folder::a, Folder::a,
              OpenFile::none, Folder::a, "Save slots were also found in: "},
        // The open save with its unwritten change keeps the window.
        Order{"ConfirmThenASingleFileOpenedAndChanged", false, [](JobOrder& t) { t.confirm(); },
              [](JobOrder& t) { t.single_opened_and_changed(); }, "item restore", Folder::a,
              Folder::none, OpenFile::single_file, Folder::a,
              "were read after the window had moved on"},
        Order{"ConfirmThenCancel", false, [](JobOrder& t) { t.confirm(); },
              [](JobOrder& t) { t.cancel(); }, "directory select", Folder::a, Folder::none,
              OpenFile::none, Folder::a, "The reading was cancelled."},
        Order{"ConfirmThenAnotherFolderChosen", false, [](JobOrder& t) { t.confirm(); },
              [](JobOrder& t) { t.choose_b_done(); }, "slot table", Folder::b, Folder::b,
              OpenFile::none, Folder::b, ""},
        // A chosen folder is taken, and remembered, only once its table has been read.
        Order{"ChosenFolderThenCancel", false, [](JobOrder& t) { t.choose_b(); },
              [](JobOrder& t) { t.cancel(); }, "directory select", Folder::a, Folder::none,
              OpenFile::none, Folder::a, "The reading was cancelled."},
        Order{"ChosenFolderUndisturbed", false, [](JobOrder& t) { t.choose_b(); }, [](JobOrder&) {},
              "slot table", Folder::b, Folder::b, OpenFile::none, Folder::b,
              "The directory of the save slots has been set"},
        Order{"OpenThenBack", true, [](JobOrder& t) { t.open_newest(); },
              [](JobOrder& t) { t.back(); }, "directory select", Folder::a, Folder::a,
              OpenFile::none, Folder::a, "was read after the window had moved on"},
        Order{"OpenUndisturbed", true, [](JobOrder& t) { t.open_newest(); }, [](JobOrder&) {},
              "item restore", Folder::a, Folder::a, OpenFile::slot_of_a, Folder::a, ""},
        Order{"SingleFileOpenThenConfirm", false, [](JobOrder& t) { t.open_single(); },
              [](JobOrder& t) { t.confirm_done(); }, "slot table", Folder::a, Folder::a,
              OpenFile::none, Folder::a, "was read after the window had moved on"},
        // A refresh of A's rows does not land over B's.
        Order{"RefreshThenAnotherFolderChosen", true, [](JobOrder& t) { t.refresh(); },
              [](JobOrder& t) {
                  t.back();
                  t.choose_b_done();
              },
              "slot table", Folder::b, Folder::b, OpenFile::none, Folder::b, ""},
        Order{"RefreshThenBack", true, [](JobOrder& t) { t.refresh(); },
              [](JobOrder& t) { t.back(); }, "directory select", Folder::a, Folder::a,
              OpenFile::none, Folder::a, ""},
        // A search's find never pushes aside a folder taken meanwhile.
        Order{"FindThenConfirm", false, [](JobOrder& t) { t.find(); },
              [](JobOrder& t) { t.confirm_done(); }, "slot table", Folder::a, Folder::a,
              OpenFile::none, Folder::a, "Save slots were also found in: "},
        Order{"FindUndisturbed", false, [](JobOrder& t) { t.find(); }, [](JobOrder&) {},
              "directory select", Folder::b, Folder::none, OpenFile::none, Folder::a,
              "Save slots found in: "}),
    [](const auto& info) { return std::string(info.param.label); });

// ---------------------------------------------------------------------------------------------
// The defects of the same kind, each in the order that showed it.

// Opening the newest slot after the crossing opens A's: the row's folder, not the one found.
TEST_F(JobOrderTest, AfterAFindCrossedAConfirmTheNewestSlotOpensFromTheRowsFolder) {
    start_app();
    const std::size_t table_read = job_of([this] { app->on_confirm_and_continue_request(); });
    app->on_find_save_slots_request();
    for (const std::size_t job : scheduler.bodies_waiting()) {
        if (job != table_read) {
            end(job);
        }
    }
    ASSERT_EQ(view->directory(), other().string());
    end(table_read);
    settle();

    app->on_open_file_at_slot_index_request(0);
    settle();
    ASSERT_TRUE(app->open_save().save_file_abs_path());
    EXPECT_EQ(*app->open_save().save_file_abs_path(), saves() / "slot_01" / SAVE_FILE_NAME);
    EXPECT_EQ(view->directory(), saves().string());
}

// The refill stays: opening the newest slot is refused while it is unwritten.
TEST_F(JobOrderTest, AnUnwrittenChangeIsNeverReplacedByAnOpen) {
    start_in_table_of_a();
    app->on_go_back_to_directory_select_request();
    app->on_open_individual_file_request(single().string());
    settle();
    app->on_item_restore_request(HEALTH_REFILL);
    ASSERT_TRUE(app->open_save().save_data()->is_data_modified());
    view->clear();

    app->on_open_file_at_slot_index_request(0);
    settle();

    EXPECT_THAT(view->messages().back(), HasSubstr("has unwritten changes"));
    EXPECT_EQ(app->open_save().save_file_abs_path(), single());
    EXPECT_TRUE(app->open_save().save_data()->is_data_modified());
    EXPECT_EQ(view->mode(), "item restore");
}

// An open under way when a change is made lands after it: it is dropped, and said.
TEST_F(JobOrderTest, AnOpenThatEndsAfterAChangeDoesNotReplaceTheChangedSave) {
    start_in_table_of_a();
    app->on_open_file_at_slot_index_request(0);
    settle();
    // Asked while the open save had no change; its read ends after one was made.
    end(job_of([this] { app->on_open_individual_file_request(single().string()); }));
    const std::size_t read = scheduler.jobs() - 1;
    app->on_item_restore_request(HEALTH_REFILL);
    end(read);
    settle();

    EXPECT_EQ(app->open_save().save_file_abs_path(), saves() / "slot_01" / SAVE_FILE_NAME);
    EXPECT_TRUE(app->open_save().save_data()->is_data_modified());
    EXPECT_TRUE(said("was read after the window had moved on"));
}

// Confirming a folder whose table cannot be read leaves everything as it was.
TEST_F(JobOrderTest, AFailedTableReadOnConfirmChangesNothing) {
    start_in_table_of_a();
    app->on_go_back_to_directory_select_request();
    app->on_find_save_slots_request();
    settle();
    ASSERT_EQ(app->slot_folder().save_slot_parent_dir_abs_path(), other());
    FaultyFileSystem faulty;
    const FileSystem::Override installed(faulty);
    faulty.fail(FaultyFileSystem::Operation::list_directory, 1, EIO,
                FaultyFileSystem::path_contains("elsewhere"));
    const std::size_t tables = view->tables().size();

    app->on_confirm_and_continue_request();
    settle();

    EXPECT_EQ(shown_mode(), "directory select");
    EXPECT_EQ(view->tables().size(), tables);
    EXPECT_EQ(app->state().table()->folder, saves());
    EXPECT_EQ(remembered(), saves().string());
    EXPECT_TRUE(said("Save slot table could not be refreshed"));
}

// A restore whose slot was opened, and changed, while it was prepared writes nothing.
TEST_F(JobOrderTest, ARestoreNeverReplacesASlotOpenedWhileItWasPrepared) {
    const Path save = saves() / "slot_01" / SAVE_FILE_NAME;
    // One backup to restore.
    const Bytes backup = read_bytes(saves() / "slot_00" / SAVE_FILE_NAME);
    write_bytes(saves() / "slot_01" / backup_name(GAME_TIME - 500, ".orig"), backup);
    start_in_table_of_a();
    const Bytes before = read_bytes(save);
    view->backup_choices.push_back(0);
    view->restore_answers.push_back(true);
    view->while_choosing_backup = [] {};
    const std::size_t list = job_of([this] { app->on_backups_of_slot_request(0); });
    end(list); // the list opens; the chosen backup is read next
    const std::size_t restore_read = scheduler.jobs() - 1;
    app->on_open_file_at_slot_index_request(0);
    for (const std::size_t job : scheduler.bodies_waiting()) {
        if (job != restore_read) {
            end(job);
        }
    }
    settle_except(restore_read);
    app->on_item_restore_request(HEALTH_REFILL);
    end(restore_read);
    settle();

    EXPECT_EQ(read_bytes(save), before);
    EXPECT_TRUE(app->open_save().save_data()->is_data_modified());
    EXPECT_TRUE(said("Nothing of slot_01 was restored"));
}

// A restore that ends after the player went back does not bring the table back.
TEST_F(JobOrderTest, ARestoreThatEndsAfterGoingBackLeavesTheModeAlone) {
    write_bytes(saves() / "slot_01" / backup_name(GAME_TIME - 500, ".orig"),
                read_bytes(saves() / "slot_00" / SAVE_FILE_NAME));
    start_in_table_of_a();
    view->backup_choices.push_back(0);
    view->restore_answers.push_back(true);
    view->while_choosing_backup = [] {};
    app->on_backups_of_slot_request(0);
    // Everything up to the write, one step at a time.
    while (!app->file_work().is_writing()) {
        if (!scheduler.bodies_waiting().empty()) {
            scheduler.run_body(scheduler.bodies_waiting().front());
        } else {
            ASSERT_FALSE(scheduler.posts_waiting().empty()) << "the restore never wrote";
            scheduler.deliver(scheduler.posts_waiting().front());
        }
    }
    const std::size_t write = scheduler.jobs() - 1;
    app->on_go_back_to_directory_select_request();
    end(write);
    settle();

    EXPECT_EQ(shown_mode(), "directory select");
    EXPECT_TRUE(said("Restored slot_01 from the backup"));
}

// A second write or restore while one runs is said, not dropped.
TEST_F(JobOrderTest, ASecondWriteWhileOneRunsIsSaid) {
    start_in_table_of_a();
    app->on_open_file_at_slot_index_request(0);
    settle();
    app->on_item_restore_request(HEALTH_REFILL);
    app->on_write_save_data_to_file_request();
    ASSERT_TRUE(app->file_work().is_writing());
    view->clear();

    EXPECT_FALSE(app->open_save().write());

    EXPECT_THAT(view->messages().back(), HasSubstr("A save is being written"));
    settle();
}

// Choices of language in a row: the last one asked is kept, whatever order the writes end in.
TEST_F(JobOrderTest, LanguageChoicesAreKeptInTheOrderAsked) {
    start_app();
    for (const char* language : {"de", "fr", "ja", "ko"}) {
        app->on_keep_language_request(language);
    }
    app->on_cancel_reading_request();
    settle();

    // The first was written at once; the two between were replaced while they waited.
    EXPECT_EQ(RememberedLanguage::load(), "ko");
    EXPECT_TRUE(said("From the next start, the program speaks Deutsch."));
    EXPECT_FALSE(said("Français"));
    EXPECT_TRUE(said("From the next start, the program speaks 한국어."));
}

// Jobs left behind after the window closed touch nothing of the controller's.
TEST_F(JobOrderTest, JobsLeftBehindAfterClosingTouchNothingOfTheController) {
    start_in_table_of_a();
    app->on_open_file_at_slot_index_request(0);
    app->on_refresh_save_slot_table_request();
    app->on_find_save_slots_request();
    app->on_about_request();
    ASSERT_FALSE(scheduler.bodies_waiting().empty());
    EXPECT_TRUE(app->on_close_window_request());
    app.reset();

    scheduler.run_all_bodies();
    for (const std::size_t job : scheduler.posts_waiting()) {
        scheduler.deliver(job); // dropped: the link was cut when the controller went
    }
}

// A restore answered after an open of its slot landed while the question was open writes nothing.
TEST_F(JobOrderTest, ARestoreAnsweredAfterItsSlotWasOpenedWritesNothing) {
    const Path save = saves() / "slot_01" / SAVE_FILE_NAME;
    write_bytes(saves() / "slot_01" / backup_name(GAME_TIME - 500, ".orig"),
                read_bytes(saves() / "slot_00" / SAVE_FILE_NAME));
    start_in_table_of_a();
    const Bytes before = read_bytes(save);
    // Asked before Backups..., read while the question is open.
    const std::size_t open = job_of([this] { app->on_open_file_at_slot_index_request(0); });
    view->backup_choices.push_back(0);
    view->restore_answers.push_back(true);
    view->while_choosing_backup = [] {};
    view->while_asking_restore = [this, open] { end(open); };
    app->on_backups_of_slot_request(0);
    settle_except(open);
    settle();

    EXPECT_EQ(read_bytes(save), before);
    EXPECT_EQ(app->open_save().save_file_abs_path(), save);
    EXPECT_TRUE(said("Nothing of slot_01 was restored"));
}

// "Close the program anyway?" answered after the write it waited for has ended is not acted on:
// here the game saved meanwhile, and the changes wait, reapplied to its newer save.
TEST_F(JobOrderTest, LeavingAnywayIsNotActedOnOnceTheWriteHasEnded) {
    const Path save = saves() / "slot_01" / SAVE_FILE_NAME;
    start_in_table_of_a();
    app->on_open_file_at_slot_index_request(0);
    settle();
    app->on_item_restore_request(HEALTH_REFILL);
    app->closing().ask_after = std::chrono::milliseconds(0);
    SlowFileSystem slow;
    const FileSystem::Override installed(slow);
    slow.hang_on("slot_01", std::chrono::seconds(30));
    const std::size_t write = job_of([this] { app->on_write_save_data_to_file_request(); });
    scheduler.run_body_on_thread(write);
    ASSERT_TRUE(slow.wait_for_hang(std::chrono::seconds(20)));
    SaveBuilder::write(save, spec_with([](SaveSpec& s) { s.rupees = 777; }));
    set_modification_time(save, GAME_TIME + 5000);
    EXPECT_FALSE(app->on_close_window_request());
    view->leave_answers.push_back(true);
    view->while_asking = [this, &slow, write] {
        slow.release();
        ASSERT_TRUE(scheduler.join_thread(std::chrono::seconds(20)));
        scheduler.deliver(write);
    };

    view->run_delayed(app->closing().look_every);

    EXPECT_FALSE(view->window_closed());
    ASSERT_TRUE(app->open_save().save_data());
    EXPECT_TRUE(app->open_save().save_data()->is_data_modified());
    EXPECT_TRUE(said("The write ended before the answer, so the answer was not used."));
}

} // namespace
} // namespace controller_test
