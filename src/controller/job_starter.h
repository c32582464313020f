#pragma once

#include <chrono>
#include <functional>

class ViewInterface;

// How a job of the file work is run: its body off the window's thread, and the work it hands to
// the window's thread. The program runs each body on a thread of its own and posts through the
// view (ThreadStarter); tests start jobs with a scheduler of their own, which runs bodies and
// delivers their posts when and in the order the test chooses.
class JobStarter {
public:
    // Hands one piece of work to the window's thread; called by the body, in order.
    using Post = std::function<void(std::function<void()>)>;
    using Body = std::function<void(const Post& post)>;

    virtual ~JobStarter() = default;

    // Runs body once, never on the caller's stack. The post given to it may be called only while
    // view is alive (the worker's link sees to that).
    virtual void start(ViewInterface& view, Body body) = 0;
};

// The program's starter: each body on a detached thread that nobody waits for, posting through
// the view's run_on_window_thread.
class ThreadStarter : public JobStarter {
public:
    void start(ViewInterface& view, Body body) override;

    // The starter every FileWork uses unless given another.
    static ThreadStarter& instance();

    // Waits until the bodies of every job started on threads, abandoned ones too, have returned;
    // false when some still run after that time. For tests, which must know that a job is over.
    static bool wait_until_all_returned(std::chrono::milliseconds within);
};
