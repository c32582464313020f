#pragma once

#include <chrono>
#include <thread>

// How a call refused because another program holds the file (the game saving, the emulator, a
// virus scanner) is repeated: twenty tries over about a second. Shared by the Windows file
// system and the test doubles that act like it, so that both wait by the same rule.
class HeldFileRetry {
public:
    static constexpr int ATTEMPTS = 20;
    static constexpr std::chrono::milliseconds PAUSE{50};

    // Makes `attempt` (returning a zero error on success, or the error) until it succeeds, fails
    // for another reason than `is_held(error)`, or ATTEMPTS tries were made; returns the last
    // error. `before_each` runs just before every try, the first included, and stops the
    // repeats by throwing: whatever a wait let another program do is seen before the next try.
    template <typename Attempt, typename IsHeld, typename BeforeEach>
    static auto repeat(Attempt attempt, IsHeld is_held, BeforeEach before_each) {
        for (int tried = 1;; ++tried) {
            before_each();
            const auto error = attempt();
            if (!is_held(error) || tried == ATTEMPTS) {
                return error;
            }
            std::this_thread::sleep_for(PAUSE);
        }
    }
};
