#include "shared/detached_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace {

using namespace std::chrono_literals;

bool becomes_true(const std::atomic<bool>& flag, std::chrono::milliseconds within) {
    const auto deadline = std::chrono::steady_clock::now() + within;
    while (!flag && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(1ms);
    }
    return flag;
}

// Owned by the thread's work: it goes with the thread's function when that returns, just before
// the thread ends, and then sets the flag.
std::shared_ptr<int> end_mark(std::shared_ptr<std::atomic<bool>> ended) {
    return std::shared_ptr<int>(new int(0), [ended = std::move(ended)](const int* value) {
        delete value;
        *ended = true;
    });
}

// Work that is over at once does not end its thread before the thread has been detached: a
// thread that ends first leaves winpthreads' record of it to the next thread while its own exit
// still uses it. Once detached, the thread ends without anybody waiting for it.
TEST(DetachedThread, DoesNotEndBeforeItIsDetached) {
    std::atomic<bool> worked{false};
    auto ended = std::make_shared<std::atomic<bool>>(false);
    const auto before_detaching = [&worked, &ended] {
        ASSERT_TRUE(becomes_true(worked, 20s));
        // Time enough for a thread whose work is over to end.
        std::this_thread::sleep_for(200ms);
        EXPECT_FALSE(*ended) << "the thread ended before it was detached";
    };
    start_detached_thread([&worked, mark = end_mark(ended)] { worked = true; }, before_detaching);
    EXPECT_TRUE(becomes_true(*ended, 20s));
}

} // namespace
