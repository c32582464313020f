#include "support/test_scheduler.h"

#include <stdexcept>
#include <utility>

// A body that never returned is left behind rather than waited for.
TestScheduler::~TestScheduler() {
    if (m_helper.joinable()) {
        if (join_thread(std::chrono::seconds(0))) {
            return;
        }
        m_helper.detach();
    }
}

void TestScheduler::start(ViewInterface&, Body body) {
    auto job = std::make_shared<Job>();
    job->body = std::move(body);
    std::lock_guard lock(m_shared->mutex);
    m_jobs.push_back(std::move(job));
}

std::size_t TestScheduler::jobs() const {
    std::lock_guard lock(m_shared->mutex);
    return m_jobs.size();
}

TestScheduler::Job& TestScheduler::_job(std::size_t job) {
    std::lock_guard lock(m_shared->mutex);
    if (job >= m_jobs.size()) {
        throw std::out_of_range("no such job");
    }
    return *m_jobs[job];
}

void TestScheduler::run_body(std::size_t index) {
    Job& job = _job(index);
    if (job.body_started) {
        return;
    }
    job.body_started = true;
    Job* target = &job;
    job.body([this, target](std::function<void()> work) {
        std::lock_guard lock(m_shared->mutex);
        target->posts.push_back(std::move(work));
    });
}

void TestScheduler::run_body_on_thread(std::size_t index) {
    if (m_helper.joinable()) {
        throw std::logic_error("a body runs on the helper thread already");
    }
    std::shared_ptr<Job> job;
    {
        std::lock_guard lock(m_shared->mutex);
        if (index >= m_jobs.size()) {
            throw std::out_of_range("no such job");
        }
        job = m_jobs[index];
    }
    if (job->body_started) {
        return;
    }
    job->body_started = true;
    {
        std::lock_guard lock(m_shared->mutex);
        m_shared->helper_returned = false;
    }
    // Holds only shared things, not the scheduler, so that a body left behind stays safe. The
    // posts hold the job weakly: they are kept in it, and a job that held itself would leak.
    m_helper = std::thread([shared = m_shared, job] {
        job->body([shared, weak_job = std::weak_ptr<Job>(job)](std::function<void()> work) {
            std::lock_guard lock(shared->mutex);
            if (const std::shared_ptr<Job> target = weak_job.lock()) {
                target->posts.push_back(std::move(work));
            }
        });
        {
            std::lock_guard lock(shared->mutex);
            shared->helper_returned = true;
        }
        shared->helper_changed.notify_all();
    });
}

bool TestScheduler::join_thread(std::chrono::milliseconds within) {
    if (!m_helper.joinable()) {
        return true;
    }
    {
        // A body that never returns fails the wait instead of holding the test.
        std::unique_lock lock(m_shared->mutex);
        if (!m_shared->helper_changed.wait_for(lock, within,
                                               [this] { return m_shared->helper_returned; })) {
            return false;
        }
    }
    m_helper.join();
    return true;
}

std::size_t TestScheduler::deliver(std::size_t index) {
    Job& job = _job(index);
    std::size_t delivered = 0;
    for (;;) {
        std::function<void()> work;
        {
            std::lock_guard lock(m_shared->mutex);
            if (job.posts.empty()) {
                return delivered;
            }
            work = std::move(job.posts.front());
            job.posts.pop_front();
        }
        work();
        ++delivered;
    }
}

bool TestScheduler::body_ran(std::size_t job) const {
    std::lock_guard lock(m_shared->mutex);
    return job < m_jobs.size() && m_jobs[job]->body_started;
}

std::vector<std::size_t> TestScheduler::bodies_waiting() const {
    std::lock_guard lock(m_shared->mutex);
    std::vector<std::size_t> waiting;
    for (std::size_t job = 0; job < m_jobs.size(); ++job) {
        if (!m_jobs[job]->body_started) {
            waiting.push_back(job);
        }
    }
    return waiting;
}

std::vector<std::size_t> TestScheduler::posts_waiting() const {
    std::lock_guard lock(m_shared->mutex);
    std::vector<std::size_t> waiting;
    for (std::size_t job = 0; job < m_jobs.size(); ++job) {
        if (!m_jobs[job]->posts.empty()) {
            waiting.push_back(job);
        }
    }
    return waiting;
}

void TestScheduler::run_all_bodies() {
    for (const std::size_t job : bodies_waiting()) {
        run_body(job);
    }
}

std::size_t TestScheduler::run_until_idle() {
    std::size_t steps = 0;
    for (;;) {
        const std::vector<std::size_t> bodies = bodies_waiting();
        if (!bodies.empty()) {
            run_body(bodies.front());
            ++steps;
            continue;
        }
        const std::vector<std::size_t> posts = posts_waiting();
        if (posts.empty()) {
            return steps;
        }
        steps += deliver(posts.front());
    }
}
