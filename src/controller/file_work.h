#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controller/abandonable_worker.h"
#include "model/watched_file_system.h"

class Reporter;
class ViewInterface;

// The one way the controller runs file operations off the window's thread, so that a slow card
// or a mount that hangs never holds the window. There are two kinds of job:
// - reads, each on a lane of its own kind: starting a read abandons the one before on its lane
//   (its result is stale), and the user may cancel every read; an abandoned read is never waited
//   for, and nothing it posts runs;
// - writes (a save written, a backup restored), one at a time, never abandoned: closing the
//   window waits for them, and while one runs the view's save controls are disabled;
// - settings (the remembered folder, the language), written one at a time in the order asked,
//   on a queue of their own: a newer one of the same setting replaces one still waiting; Cancel
//   never stops them, closing waits for them, and they leave the save controls alone.
//
// How a job's body runs, and when what it posts is delivered, is the JobStarter's (threads in
// the program; a test's own scheduler in tests).
//
// A job runs on a thread of its own with the file system that was in use when it was started
// (for a write, watched, so that a call held by a hung mount can be told and named). It speaks to
// the window only through its Link, and returns the work that finishes it on the window's
// thread (Done), which runs after everything it posted. The strip below the message panel shows
// what runs, the newest first, with Cancel while that is a read.
//
// Everything but the Link is for the window's thread.
class FileWork {
public:
    using Link = AbandonableWorker::Link;
    using Done = std::function<void()>;
    using Job = std::function<Done(const Link&)>;

    // The kinds of read; reads of different kinds run side by side.
    enum class Lane {
        slot_folder, // the remembered folder's check, a chosen folder, the slot table
        open_save,   // opening a save or reopening it
        search,      // the search for save slots
        backups,     // listing a slot's backups and reading them for the list
        restore,     // reading a chosen backup before the question
        about,       // looking up, for the About box, where the remembered folder is kept
        slot_values, // the values of the saves in the slot table
    };

    // The kinds of setting.
    enum class Setting { remembered_folder, language };

    FileWork(ViewInterface& view, Reporter& reporter,
             JobStarter& starter = ThreadStarter::instance());
    ~FileWork() { abandon_all(); }
    FileWork(const FileWork&) = delete;
    FileWork& operator=(const FileWork&) = delete;

    // Starts a read on its lane, abandoning the one there before. progress is the strip's line
    // while it runs.
    void start_read(Lane lane, const std::string& progress, Job job);
    // Abandons the read on the lane, if any: what it posts and its Done never run.
    void cancel_read(Lane lane);
    // Abandons every read; true when one ran.
    bool cancel_reads();
    bool is_reading(Lane lane) const;
    // Changes the strip's line of the read running on the lane (a search tells where it is).
    void set_progress(Lane lane, const std::string& progress);

    // Starts a write unless one runs already (false: nothing started). While it runs the save
    // controls are disabled; when its Done has run they are enabled again, then each of the
    // functions handed to after_write runs once.
    bool start_write(const std::string& progress, Job job);
    bool is_writing() const { return m_write_running; }
    // True, after telling the user, while a write or a restore runs: a second one must wait.
    bool refused_while_writing();
    // The call the running write is inside now, and since when; nothing between two calls or
    // when no write runs.
    std::optional<WatchedFileSystem::Call> write_call() const;
    // Runs once, on the window's thread, after the running write has finished (at once when
    // none runs).
    void after_write(std::function<void()> then);
    // Replaces the strip's line of the running write and shows it as the newest (closing says
    // that it waits for the write).
    void set_write_progress(const std::string& progress);

    // Queues the write of a setting, replacing one of the same setting that still waits; its
    // Done runs on the window's thread like a read's.
    void queue_setting(Setting setting, Job job);
    // A setting is being written or waits.
    bool is_writing_settings() const { return m_setting_running || !m_settings_waiting.empty(); }
    // Runs once, on the window's thread, when no setting is written or waits any more (at once
    // when none is).
    void after_settings(std::function<void()> then);

    // No read, write or setting runs.
    bool is_idle() const;

    // At the end of the program: abandons every job, the write too; nothing they post runs.
    void abandon_all();

private:
    static constexpr std::size_t LANES = 7;
    struct Activity {
        std::optional<Lane> lane; // nothing for the write
        std::string progress;
    };

    void _start(AbandonableWorker& worker, FileSystem& form, Job job,
                std::function<void(Done)> finish);
    void _set_activity(std::optional<Lane> lane, const std::string& progress);
    void _end_activity(std::optional<Lane> lane);
    void _show_progress();
    void _write_finished(const Done& done);
    void _start_next_setting();

    ViewInterface& m_view;
    Reporter& m_reporter;
    std::array<AbandonableWorker, LANES> m_readers;
    std::array<bool, LANES> m_reading{};
    AbandonableWorker m_writer;
    bool m_write_running = false;
    std::shared_ptr<WatchedFileSystem::CallWatch> m_write_watch;
    std::vector<std::function<void()>> m_after_write;
    std::vector<Activity> m_activities; // oldest first

    struct WaitingSetting {
        Setting setting;
        Job job;
    };
    AbandonableWorker m_settings_writer;
    bool m_setting_running = false;
    std::deque<WaitingSetting> m_settings_waiting; // in the order asked
    std::vector<std::function<void()>> m_after_settings;
};
