#pragma once

#include <functional>

// Runs work on a thread of its own that nobody joins or waits for (a job that may hang in a call
// that never returns). The thread is detached before it can end: with MinGW's winpthreads, a
// thread that ends before pthread_detach gives its record back to the pool while its own exit
// still writes to it, and a thread started next from that record may never run its function.
// Throws std::system_error when no thread can be started; work must not throw.
//
// before_detaching is for tests: it runs on the caller's thread once the thread has started and
// before it is detached.
void start_detached_thread(std::function<void()> work,
                           const std::function<void()>& before_detaching = {});
