#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include "model/watched_file_system.h"

class FileWork;
class Reporter;
class ViewInterface;

// Closing the window while a write or a restore runs: the window stays until the write has
// ended, and answers meanwhile. After a second the strip says that the write is being finished;
// when the write has been held in one call of the file system for ten seconds (a mount that
// hangs), the user is asked whether to leave anyway, and told which file it waits for and that
// the save file is whole either way, because the store replaces it in one step. An answer that
// comes after the write has ended is not acted on.
class ClosingDuringWrite {
public:
    ClosingDuringWrite(ViewInterface& view, Reporter& reporter, FileWork& file_work);

    // Waits for the running write, then runs then on the window's thread; closing the window
    // anyway, when the user chooses to, ends the wait without it.
    void wait(std::function<void()> then);
    bool waiting() const { return m_waiting; }

    // When the strip says that the write is being finished, and how long one call must hold the
    // write before the question; tests shorten them.
    std::chrono::milliseconds say_after{1000};
    std::chrono::milliseconds ask_after{10'000};
    // How often the write's call is looked at while closing waits.
    std::chrono::milliseconds look_every{1000};

private:
    void _look_at_write();

    ViewInterface& m_view;
    Reporter& m_reporter;
    FileWork& m_file_work;
    bool m_waiting = false;
    // Counts the waits, so that an answer is checked against the wait it was asked in.
    unsigned m_wait_generation = 0;
    // The held call the user was asked about, so that one call is asked about once.
    std::optional<WatchedFileSystem::Clock::time_point> m_asked_about;
};
