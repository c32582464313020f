#include "shared/detached_thread.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

void start_detached_thread(std::function<void()> work,
                           const std::function<void()>& before_detaching) {
    struct Detached {
        std::mutex mutex;
        std::condition_variable changed;
        bool done = false;
    };
    auto detached = std::make_shared<Detached>();
    std::thread thread([detached, work = std::move(work)] {
        work();
        // Work that ended at once waits here for the caller's detach before the thread ends.
        std::unique_lock lock(detached->mutex);
        detached->changed.wait(lock, [&detached] { return detached->done; });
    });
    if (before_detaching) {
        before_detaching();
    }
    thread.detach();
    {
        std::lock_guard lock(detached->mutex);
        detached->done = true;
    }
    detached->changed.notify_all();
}
