#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "controller/controller_fixture.h"
#include "model/file_system_error.h"
#include "shared/restore_kind_list.h"
#include "support/faulty_file_system.h"
#include "support/test_scheduler.h"

// A seeded simulation of the player and the disk: random requests (the back button, Cancel,
// About and the language among them), random answers to the questions, jobs that end in any
// order, also while a question is open, the view's clock, and a game that saves meanwhile. After
// every step it checks what must always hold; a failing run prints its seed and its steps, and
// BRALLOWICK_SIMULATION_SEED=N repeats it. BRALLOWICK_SIMULATION_SEEDS=N runs more seeds.

namespace controller_test {
namespace {

constexpr double A_TIME = GAME_TIME;
constexpr double B_TIME = GAME_TIME + 86400.0;
constexpr int STEPS_PER_RUN = 120;
#ifdef _WIN32
constexpr unsigned QUICK_SEEDS = 25; // every file call is slower under Wine
#else
constexpr unsigned QUICK_SEEDS = 300;
#endif

std::error_code code_of(int error_number) {
    return {error_number, std::generic_category()};
}

bool contains(const Path& path, const std::string& text) {
    return path.generic_string().find(text) != std::string::npos;
}

// The disks of a player: one slot that cannot be read, a folder whose listing fails every other
// time (a card that comes and goes), and, for some runs, a remembered file that cannot be written.
class SimulatedDisk : public FaultyFileSystem {
public:
    bool remembered_file_unwritable = false;

    Bytes read_file(const Path& path) override {
        if (contains(path, "saves/slot_02/")) {
            throw FileSystemError(FileSystemError::COULD_NOT_READ, path, code_of(EIO));
        }
        return FaultyFileSystem::read_file(path);
    }
    std::vector<std::string> list_directory(const Path& directory) override {
        if (contains(directory, "broken") && (m_broken_listings++ % 2) == 1) {
            throw FileSystemError(FileSystemError::COULD_NOT_LIST, directory, code_of(EIO));
        }
        return FaultyFileSystem::list_directory(directory);
    }
    void write_new_file_durably(const Path& path, const Bytes& bytes,
                                std::filesystem::perms permissions) override {
        if (remembered_file_unwritable && contains(path, PERSIST_PATH_FILENAME)) {
            throw FileSystemError(FileSystemError::COULD_NOT_WRITE, path, code_of(EROFS));
        }
        FaultyFileSystem::write_new_file_durably(path, bytes, permissions);
    }

private:
    unsigned m_broken_listings = 0;
};

// What the runs went through, told by the message panel: so that a run that tests nothing shows.
struct Explored {
    unsigned steps = 0;
    unsigned opened = 0;
    unsigned written = 0;
    unsigned restored = 0;
    unsigned dropped = 0; // results and answers that came after the window had moved on
    unsigned game_saved_meanwhile = 0;

    void add(const std::vector<std::string>& messages) {
        for (const std::string& message : messages) {
            opened += message.find("Opened save data from: ") != std::string::npos;
            written += message.find("modified save data backed up as") != std::string::npos;
            restored += message.find("restored save data backed up as") != std::string::npos;
            dropped += message.find("moved on") != std::string::npos ||
                       message.find("was not used") != std::string::npos ||
                       message.find("window changed") != std::string::npos ||
                       message.find("also found in") != std::string::npos;
            game_saved_meanwhile += message.find("after it was opened") != std::string::npos;
        }
    }
};

// One run: a world of folders in a scratch directory, the controller on a TestScheduler, and the
// player's random steps.
class Simulation {
public:
    Simulation(std::uint32_t seed, Explored& explored)
        : m_seed(seed), m_random(seed), m_explored(explored) {}

    // The first broken rule, with the steps that led to it; nothing when every rule held.
    std::optional<std::string> run() {
        TempDir scratch;
        const Path previous = std::filesystem::current_path();
        std::filesystem::current_path(scratch.path());
        m_root = std::filesystem::current_path();
        std::optional<std::string> broken;
        {
            const FileSystem::Override installed(m_disk);
            _make_world();
            broken = _play();
            m_explored.add(m_view->messages());
            m_explored.steps += static_cast<unsigned>(m_steps.size());
            m_app.reset();
            // Jobs left behind run now, with the controller gone.
            m_scheduler.run_all_bodies();
            for (const std::size_t job : m_scheduler.posts_waiting()) {
                m_scheduler.deliver(job);
            }
            if (!broken) {
                broken = _check_disk();
            }
        }
        std::filesystem::current_path(previous);
        if (std::getenv("BRALLOWICK_SIMULATION_TRACE") != nullptr) {
            std::cout << _report(broken.value_or("every rule held")) << std::endl;
        }
        if (!broken) {
            return std::nullopt;
        }
        return _report(*broken);
    }

private:
    std::string _report(const std::string& outcome) const {
        std::ostringstream report;
        report << "seed " << m_seed << " (BRALLOWICK_SIMULATION_SEED=" << m_seed
               << " repeats it): " << outcome << "\nsteps:\n";
        for (const std::string& step : m_steps) {
            report << "  " << step << "\n";
        }
        return report.str();
    }

    Path a() const { return m_root / "saves"; }
    Path b() const { return m_root / "elsewhere" / "saves"; }
    Path broken_folder() const { return m_root / "broken" / "saves"; }
    Path single() const { return m_root / "single" / SAVE_FILE_NAME; }

    // A and B have slots of the same names; slot_02 (only in A) and slot_05 (only in B) tell
    // their tables apart.
    void _make_world() {
        _make_save(a() / "slot_00", A_TIME, 1);
        _make_save(a() / "slot_01", A_TIME + 100, 2);
        _make_save(a() / "slot_02", A_TIME + 50, 3);
        _make_save(b() / "slot_00", B_TIME, 4);
        _make_save(b() / "slot_01", B_TIME + 100, 5);
        _make_save(b() / "slot_05", B_TIME + 50, 6);
        _make_save(broken_folder() / "slot_00", A_TIME, 7);
        _make_save(single().parent_path(), A_TIME, 8);
        // A backup to restore in the slots of both folders.
        for (const Path& slot : {a() / "slot_01", b() / "slot_01"}) {
            write_bytes(slot / backup_name(A_TIME - 500, ".orig"), SaveBuilder::build(_spec(9)));
        }
        m_disk.remembered_file_unwritable = m_seed % 5 == 0;
        // A first start finds its remembered folder gone.
        const Path remembered = m_seed % 4 == 0 ? m_root / "gone" : a();
        write_text(PERSIST_PATH_FILENAME, remembered.string());
        m_expected_remembered = remembered;

        m_app = std::make_unique<Main>(RecordingView::factory(&m_view), false, m_scheduler);
        m_app->search().places = [this] {
            return std::vector<Path>{m_root / "elsewhere", m_root / "broken"};
        };
        m_view->while_asking = [this] { _events_while_asking(); };
        m_view->while_choosing_backup = [this] { _events_while_asking(); };
        m_app->run();
    }

    SaveSpec _spec(std::uint32_t variant) {
        SaveSpec spec;
        spec.hearts = 4 + variant % 8;
        spec.arrows = 10 * variant;
        spec.rupees = 100 + variant;
        return spec;
    }
    void _make_save(const Path& slot, double time, std::uint32_t variant) {
        std::filesystem::create_directories(slot);
        const Path save = slot / SAVE_FILE_NAME;
        SaveBuilder::write(save, _spec(variant));
        set_modification_time(save, time);
        m_allowed[save].insert(read_bytes(save));
    }

    // ------------------------------------------------------------------------------------------
    // The steps

    std::optional<std::string> _play() {
        for (int step = 0; step < STEPS_PER_RUN; ++step) {
            _answers_for_next_questions();
            const Held held = _held();
            m_may_leave_changes = false;
            m_window_closing = false;
            _one_step();
            if (auto broken = _check_after_step(held)) {
                return broken;
            }
            if (m_view->window_closed() || m_window_closing) {
                m_steps.push_back("(the window closed)");
                return std::nullopt;
            }
            if (_idle()) {
                if (auto broken = _check_when_idle()) {
                    return broken;
                }
            }
        }
        return std::nullopt;
    }

    unsigned _pick(unsigned below) {
        return std::uniform_int_distribution<unsigned>(0, below - 1)(m_random);
    }

    // Jobs end more often than the player clicks, as on a disk of fair speed.
    void _one_step() {
        const bool jobs_wait =
            !m_scheduler.bodies_waiting().empty() || !m_scheduler.posts_waiting().empty();
        const unsigned roll = _pick(100);
        if (roll < (jobs_wait ? 65u : 10u)) {
            _job_event();
        } else if (roll < 70) {
            const auto by = std::chrono::milliseconds(_pick(3000));
            m_steps.push_back("clock +" + std::to_string(by.count()) + " ms");
            m_view->run_delayed(by);
        } else if (roll < 74) {
            _game_saves();
        } else {
            _request();
        }
    }

    // A body run, or a job's posts delivered, chosen at random.
    void _job_event() {
        const std::vector<std::size_t> bodies = m_scheduler.bodies_waiting();
        const std::vector<std::size_t> posts = m_scheduler.posts_waiting();
        if (bodies.empty() && posts.empty()) {
            m_steps.push_back("(no job waits)");
            return;
        }
        if (!bodies.empty() && (posts.empty() || _pick(2) == 0)) {
            const std::size_t job = bodies[_pick(static_cast<unsigned>(bodies.size()))];
            m_steps.push_back("run job " + std::to_string(job));
            m_scheduler.run_body(job);
            return;
        }
        const std::size_t job = posts[_pick(static_cast<unsigned>(posts.size()))];
        m_steps.push_back("deliver job " + std::to_string(job));
        const bool writing = m_app->file_work().is_writing();
        m_scheduler.deliver(job);
        // A write's end may leave the save it wrote: the one job that may.
        if (writing && !m_app->file_work().is_writing()) {
            m_may_leave_changes = true;
        }
    }

    // While a question is open, jobs may end; not again inside a question asked meanwhile.
    void _events_while_asking() {
        if (m_asking_depth > 0) {
            return;
        }
        ++m_asking_depth;
        const unsigned events = _pick(3);
        for (unsigned i = 0; i < events; ++i) {
            m_steps.push_back("  while asked:");
            _job_event();
        }
        _note_question_targets();
        --m_asking_depth;
    }

    void _game_saves() {
        const std::vector<Path> saves = {a() / "slot_00", a() / "slot_01", b() / "slot_00",
                                         b() / "slot_01", single().parent_path()};
        const Path slot = saves[_pick(static_cast<unsigned>(saves.size()))];
        m_steps.push_back("the game saves " + slot.generic_string());
        const double base = contains(slot, "elsewhere") ? B_TIME : A_TIME;
        _make_save(slot, base + 200 + m_game_saves, 20 + m_game_saves);
        ++m_game_saves;
    }

    void _request() {
        static const char* const languages[] = {"", "de", "fr", "ja", "xx"};
        const std::vector<Path> folders = {a(), b(), broken_folder(), m_root / "nowhere"};
        const std::vector<Path> files = {single(), a() / "slot_01" / SAVE_FILE_NAME,
                                         m_root / "nowhere" / SAVE_FILE_NAME};
        Main& app = *m_app;
        switch (_which_request()) {
        case 0:
            _say("confirm");
            app.on_confirm_and_continue_request();
            break;
        case 1: {
            const Path folder = folders[_pick(static_cast<unsigned>(folders.size()))];
            _say("choose folder " + folder.generic_string());
            app.on_set_directory_of_save_slots_request(folder.string());
            break;
        }
        case 2:
            _say("find");
            app.on_find_save_slots_request();
            break;
        case 3:
            _say("cancel");
            app.on_cancel_reading_request();
            break;
        case 4: {
            const Path file = files[_pick(static_cast<unsigned>(files.size()))];
            _say("open file " + file.generic_string());
            _opens_from(file.parent_path().parent_path(),
                        [&app, file] { app.on_open_individual_file_request(file.string()); });
            break;
        }
        case 5:
            _say("refresh");
            app.on_refresh_save_slot_table_request();
            break;
        case 6:
        case 7: {
            const std::int64_t row = _pick(4);
            _say("open row " + std::to_string(row));
            _opens_from(_folder_of_shown_table(),
                        [&app, row] { app.on_open_file_at_slot_index_request(row); });
            break;
        }
        case 8: {
            const std::int64_t row = _pick(3);
            _say("backups of row " + std::to_string(row));
            app.on_backups_of_slot_request(row);
            break;
        }
        case 9:
        case 10: {
            const RestoreKindDescriptor& kind =
                RESTORE_KIND_LIST[_pick(static_cast<unsigned>(std::size(RESTORE_KIND_LIST)))];
            const std::int64_t quantity =
                kind.takes_quantity() ? _pick(static_cast<unsigned>(kind.max_quantity) + 1) : 0;
            _say("restore " + kind.request_id + " " + std::to_string(quantity));
            app.on_item_restore_request(kind.request_id, quantity);
            break;
        }
        case 11:
            _say("apply the undone changes again");
            app.on_reapply_undone_changes_request();
            break;
        case 12:
            _say("write");
            app.on_write_save_data_to_file_request();
            break;
        case 13:
            _say("discard");
            m_may_leave_changes = true;
            app.on_discard_save_data_request();
            break;
        case 14:
            _say("discard and reload");
            m_may_leave_changes = true;
            // It reads the open save's file again.
            _opens_from(m_opened_from, [&app] { app.on_discard_save_data_and_reload_request(); });
            break;
        case 15:
            _say("about");
            app.on_about_request();
            break;
        case 16: {
            const char* language = languages[_pick(std::size(languages))];
            _say(std::string("keep language '") + language + "'");
            app.on_keep_language_request(language);
            break;
        }
        case 17:
            _say("back");
            app.on_go_back_to_directory_select_request();
            break;
        case 18: {
            _say("close the window");
            // Only a Discard answer on closing may leave unwritten changes behind.
            m_may_leave_changes = m_next_unwritten_answer == UnwrittenChangesAnswer::Discard;
            m_window_closing = app.on_close_window_request();
            break;
        }
        }
    }

    // Mostly what the panel on screen offers, as a player clicks; sometimes any request at all,
    // as one queued before the panel changed. Closing is rare, so that runs go on.
    unsigned _which_request() {
        static const std::vector<unsigned> directory_select = {0, 0, 1, 2, 3, 4, 15, 16};
        static const std::vector<unsigned> slot_table = {3, 5, 6, 7, 6, 7, 8, 8, 17};
        static const std::vector<unsigned> item_restore = {9, 10, 9, 10, 11, 12, 12, 13, 14};
        if (_pick(60) == 0) {
            return 18;
        }
        if (_pick(5) == 0) {
            return _pick(18);
        }
        const std::string mode = m_view->mode();
        const std::vector<unsigned>& offered = mode == "slot table"     ? slot_table
                                               : mode == "item restore" ? item_restore
                                                                        : directory_select;
        return offered[_pick(static_cast<unsigned>(offered.size()))];
    }

    // A request that may open a save: when it starts an open, that open is expected to come from
    // the folder given.
    void _opens_from(const std::optional<Path>& folder, const std::function<void()>& request) {
        const std::size_t jobs = m_scheduler.jobs();
        request();
        if (m_scheduler.jobs() != jobs) {
            m_open_asked_in = folder;
        }
    }

    void _say(const std::string& request) { m_steps.push_back(request + m_answers); }

    void _answers_for_next_questions() {
        const bool warning = _pick(4) != 0;
        const bool restore = _pick(3) != 0;
        const bool reapply = _pick(2) == 0;
        const bool leave = _pick(2) == 0;
        static const UnwrittenChangesAnswer unwritten[] = {UnwrittenChangesAnswer::Write,
                                                           UnwrittenChangesAnswer::Discard,
                                                           UnwrittenChangesAnswer::Stay};
        m_next_unwritten_answer = unwritten[_pick(3)];
        const std::optional<std::size_t> folder =
            _pick(3) == 0 ? std::nullopt : std::optional<std::size_t>(_pick(2));
        const std::optional<std::size_t> backup =
            _pick(3) == 0 ? std::nullopt : std::optional<std::size_t>(_pick(2));
        RecordingView& view = *m_view;
        view.warning_answers = {warning};
        view.default_warning_answer = false;
        view.restore_answers = {restore};
        view.reapply_answers = {reapply};
        view.leave_answers = {leave};
        view.unwritten_changes_answers = {m_next_unwritten_answer};
        view.folder_choices = {folder};
        view.backup_choices = {backup};
        view.folders_to_search = {_pick(4) == 0 ? (m_root / "elsewhere").string() : ""};
        m_answers = std::string(" [warning ") + (warning ? "yes" : "no") + ", restore " +
                    (restore ? "yes" : "no") + ", closing " +
                    std::to_string(static_cast<int>(m_next_unwritten_answer)) + "]";
    }

    // ------------------------------------------------------------------------------------------
    // What the player was told, and so what may be written

    // The folder a table on screen was read from, told by its slots.
    std::optional<Path> _folder_of_shown_table() const {
        if (m_view->tables().empty() || m_view->tables().back().empty()) {
            return std::nullopt;
        }
        for (const SlotEntry& row : m_view->tables().back()) {
            if (row.name == "slot_02") {
                return a();
            }
            if (row.name == "slot_05") {
                return b();
            }
        }
        return broken_folder();
    }

    // At a write warning or a restore question: the file it names may from now on hold what the
    // answer lets the program write.
    void _note_question_targets() {
        const RecordingView& view = *m_view;
        if (view.warning_changes.size() > m_warnings_seen) {
            m_warnings_seen = view.warning_changes.size();
            _allow_the_write(view.warning_changes.back());
        }
        const std::vector<std::string>& said = view.transcript();
        for (; m_transcript_seen < said.size(); ++m_transcript_seen) {
            const std::string& line = said[m_transcript_seen];
            const std::string question = "confirm restore: Restore ";
            if (line.rfind(question, 0) == 0) {
                const std::string slot =
                    line.substr(question.size(), line.find(' ', question.size()) - question.size());
                _allow_the_restore(slot);
            }
        }
    }

    // The warning names the slot (of the folder whose table is on screen) or the file; what the
    // open save holds now is what a yes writes.
    void _allow_the_write(const std::string& warning) {
        const SaveData* open = m_app->open_save().save_data();
        if (open == nullptr) {
            return;
        }
        const std::string heading = "These values will change in ";
        if (warning.rfind(heading, 0) != 0) {
            return;
        }
        const std::string where =
            warning.substr(heading.size(), warning.find(":\n") - heading.size());
        Path target = where;
        if (target.filename() == where) {
            // A slot's name: it is a slot of the folder of the rows on screen when it was opened.
            if (!m_opened_from) {
                return;
            }
            target = *m_opened_from / where / SAVE_FILE_NAME;
        }
        m_allowed[target].insert(open->get_bytearray());
    }

    // A restore of the slot named, in the folder whose rows are on screen: any of its backups.
    void _allow_the_restore(const std::string& slot) {
        const std::optional<Path> folder = _folder_of_shown_table();
        if (!folder) {
            return;
        }
        const Path slot_folder = *folder / slot;
        for (const auto& entry : std::filesystem::directory_iterator(slot_folder)) {
            const std::string name = entry.path().filename().string();
            if (name.ends_with(".orig") || name.ends_with(".mod")) {
                m_allowed[slot_folder / SAVE_FILE_NAME].insert(read_bytes(entry.path()));
            }
        }
    }

    // ------------------------------------------------------------------------------------------
    // The rules

    // The open save with unwritten changes before a step, kept alive by its listener so that a
    // new save cannot take its place unseen.
    struct Held {
        std::shared_ptr<SaveDataListener> listener;
    };
    Held _held() const {
        const auto& open = m_app->state().open();
        if (!open || !open->has_unwritten_changes()) {
            return {};
        }
        return {open->loaded.listener};
    }

    bool _idle() const {
        return m_scheduler.bodies_waiting().empty() && m_scheduler.posts_waiting().empty() &&
               m_view->posted_waiting() == 0;
    }

    std::optional<std::string> _check_after_step(const Held& held) {
        _note_question_targets();
        if (auto broken = _note_opened()) {
            return broken;
        }
        const WindowState& state = m_app->state();
        // Opening, Backups... and a restore use the folder of the rows on screen.
        if (state.table() && _folder_of_shown_table() &&
            state.table()->folder != *_folder_of_shown_table()) {
            return "the rows on screen are of " + _folder_of_shown_table()->generic_string() +
                   ", but a row would open in " + state.table()->folder.generic_string();
        }
        if (held.listener && !m_may_leave_changes &&
            (!state.open() || state.open()->loaded.listener != held.listener)) {
            return "an open save with unwritten changes was left by a step that may not";
        }
        if (state.table() && m_last_table_folder != state.table()->folder) {
            m_last_table_folder = state.table()->folder;
            m_expected_remembered = state.table()->folder;
        }
        return _check_disk();
    }

    // Each save on disk is the game's, or one the program wrote with changes shown to the player.
    std::optional<std::string> _check_disk() {
        for (const auto& [save, allowed] : m_allowed) {
            if (!std::filesystem::exists(save)) {
                return save.generic_string() + " is gone";
            }
            if (allowed.count(read_bytes(save)) == 0) {
                return save.generic_string() + " holds what neither the game nor a write the " +
                       "player was shown wrote";
            }
        }
        return std::nullopt;
    }

    std::optional<std::string> _check_when_idle() {
        const WindowState& state = m_app->state();
        const std::string mode = m_view->mode();
        if (mode == "slot table") {
            if (!state.table() || state.shown_folder() != state.table()->folder) {
                return "the slot table is shown, but the directory area names another folder";
            }
        }
        if (mode == "item restore" && !state.open()) {
            return "the restores' panel is shown with no save open";
        }
        const Bytes kept = read_bytes(PERSIST_PATH_FILENAME);
        const std::string remembered(kept.begin(), kept.end());
        if (remembered != m_expected_remembered.string() &&
            !(m_disk.remembered_file_unwritable &&
              _said("could not be remembered for the next start"))) {
            return "the remembered folder is " + remembered + ", not " +
                   m_expected_remembered.generic_string() + ", whose table was shown last";
        }
        return std::nullopt;
    }

    // Where the save open now came from, as the message panel said; a slot opens from the folder
    // of the rows that were on screen when it was asked for.
    std::optional<std::string> _note_opened() {
        const std::vector<std::string>& said = m_view->transcript();
        const std::string opened = "message: \nOpened save data from: ";
        const std::string in = " in directory: ";
        for (; m_opened_seen < said.size(); ++m_opened_seen) {
            const std::string& line = said[m_opened_seen];
            if (line.rfind(opened, 0) == 0 && line.find(in) != std::string::npos) {
                const Path folder = Path(line.substr(line.find(in) + in.size())).parent_path();
                const bool slot = folder == a() || folder == b() || folder == broken_folder();
                if (slot && folder != m_open_asked_in) {
                    return "a slot of " + folder.generic_string() +
                           " was opened, but the rows on screen when it was asked for were of " +
                           m_open_asked_in.value_or("no folder").generic_string();
                }
                m_opened_from = folder;
            }
        }
        return std::nullopt;
    }

    bool _said(const std::string& part) const {
        for (const std::string& message : m_view->messages()) {
            if (message.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    std::uint32_t m_seed;
    std::mt19937 m_random;
    Explored& m_explored;
    SimulatedDisk m_disk;
    TestScheduler m_scheduler; // outlives the controller
    RecordingView* m_view = nullptr;
    std::unique_ptr<Main> m_app;
    Path m_root;
    std::vector<std::string> m_steps;
    std::string m_answers;
    UnwrittenChangesAnswer m_next_unwritten_answer = UnwrittenChangesAnswer::Stay;
    bool m_may_leave_changes = false;
    bool m_window_closing = false;
    int m_asking_depth = 0;
    unsigned m_game_saves = 0;
    std::map<Path, std::set<Bytes>> m_allowed;
    std::size_t m_warnings_seen = 0;
    std::size_t m_transcript_seen = 0;
    std::size_t m_opened_seen = 0;
    std::optional<Path> m_opened_from;
    std::optional<Path> m_open_asked_in; // the folder of the rows on screen at the last open
    std::optional<Path> m_last_table_folder;
    Path m_expected_remembered;
};

std::vector<std::uint32_t> seeds_to_run() {
    if (const char* one = std::getenv("BRALLOWICK_SIMULATION_SEED")) {
        return {static_cast<std::uint32_t>(std::strtoul(one, nullptr, 10))};
    }
    unsigned count = QUICK_SEEDS;
    if (const char* more = std::getenv("BRALLOWICK_SIMULATION_SEEDS")) {
        count = static_cast<unsigned>(std::strtoul(more, nullptr, 10));
    }
    std::vector<std::uint32_t> seeds;
    for (unsigned seed = 1; seed <= count; ++seed) {
        seeds.push_back(seed);
    }
    return seeds;
}

TEST(SimulationTest, EveryRuleHoldsWhateverThePlayerTheJobsAndTheDiskDo) {
    const TempDir scratch;
    const FakeHome home{scratch.path() / "home"};
    unsigned runs = 0;
    Explored explored;
    for (const std::uint32_t seed : seeds_to_run()) {
        const std::optional<std::string> broken = Simulation(seed, explored).run();
        ++runs;
        if (broken) {
            ADD_FAILURE() << *broken;
            break;
        }
    }
    std::cout << "simulation: " << runs << " runs, " << explored.steps
              << " steps: " << explored.opened << " saves opened, " << explored.written
              << " written, " << explored.restored << " restored, " << explored.game_saved_meanwhile
              << " saved by the game after they were opened, " << explored.dropped
              << " results or answers that came after the window had moved on" << std::endl;
    EXPECT_GT(explored.written, 0u);
    EXPECT_GT(explored.restored, 0u);
    EXPECT_GT(explored.dropped, 0u);
}

} // namespace
} // namespace controller_test
