#include "controller/abandonable_worker.h"

#include <mutex>
#include <utility>

#include "contract/view_interface.h"

// The view while the job is wanted, null once the worker moved on, and the starter's way of
// posting to it. Posts hold the mutex while they hand work on, so once abandon() has set the
// view null no post is under way.
struct AbandonableWorker::Link::Shared {
    std::mutex mutex;
    ViewInterface* view = nullptr;
    JobStarter::Post post;
    std::stop_source stop;

    ViewInterface* wanted_view() {
        std::lock_guard lock(mutex);
        return view;
    }
};

bool AbandonableWorker::Link::wanted() const {
    return m_shared->wanted_view() != nullptr;
}

std::stop_token AbandonableWorker::Link::stop_token() const {
    return m_shared->stop.get_token();
}

bool AbandonableWorker::Link::post(std::function<void(ViewInterface&)> work) const {
    std::lock_guard lock(m_shared->mutex);
    if (m_shared->view == nullptr || !m_shared->post) {
        return false;
    }
    // Abandoning happens on the window's thread too, so the view is still alive here; the work
    // runs only if the worker has not moved on by the time it is delivered.
    m_shared->post([shared = m_shared, work = std::move(work)] {
        if (ViewInterface* view = shared->wanted_view()) {
            work(*view);
        }
    });
    return true;
}

void AbandonableWorker::start(ViewInterface& view, Job job) {
    abandon();
    auto shared = std::make_shared<Link::Shared>();
    shared->view = &view;
    m_shared = shared;
    try {
        // The starter's post is kept by the link, so that abandoning can cut it.
        m_starter->start(view, [shared, job = std::move(job)](const JobStarter::Post& post) {
            {
                std::lock_guard lock(shared->mutex);
                shared->post = post;
            }
            job(Link(shared));
        });
    } catch (...) {
        abandon();
        throw;
    }
}

void AbandonableWorker::abandon() {
    if (!m_shared) {
        return;
    }
    {
        std::lock_guard lock(m_shared->mutex);
        m_shared->view = nullptr;
    }
    m_shared->stop.request_stop();
    m_shared.reset();
}
