#include "support/recording_view.h"

#include <algorithm>
#include <type_traits>
#include <utility>

namespace {

// The next queued answer, taken off the queue, or when_empty.
template <typename Answer>
Answer next_answer(std::deque<Answer>& answers, std::type_identity_t<Answer> when_empty) {
    if (answers.empty()) {
        return when_empty;
    }
    Answer answer = std::move(answers.front());
    answers.pop_front();
    return answer;
}

} // namespace

std::function<std::unique_ptr<ViewInterface>(RequestInterface&)>
RecordingView::factory(RecordingView** created) {
    return [created](RequestInterface&) -> std::unique_ptr<ViewInterface> {
        auto view = std::make_unique<RecordingView>();
        *created = view.get();
        return view;
    };
}

void RecordingView::display_directory_of_save_slots(const std::string& text) {
    m_directory = text;
    record("directory: " + text);
}

void RecordingView::display_message_from_process(const std::string& text) {
    record("message: " + text);
}

void RecordingView::enable_directory_confirm_button() {
    record("enable confirm");
}

void RecordingView::start_main_loop() {
    record("main loop");
}

void RecordingView::set_save_slot_table_data(const std::vector<SlotEntry>& rows) {
    m_tables.push_back(rows);
    std::string line = "table:";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        line += (i == 0 ? " " : ", ") + rows[i].name + " " + slot_status_code(rows[i].status);
    }
    record(line);
    m_table_values.clear();
    for (const SlotEntry& row : rows) {
        m_table_values.push_back(row.has_save_file() ? "reading..." : "");
    }
}

void RecordingView::update_slot_values(std::size_t index, const SlotRowValues& values) {
    std::string text;
    switch (values.state) {
    case SlotRowValues::State::read:
        text = values.hearts + ", " + values.arrows + ", " + values.rupees;
        break;
    case SlotRowValues::State::unreadable:
        text = "cannot be read";
        break;
    case SlotRowValues::State::not_read:
        text = "not read";
        break;
    }
    m_slot_value_updates.push_back(std::to_string(index) + ": " + text);
    if (index < m_table_values.size()) {
        m_table_values[index] = values.state == SlotRowValues::State::not_read ? "" : text;
    }
}

void RecordingView::enter_directory_select_mode() {
    enter_mode("directory select");
}

void RecordingView::enter_slot_table_mode() {
    enter_mode("slot table");
}

void RecordingView::enter_item_restore_mode() {
    enter_mode("item restore");
}

void RecordingView::display_popup_info(const std::string& text) {
    record("popup: " + text);
}

void RecordingView::_while_question_open() {
    if (while_asking && !m_in_question) {
        m_in_question = true;
        while_asking();
        m_in_question = false;
    }
}

bool RecordingView::display_write_to_file_warning(const std::string& changes) {
    warning_changes.push_back(changes);
    _while_question_open();
    const bool answer = next_answer(warning_answers, default_warning_answer);
    record(answer ? "warning: accepted" : "warning: declined");
    return answer;
}

std::optional<std::size_t>
RecordingView::choose_found_save_folder(const std::vector<std::string>& folders) {
    std::string line = "choose folder: ";
    for (std::size_t i = 0; i < folders.size(); ++i) {
        line += (i == 0 ? "" : " | ") + folders[i];
    }
    record(line);
    _while_question_open();
    return next_answer(folder_choices, std::nullopt);
}

std::string RecordingView::choose_folder_to_search(const std::string& question) {
    record("search folder: " + question);
    return next_answer(folders_to_search, "");
}

UnwrittenChangesAnswer RecordingView::ask_about_unwritten_changes() {
    _while_question_open();
    const UnwrittenChangesAnswer answer =
        next_answer(unwritten_changes_answers, UnwrittenChangesAnswer::Stay);
    const char* const names[] = {"write", "discard", "stay"};
    record(std::string("unwritten changes: ") + names[static_cast<int>(answer)]);
    return answer;
}

std::optional<std::size_t>
RecordingView::choose_backup_to_restore(const std::string& slot_name,
                                        const std::vector<std::string>& backups,
                                        const std::vector<bool>& restorable) {
    m_backup_texts = backups;
    m_backup_restorable = restorable;
    m_backup_updated.assign(backups.size(), false);
    m_backup_list_open = true;
    if (while_choosing_backup) {
        while_choosing_backup();
    } else {
        run_posted_until([this] {
            return std::all_of(m_backup_updated.begin(), m_backup_updated.end(),
                               [](bool updated) { return updated; });
        });
    }
    m_backup_list_open = false;
    std::string line = "backups of " + slot_name + ": ";
    const std::vector<std::string> rows = backup_rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        line += (i == 0 ? "" : " | ") + rows[i];
    }
    record(line);
    return next_answer(backup_choices, std::nullopt);
}

void RecordingView::update_backup_row(std::size_t index, const std::string& text, bool restorable) {
    if (!m_backup_list_open) {
        ++m_backup_updates_while_closed;
        return;
    }
    m_backup_texts.at(index) = text;
    m_backup_restorable.at(index) = restorable;
    m_backup_updated.at(index) = true;
}

std::vector<std::string> RecordingView::backup_rows() const {
    std::vector<std::string> rows;
    for (std::size_t i = 0; i < m_backup_texts.size(); ++i) {
        rows.push_back((m_backup_restorable.at(i) ? "" : "(x) ") + m_backup_texts[i]);
    }
    return rows;
}

bool RecordingView::confirm_restore(const std::string& text) {
    record("confirm restore: " + text);
    if (while_asking_restore) {
        while_asking_restore();
    }
    _while_question_open();
    return next_answer(restore_answers, false);
}

void RecordingView::offer_reapply_of_undone_changes(bool offered) {
    reapply_offered = offered;
    record(offered ? "reapply offer: shown" : "reapply offer: hidden");
}

bool RecordingView::confirm_reapply_of_undone_changes(const std::string& text) {
    record("confirm reapply: " + text);
    _while_question_open();
    return next_answer(reapply_answers, false);
}

void RecordingView::run_on_window_thread(std::function<void()> work) {
    {
        std::lock_guard lock(m_posted_mutex);
        m_posted.push_back(std::move(work));
    }
    m_posted_arrived.notify_all();
}

void RecordingView::run_on_window_thread_after(std::chrono::milliseconds delay,
                                               std::function<void()> work) {
    std::lock_guard lock(m_posted_mutex);
    m_delayed.push_back(Delayed{m_clock + delay, std::move(work)});
}

void RecordingView::display_progress(const std::string& text, bool cancellable) {
    m_progress.push_back(text);
    m_progress_cancellable.push_back(cancellable);
}

void RecordingView::enable_save_controls(bool enabled) {
    m_save_controls_enabled = enabled;
}

void RecordingView::close_window() {
    m_window_closed = true;
    record("close window");
}

void RecordingView::show_about(const std::vector<std::string>& paragraphs,
                               const std::string& kept_language) {
    std::string line = "about: ";
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        line += (i == 0 ? "" : " | ") + paragraphs[i];
    }
    if (!kept_language.empty()) {
        line += " | language: " + kept_language;
    }
    record(line);
}

bool RecordingView::confirm_leave_during_write(const std::string& text) {
    record("confirm leave: " + text);
    _while_question_open();
    return next_answer(leave_answers, false);
}

std::function<void()> RecordingView::_take_posted() {
    std::lock_guard lock(m_posted_mutex);
    if (m_posted.empty()) {
        return {};
    }
    std::function<void()> work = std::move(m_posted.front());
    m_posted.pop_front();
    return work;
}

std::size_t RecordingView::run_posted() {
    std::size_t count = 0;
    while (std::function<void()> work = _take_posted()) {
        work();
        ++count;
    }
    return count;
}

bool RecordingView::run_posted_until(const std::function<bool()>& condition,
                                     std::chrono::milliseconds within) {
    const auto deadline = std::chrono::steady_clock::now() + within;
    while (!condition()) {
        if (std::function<void()> work = _take_posted()) {
            work();
            continue;
        }
        std::unique_lock lock(m_posted_mutex);
        if (!m_posted_arrived.wait_until(lock, deadline, [this] { return !m_posted.empty(); })) {
            return condition();
        }
    }
    return true;
}

std::size_t RecordingView::posted_waiting() const {
    std::lock_guard lock(m_posted_mutex);
    return m_posted.size();
}

bool RecordingView::_post_next_delayed(std::chrono::milliseconds by) {
    std::lock_guard lock(m_posted_mutex);
    // The first of the earliest: handed over earlier, it runs earlier.
    const auto next =
        std::min_element(m_delayed.begin(), m_delayed.end(),
                         [](const Delayed& a, const Delayed& b) { return a.due < b.due; });
    if (next == m_delayed.end() || next->due > by) {
        return false;
    }
    m_clock = std::max(m_clock, next->due);
    m_posted.push_back(std::move(next->work));
    m_delayed.erase(next);
    return true;
}

std::size_t RecordingView::run_delayed(std::chrono::milliseconds up_to) {
    const std::chrono::milliseconds until = clock() + up_to;
    std::size_t count = run_posted();
    while (_post_next_delayed(until)) {
        count += run_posted();
    }
    std::lock_guard lock(m_posted_mutex);
    m_clock = until;
    return count;
}

std::chrono::milliseconds RecordingView::clock() const {
    std::lock_guard lock(m_posted_mutex);
    return m_clock;
}

std::size_t RecordingView::delayed_waiting() const {
    std::lock_guard lock(m_posted_mutex);
    return m_delayed.size();
}

std::optional<std::chrono::milliseconds> RecordingView::next_delayed_due_in() const {
    std::lock_guard lock(m_posted_mutex);
    if (m_delayed.empty()) {
        return std::nullopt;
    }
    const auto next =
        std::min_element(m_delayed.begin(), m_delayed.end(),
                         [](const Delayed& a, const Delayed& b) { return a.due < b.due; });
    return next->due - m_clock;
}

std::vector<std::string> RecordingView::since_clear() const {
    return std::vector<std::string>(m_transcript.begin() + static_cast<std::ptrdiff_t>(m_mark),
                                    m_transcript.end());
}

std::vector<std::string> RecordingView::texts_of(const std::string& prefix) const {
    std::vector<std::string> texts;
    for (const std::string& line : m_transcript) {
        if (line.rfind(prefix, 0) == 0) {
            texts.push_back(line.substr(prefix.size()));
        }
    }
    return texts;
}

void RecordingView::enter_mode(const std::string& mode) {
    m_mode = mode;
    // As in the window, a panel shown anew shows no offer.
    reapply_offered = false;
    record("mode: " + mode);
}
