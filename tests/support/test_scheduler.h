#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "controller/job_starter.h"

// The jobs of the file work, run when and in the order a test says, on the test's thread: the
// scheduler keeps every job started, runs its body when asked, and keeps what the body posts to
// the window's thread until the test delivers it. So a test can end jobs in any order, deliver
// one job's posts before or after another's, and let requests come between a body and its posts.
// An abandoned job's body still runs; its posts are dropped on delivery, as in the program.
//
// One body at a time may run on a helper thread instead (a write held inside a call of a file
// system that hangs), so that what waits for it, such as closing's question, can be seen.
//
// It belongs to the test and outlives Main: after Main is gone, run_all_bodies() runs the bodies
// never run, which must then touch nothing of Main's.
class TestScheduler : public JobStarter {
public:
    TestScheduler() = default;
    // Joins a body that has returned on the helper thread; one that never returned (a failed
    // test) is left behind, and what it shares with the scheduler lives on with it.
    ~TestScheduler() override;
    TestScheduler(const TestScheduler&) = delete;
    TestScheduler& operator=(const TestScheduler&) = delete;

    void start(ViewInterface& view, Body body) override;

    // The jobs started so far, the first at 0.
    std::size_t jobs() const;
    // Runs the body of that job on the test's thread, if it has not run; what it posts is kept.
    void run_body(std::size_t job);
    // Runs the body on a helper thread and returns at once.
    void run_body_on_thread(std::size_t job);
    // Waits for the body run on a helper thread to return; false if it did not within the time.
    bool join_thread(std::chrono::milliseconds within);
    // Delivers what the job has posted so far, in order, on the test's thread; the number
    // delivered.
    std::size_t deliver(std::size_t job);

    bool body_ran(std::size_t job) const;
    // Jobs whose body has not run, and jobs with posts not yet delivered, oldest first.
    std::vector<std::size_t> bodies_waiting() const;
    std::vector<std::size_t> posts_waiting() const;
    // Runs every body that has not run, then delivers nothing.
    void run_all_bodies();
    // Runs bodies and delivers posts, oldest first, until nothing waits: a user who waits for
    // everything to end. The number of bodies run and posts delivered.
    std::size_t run_until_idle();

private:
    struct Job {
        Body body;
        bool body_started = false;
        std::deque<std::function<void()>> posts;
    };
    Job& _job(std::size_t job);

    // What a helper thread uses: it may outlive the scheduler.
    struct Shared {
        std::mutex mutex; // guards every job's posts, which a helper thread may add to
        std::condition_variable helper_changed;
        bool helper_returned = false; // guarded by mutex
    };

    const std::shared_ptr<Shared> m_shared = std::make_shared<Shared>();
    std::vector<std::shared_ptr<Job>> m_jobs; // guarded by m_shared->mutex
    std::thread m_helper;
};
