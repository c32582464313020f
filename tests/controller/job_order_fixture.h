#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controller/controller_fixture.h"
#include "support/test_scheduler.h"

namespace controller_test {

// The controller with its jobs run by a TestScheduler: a test starts a read, lets requests and
// other jobs' ends come while it runs, then ends it, and looks at the window's state. The
// scheduler is declared before the controller, so that it outlives it.
//
// The folders: "saves" (A, remembered) and "elsewhere/saves" (B), each with slot_00 and slot_01,
// B's saves newer than A's, so that a table's dates tell which folder it was read from; and a
// single save file, "single/progress.sav".
class JobOrderTest : public ControllerTest {
protected:
    static constexpr double B_TIME = GAME_TIME + 86400.0;

    JobOrderTest() {
        make_slot("slot_00", {}, GAME_TIME);
        make_slot("slot_01", {}, GAME_TIME + 100);
        for (const auto& [name, time] : {std::pair{"slot_00", B_TIME}, {"slot_01", B_TIME + 100}}) {
            std::filesystem::create_directories(other() / name);
            SaveBuilder::write(other() / name / SAVE_FILE_NAME, {});
            set_modification_time(other() / name / SAVE_FILE_NAME, time);
        }
        std::filesystem::create_directories(single().parent_path());
        SaveBuilder::write(single(), {});
        write_text(PERSIST_PATH_FILENAME, saves().string());
    }
    ~JobOrderTest() override {
        app.reset();
        scheduler.run_all_bodies();
    }

    Path other() const { return root / "elsewhere" / "saves"; }
    Path single() const { return root / "single" / SAVE_FILE_NAME; }

    // Starts the controller and settles: the remembered folder A is shown, not yet confirmed.
    void start_app() {
        app = std::make_unique<Main>(RecordingView::factory(&view), false, scheduler);
        // The search finds B, and only B.
        app->search().places = [this] { return std::vector<Path>{other().parent_path()}; };
        app->run();
        settle();
    }
    // ... and in the slot table of A.
    void start_in_table_of_a() {
        start_app();
        app->on_confirm_and_continue_request();
        settle();
        ASSERT_EQ(view->mode(), "slot table");
    }

    // Runs every job and delivers every post, and the view's posted work, until nothing waits.
    void settle() {
        for (;;) {
            const std::size_t steps = scheduler.run_until_idle() + view->run_posted();
            if (steps == 0) {
                return;
            }
        }
    }
    // Runs every job but one, and delivers their posts, until nothing else waits.
    void settle_except(std::size_t kept) {
        for (bool more = true; more;) {
            more = false;
            for (const std::size_t job : scheduler.bodies_waiting()) {
                if (job != kept) {
                    scheduler.run_body(job);
                    more = true;
                }
            }
            for (const std::size_t job : scheduler.posts_waiting()) {
                if (job != kept) {
                    scheduler.deliver(job);
                    more = true;
                }
            }
            more = view->run_posted() > 0 || more;
        }
    }
    // The job the request starts; the request must start exactly one.
    std::size_t job_of(const std::function<void()>& request) {
        const std::size_t before = scheduler.jobs();
        request();
        EXPECT_EQ(scheduler.jobs(), before + 1) << "the request did not start one job";
        return before;
    }
    // Ends one job: its body, then its posts; then whatever that started.
    void end(std::size_t job) {
        scheduler.run_body(job);
        scheduler.deliver(job);
    }

    // The mode the window shows: it starts in directory selection.
    std::string shown_mode() const {
        return view->mode().empty() ? std::string("directory select") : view->mode();
    }
    // The folder a table shown on screen was read from, told by its dates.
    std::optional<Path> folder_of_shown_table() const {
        if (view->tables().empty() || view->tables().back().empty()) {
            return std::nullopt;
        }
        return view->tables().back().front().modification_time >= B_TIME ? other() : saves();
    }
    std::string remembered() const {
        const Bytes bytes = read_bytes(remembered_file());
        return std::string(bytes.begin(), bytes.end());
    }
    bool said(const std::string& part) const {
        for (const std::string& message : view->messages()) {
            if (message.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    TestScheduler scheduler;
    std::unique_ptr<Main> app;
};

} // namespace controller_test
