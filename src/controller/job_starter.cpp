#include "controller/job_starter.h"

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <utility>

#include "contract/view_interface.h"
#include "shared/detached_thread.h"

namespace {

// The bodies started on threads that have not returned yet. Never destroyed: a job left behind
// may return while the program ends.
struct RunningJobs {
    std::mutex mutex;
    std::condition_variable changed;
    std::size_t count = 0;

    void begun() {
        std::lock_guard lock(mutex);
        ++count;
    }
    void returned() {
        {
            std::lock_guard lock(mutex);
            --count;
        }
        changed.notify_all();
    }
};

RunningJobs& running_jobs() {
    static auto* jobs = new RunningJobs;
    return *jobs;
}

} // namespace

void ThreadStarter::start(ViewInterface& view, Body body) {
    running_jobs().begun();
    try {
        start_detached_thread([view = &view, body = std::move(body)] {
            body([view](std::function<void()> work) {
                view->run_on_window_thread(std::move(work));
            });
            running_jobs().returned();
        });
    } catch (...) {
        running_jobs().returned();
        throw;
    }
}

ThreadStarter& ThreadStarter::instance() {
    static ThreadStarter starter;
    return starter;
}

bool ThreadStarter::wait_until_all_returned(std::chrono::milliseconds within) {
    RunningJobs& jobs = running_jobs();
    std::unique_lock lock(jobs.mutex);
    return jobs.changed.wait_for(lock, within, [&jobs] { return jobs.count == 0; });
}
