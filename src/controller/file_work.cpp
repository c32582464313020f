#include "controller/file_work.h"

#include <exception>
#include <utility>

#include "contract/view_interface.h"
#include "controller/printable_text.h"
#include "controller/reporter.h"
#include "shared/text_places.h"
#include "shared/translation.h"

namespace {

std::size_t index_of(FileWork::Lane lane) {
    return static_cast<std::size_t>(lane);
}

} // namespace

FileWork::FileWork(ViewInterface& view, Reporter& reporter, JobStarter& starter)
    : m_view(view), m_reporter(reporter) {
    for (AbandonableWorker& reader : m_readers) {
        reader.set_starter(starter);
    }
    m_writer.set_starter(starter);
    m_settings_writer.set_starter(starter);
}

void FileWork::start_read(Lane lane, const std::string& progress, Job job) {
    AbandonableWorker& reader = m_readers[index_of(lane)];
    reader.abandon();
    m_reading[index_of(lane)] = true;
    _set_activity(lane, progress);
    _start(reader, FileSystem::current(), std::move(job), [this, lane](const Done& done) {
        m_reading[index_of(lane)] = false;
        _end_activity(lane);
        if (done) {
            done();
        }
    });
}

void FileWork::cancel_read(Lane lane) {
    m_readers[index_of(lane)].abandon();
    if (m_reading[index_of(lane)]) {
        m_reading[index_of(lane)] = false;
        _end_activity(lane);
    }
}

bool FileWork::cancel_reads() {
    bool any = false;
    for (std::size_t lane = 0; lane < LANES; ++lane) {
        any = any || m_reading[lane];
        cancel_read(static_cast<Lane>(lane));
    }
    return any;
}

bool FileWork::is_reading(Lane lane) const {
    return m_reading[index_of(lane)];
}

// In its place: a read that tells where it is does not push a newer one's line aside.
void FileWork::set_progress(Lane lane, const std::string& progress) {
    for (Activity& activity : m_activities) {
        if (activity.lane == lane) {
            activity.progress = progress;
            _show_progress();
        }
    }
}

bool FileWork::start_write(const std::string& progress, Job job) {
    if (m_write_running) {
        return false;
    }
    m_write_running = true;
    m_view.enable_save_controls(false);
    _set_activity(std::nullopt, progress);
    auto watched = std::make_shared<WatchedFileSystem>(FileSystem::current());
    m_write_watch = watched->watch();
    // The watched form lives as long as the job, which owns it.
    _start(
        m_writer, *watched, [watched, job = std::move(job)](const Link& link) { return job(link); },
        [this](const Done& done) { _write_finished(done); });
    return true;
}

bool FileWork::refused_while_writing() {
    if (!m_write_running) {
        return false;
    }
    m_reporter.note(
        {translate("Main", "A save is being written: wait until that is done, then try again.")});
    return true;
}

std::optional<WatchedFileSystem::Call> FileWork::write_call() const {
    if (!m_write_running || !m_write_watch) {
        return std::nullopt;
    }
    return m_write_watch->current();
}

void FileWork::after_write(std::function<void()> then) {
    if (!m_write_running) {
        then();
        return;
    }
    m_after_write.push_back(std::move(then));
}

void FileWork::set_write_progress(const std::string& progress) {
    if (m_write_running) {
        _set_activity(std::nullopt, progress);
    }
}

void FileWork::queue_setting(Setting setting, Job job) {
    std::erase_if(m_settings_waiting,
                  [setting](const WaitingSetting& waiting) { return waiting.setting == setting; });
    m_settings_waiting.push_back(WaitingSetting{setting, std::move(job)});
    if (!m_setting_running) {
        _start_next_setting();
    }
}

void FileWork::_start_next_setting() {
    if (m_settings_waiting.empty()) {
        std::vector<std::function<void()>> then = std::move(m_after_settings);
        m_after_settings.clear();
        for (const auto& next : then) {
            next();
        }
        return;
    }
    Job job = std::move(m_settings_waiting.front().job);
    m_settings_waiting.pop_front();
    m_setting_running = true;
    _start(m_settings_writer, FileSystem::current(), std::move(job), [this](const Done& done) {
        m_setting_running = false;
        if (done) {
            done();
        }
        _start_next_setting();
    });
}

void FileWork::after_settings(std::function<void()> then) {
    if (!is_writing_settings()) {
        then();
        return;
    }
    m_after_settings.push_back(std::move(then));
}

bool FileWork::is_idle() const {
    if (m_write_running || is_writing_settings()) {
        return false;
    }
    for (const bool reading : m_reading) {
        if (reading) {
            return false;
        }
    }
    return true;
}

void FileWork::abandon_all() {
    for (AbandonableWorker& reader : m_readers) {
        reader.abandon();
    }
    m_writer.abandon();
    m_settings_writer.abandon();
}

void FileWork::_start(AbandonableWorker& worker, FileSystem& form, Job job,
                      std::function<void(Done)> finish) {
    Reporter* reporter = &m_reporter;
    worker.start(m_view, [&form, reporter, job = std::move(job),
                          finish = std::move(finish)](const Link& link) {
        Done done;
        try {
            const FileSystem::OnThisThread on_this_thread(form);
            done = job(link);
        } catch (const std::exception& error) {
            // Jobs report their own failures; this is for the unforeseen, which must not end the
            // program from a thread of its own.
            done = [reporter, failure = Failure::of(error)] {
                const Reporter::Lines lines = {
                    fill(translate("FileWork", "Something unexpected went wrong: %1"),
                         {printable(failure.text)})};
                reporter->alert_failure(lines, lines, failure);
            };
        }
        link.post([finish, done = std::move(done)](ViewInterface&) { finish(done); });
    });
}

void FileWork::_write_finished(const Done& done) {
    m_write_running = false;
    m_write_watch.reset();
    _end_activity(std::nullopt);
    m_view.enable_save_controls(true);
    if (done) {
        done();
    }
    std::vector<std::function<void()>> then = std::move(m_after_write);
    m_after_write.clear();
    for (const auto& next : then) {
        next();
    }
}

void FileWork::_set_activity(std::optional<Lane> lane, const std::string& progress) {
    std::erase_if(m_activities, [lane](const Activity& activity) { return activity.lane == lane; });
    m_activities.push_back(Activity{lane, progress});
    _show_progress();
}

void FileWork::_end_activity(std::optional<Lane> lane) {
    if (std::erase_if(m_activities,
                      [lane](const Activity& activity) { return activity.lane == lane; }) > 0) {
        _show_progress();
    }
}

void FileWork::_show_progress() {
    if (m_activities.empty()) {
        m_view.display_progress("", false);
        return;
    }
    const Activity& newest = m_activities.back();
    m_view.display_progress(newest.progress, newest.lane.has_value());
}
