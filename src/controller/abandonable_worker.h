#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <stop_token>

#include "controller/job_starter.h"

class ViewInterface;

// Runs one job at a time, by its starter on a thread that nobody waits for, so that a job stuck
// in a call that never returns (a stale network mount, a sleeping card) can never freeze the
// window.
//
// The job speaks to the window only through its Link. Abandoning the worker (or starting the
// next job, or destroying the worker) cuts that link at once, without waiting for the job: from
// then on the job's posts are dropped, work it posted before does not run, and wanted() tells it
// to return. So an abandoned job never touches the view, which may go as soon as abandon()
// returns. The job must own copies of all else it uses, or use only what lives as long as the
// program (the file system in use).
//
// Everything but the Link and wait_until_all_returned is for the window's thread.
class AbandonableWorker {
public:
    class Link {
    public:
        // False once the worker moved on: the job should return.
        bool wanted() const;
        // Stop is requested once the worker moved on, for work that takes a stop token.
        std::stop_token stop_token() const;
        // Hands work to the window's thread, where it is given the view unless the worker moved
        // on by then. False, and nothing posted, when it moved on already.
        bool post(std::function<void(ViewInterface&)> work) const;

    private:
        friend class AbandonableWorker;
        struct Shared;
        explicit Link(std::shared_ptr<Shared> shared) : m_shared(std::move(shared)) {}
        std::shared_ptr<Shared> m_shared;
    };
    using Job = std::function<void(const Link&)>;

    explicit AbandonableWorker(JobStarter& starter = ThreadStarter::instance())
        : m_starter(&starter) {}
    ~AbandonableWorker() { abandon(); }
    AbandonableWorker(const AbandonableWorker&) = delete;
    AbandonableWorker& operator=(const AbandonableWorker&) = delete;

    // Abandons the job before, then has the starter run job, posting to view.
    void start(ViewInterface& view, Job job);
    // The starter of the jobs from now on.
    void set_starter(JobStarter& starter) { m_starter = &starter; }
    // Cuts the link of the job running, if any; returns at once, whether it returned or hangs.
    void abandon();

    // Waits until the jobs that ran on threads, abandoned ones too, have returned; false when
    // some still run after that time. For tests, which must know that a job is over.
    static bool wait_until_all_returned(std::chrono::milliseconds within) {
        return ThreadStarter::wait_until_all_returned(within);
    }

private:
    JobStarter* m_starter;
    std::shared_ptr<Link::Shared> m_shared;
};
