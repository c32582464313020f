/*
 * Holds back the closing of the window until a running write has ended, then runs what the caller
 * passed to wait. Two timers run beside it: one puts up a please-wait text, the other looks at the
 * write again and again and offers to leave if a single disk call takes too long. m_waiting is the
 * state they share: whoever ends the wait clears it, and the rest then do nothing.
 */
#include "controller/closing_during_write.h"

#include <string>
#include <utility>

#include "contract/view_interface.h"
#include "controller/file_work.h"
#include "controller/printable_text.h"
#include "controller/reporter.h"
#include "model/path_text.h"
#include "shared/text_places.h"
#include "shared/translation.h"

ClosingDuringWrite::ClosingDuringWrite(ViewInterface& view, Reporter& reporter, FileWork& file_work)
    : m_view(view), m_reporter(reporter), m_file_work(file_work) {}

void ClosingDuringWrite::wait(std::function<void()> then) {
    // A second request during a wait is ignored and its function is not kept.
    if (m_waiting) {
        return;
    }
    // Set before after_write, which runs its function at once when no write is under way; the
    // check below relies on finding it cleared then.
    m_waiting = true;
    ++m_wait_generation;
    m_asked_about.reset();
    m_file_work.after_write([this, then = std::move(then)] {
        if (!m_waiting) {
            return; // the user left already
        }
        // Cleared first, so that then() may begin a new wait.
        m_waiting = false;
        then();
    });
    if (!m_waiting) {
        return; // no write ran
    }
    m_view.run_on_window_thread_after(say_after, [this] {
        if (m_waiting) {
            m_file_work.set_write_progress(
                translate("ClosingDuringWrite",
                          "Finishing the write before the window closes: please wait..."));
        }
    });
    m_view.run_on_window_thread_after(look_every, [this] { _look_at_write(); });
}

void ClosingDuringWrite::_look_at_write() {
    if (!m_waiting) {
        return;
    }
    const std::optional<WatchedFileSystem::Call> call = m_file_work.write_call();
    // The start time stands for the call: each slow call is asked about once, and a later one,
    // with another start, may be asked about again.
    if (call && WatchedFileSystem::Clock::now() - call->since >= ask_after &&
        m_asked_about != call->since) {
        m_asked_about = call->since;
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(ask_after).count();
        const std::string question =
            fill(translate("ClosingDuringWrite",
                           "The write has been waiting %1 seconds for the disk to answer about %2. "
                           "The save file is whole either way: it is replaced in one step, so it "
                           "holds either the old save or the new one, and the next write removes "
                           "anything left beside it. Close the program anyway?"),
                 {std::to_string(seconds), printable(text_of_path(call->path))});
        const unsigned asked_in = m_wait_generation;
        const bool leave = m_view.confirm_leave_during_write(question);
        // The generation catches a wait that ended and was followed by another while the question
        // was open: asked in 1, now in 2, though m_waiting is true again. The newer wait has its
        // own timer.
        if (!m_waiting || m_wait_generation != asked_in) {
            // The write ended meanwhile, and what follows it has been done already.
            m_reporter.note({translate("ClosingDuringWrite",
                                       "The write ended before the answer, so the answer was not "
                                       "used.")});
            return;
        }
        if (leave) {
            // Cleared before closing, so that the end of the write no longer runs then().
            m_waiting = false;
            m_view.close_window();
            return;
        }
    }
    // Each timer fires once, so the next look is set here, also after the user chose to stay.
    m_view.run_on_window_thread_after(look_every, [this] { _look_at_write(); });
}
