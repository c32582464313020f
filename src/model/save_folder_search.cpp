#include "model/save_folder_search.h"

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <iterator>
#include <memory>
#include <mutex>
#include <set>
#include <utility>

#include "model/file_system.h"
#include "model/file_system_error.h"
#include "model/path_text.h"
#include "model/save_slot_layout.h"
#include "shared/detached_thread.h"

namespace {

using Path = SaveFolderSearch::Path;

// Large trees of the usual places that never hold an emulator's own data: walking them would
// spend the whole budget.
const char* const SKIPPED_FOLDERS[] = {"Trash", "Steam", "flatpak", "containers"};

bool equals_ignoring_case(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

bool is_skipped(const std::string& name) {
    return std::any_of(std::begin(SKIPPED_FOLDERS), std::end(SKIPPED_FOLDERS),
                       [&name](const char* skipped) { return name == skipped; });
}

} // namespace

namespace {

using Found = SaveFolderSearch::Found;
using Limits = SaveFolderSearch::Limits;
using Stop = SaveFolderSearch::Stop;
using Clock = SaveFolderSearch::Clock;

// True when path lies inside base or is base itself, compared name by name.
bool is_within(const Path& path, const Path& base) {
    const Path p = path.lexically_normal();
    const Path b = base.lexically_normal();
    auto pi = p.begin();
    for (auto bi = b.begin(); bi != b.end(); ++bi, ++pi) {
        if (bi->empty() && std::next(bi) == b.end()) {
            break; // a trailing separator
        }
        if (pi == p.end() || *pi != *bi) {
            return false;
        }
    }
    return true;
}

// A link leads where saves can lie, and not back up the tree it sits in.
bool may_follow(const Path& target, const Path& real_parent, const std::vector<Path>& within) {
    if (target.empty() || target.lexically_normal() == target.root_path() ||
        is_within(real_parent, target)) {
        return false;
    }
    return std::any_of(within.begin(), within.end(), [&target](const Path& place) {
        // A home set to the root would let every link through.
        return place.lexically_normal() != place.root_path() && is_within(target, place);
    });
}

// A folder waiting to be walked: the path as reached (through links) and as it really lies,
// and the device of the file system that holds it.
struct Pending {
    Path directory;
    Path real;
    int depth = 0;
    std::uint64_t device = 0;
    // Entries passed over: their call hung when the folder was walked before.
    std::vector<std::string> skip;
    bool resumed = false;
};

// Everything a walk shares between the searching thread and its walkers. A walker left behind
// in a hung call holds it too, so it outlives the search.
struct WalkState {
    std::mutex mutex;
    std::condition_variable_any changed;

    std::deque<Pending> queue;
    std::set<std::pair<std::uint64_t, std::uint64_t>> visited;
    std::vector<Found> found;
    std::vector<Path> given_up;
    std::vector<Path> not_entered;
    std::size_t entries_visited = 0;
    Stop stop = Stop::Complete;
    bool finished = false;

    // Only the walker of this number may change the state; a walker left behind has an older one.
    unsigned walker = 0;
    std::optional<Pending> current;
    std::optional<Path> call_path;
    Clock::time_point call_started;

    void finish(Stop how) {
        if (!finished) {
            stop = how;
            finished = true;
        }
        changed.notify_all();
    }
};

// Thrown inside a walker that must end: its number is no longer the one, or the walk is over.
struct WalkerEnds {};
// Thrown when a call took too long; its path has been given up.
struct CallTooSlow {};

class Walker {
public:
    Walker(std::shared_ptr<WalkState> state, FileSystem& file_system, Limits limits,
           std::stop_token stop, unsigned number, Clock::time_point deadline)
        : m_state(std::move(state)), m_file_system(file_system), m_limits(std::move(limits)),
          m_stop(std::move(stop)), m_number(number), m_deadline(deadline) {}

    void run() {
        try {
            while (std::optional<Pending> next = take_next()) {
                try {
                    visit(*next);
                } catch (const CallTooSlow&) {
                    // the folder was given up
                }
            }
        } catch (const WalkerEnds&) {
        }
    }

private:
    void check_still_the_walker() const {
        if (m_state->walker != m_number || m_state->finished) {
            throw WalkerEnds{};
        }
    }

    std::optional<Pending> take_next() {
        std::lock_guard lock(m_state->mutex);
        check_still_the_walker();
        if (m_state->queue.empty()) {
            m_state->current.reset();
            m_state->finish(Stop::Complete);
            return std::nullopt;
        }
        m_state->current = std::move(m_state->queue.front());
        m_state->queue.pop_front();
        return m_state->current;
    }

    // Every file-system call goes through here: the clock is asked before and after it.
    template <typename Call> auto call(const Path& path, Call&& action) -> decltype(action()) {
        Clock::time_point started;
        {
            std::lock_guard lock(m_state->mutex);
            check_still_the_walker();
            if (m_stop.stop_requested()) {
                m_state->finish(Stop::Cancelled);
                throw WalkerEnds{};
            }
            started = m_limits.now();
            if (started >= m_deadline) {
                m_state->finish(Stop::TimeLimitReached);
                throw WalkerEnds{};
            }
            m_state->call_path = path;
            m_state->call_started = started;
        }
        try {
            auto value = action();
            end_call(path, started);
            return value;
        } catch (const FileSystemError&) {
            end_call(path, started);
            throw;
        }
    }

    void end_call(const Path& path, Clock::time_point started) {
        const Clock::time_point ended = m_limits.now();
        std::lock_guard lock(m_state->mutex);
        check_still_the_walker();
        m_state->call_path.reset();
        if (ended >= m_deadline) {
            m_state->finish(Stop::TimeLimitReached);
            throw WalkerEnds{};
        }
        if (ended - started > m_limits.max_call_time) {
            m_state->given_up.push_back(path);
            throw CallTooSlow{};
        }
    }

    // A folder holding slot folders is a save folder when it is named by the title id, or when
    // one of its slots holds a save (some emulators name the folder by a number instead) or may
    // hold one: a slot that cannot be examined is counted, and hides neither the other slots nor
    // the folder, whose slot table shows that slot's row with the reason.
    std::optional<Found> examine_save_folder(const Path& directory,
                                             const std::vector<std::string>& names) {
        Found found{directory, 0.0, 0, 0};
        bool holds_a_save = false;
        for (const std::string& name : names) {
            if (!SaveSlotLayout::is_slot_folder_name(name)) {
                continue;
            }
            const Path slot = directory / path_of_text(name);
            bool unreadable = false;
            try {
                if (!call(slot, [&] { return m_file_system.is_directory(slot); })) {
                    continue;
                }
                const Path save = SaveSlotLayout::save_file_in_slot(directory, name);
                if (call(save, [&] { return m_file_system.is_regular_file(save); })) {
                    const FileSystem::FileTime saved =
                        call(save, [&] { return m_file_system.modification_time(save); });
                    holds_a_save = true;
                    found.newest_save_time = std::max(found.newest_save_time, saved.as_seconds());
                }
            } catch (const FileSystemError&) {
                unreadable = true;
            }
            ++found.slot_count;
            found.unreadable_slots += unreadable ? 1 : 0;
        }
        const bool named_by_title_id =
            equals_ignoring_case(directory.filename().string(), SaveFolderSearch::TITLE_ID);
        if (found.slot_count == 0 ||
            !(named_by_title_id || holds_a_save || found.unreadable_slots > 0)) {
            return std::nullopt;
        }
        return found;
    }

    // A walker that takes over this folder after a hung call starts from what was found here.
    void remember_where_current_lies(const Pending& current) {
        std::lock_guard lock(m_state->mutex);
        check_still_the_walker();
        m_state->current = current;
    }

    // False when the folder was seen before, by another way.
    bool first_visit(const FileSystem::FileStatus& status) {
        std::lock_guard lock(m_state->mutex);
        check_still_the_walker();
        return m_state->visited.insert({status.device, status.inode}).second;
    }

    void visit(Pending& current) {
        std::vector<std::string> names;
        try {
            const Path& directory = current.directory;
            if (!call(directory, [&] { return m_file_system.is_directory(directory); })) {
                return;
            }
            if (current.depth == 0 && !current.resumed) {
                current.real =
                    call(directory, [&] { return m_file_system.resolve_links(directory); });
                const FileSystem::FileStatus status =
                    call(directory, [&] { return m_file_system.status(directory); });
                current.device = status.device;
                if (!first_visit(status)) {
                    return;
                }
                remember_where_current_lies(current);
            }
            names = call(directory, [&] { return m_file_system.list_directory(directory); });
            names.erase(std::remove_if(names.begin(), names.end(),
                                       [&current](const std::string& name) {
                                           return std::find(current.skip.begin(),
                                                            current.skip.end(),
                                                            name) != current.skip.end();
                                       }),
                        names.end());
            if (std::any_of(names.begin(), names.end(), SaveSlotLayout::is_slot_folder_name)) {
                if (auto found = examine_save_folder(directory, names)) {
                    std::lock_guard lock(m_state->mutex);
                    check_still_the_walker();
                    m_state->entries_visited += names.size();
                    m_state->found.push_back(std::move(*found));
                    return; // its slots hold nothing more to find
                }
            }
        } catch (const FileSystemError&) {
            return; // a folder of someone else's, or gone meanwhile
        }
        for (const std::string& name : names) {
            {
                std::lock_guard lock(m_state->mutex);
                check_still_the_walker();
                if (m_state->entries_visited >= m_limits.max_entries) {
                    m_state->finish(Stop::EntryLimitReached);
                    throw WalkerEnds{};
                }
                ++m_state->entries_visited;
            }
            if (current.depth + 1 > m_limits.max_depth || is_skipped(name)) {
                continue;
            }
            try {
                visit_entry(current, name);
            } catch (const FileSystemError&) {
                // passed over like a folder that cannot be listed
            } catch (const CallTooSlow&) {
                // only this entry is given up
            }
        }
    }

    void visit_entry(const Pending& current, const std::string& name) {
        const Path child = current.directory / path_of_text(name);
        if (!call(child, [&] { return m_file_system.is_directory(child); })) {
            return;
        }
        Path real = current.real / path_of_text(name);
        const Path target = call(child, [&] { return m_file_system.resolve_links(child); });
        if (target != child) {
            if (!may_follow(target, current.real, m_limits.link_targets_within)) {
                return;
            }
            real = target;
        }
        const FileSystem::FileStatus status =
            call(child, [&] { return m_file_system.status(child); });
        if (status.device != current.device && !may_enter_mount(child, real)) {
            return;
        }
        std::lock_guard lock(m_state->mutex);
        check_still_the_walker();
        if (m_state->visited.insert({status.device, status.inode}).second) {
            m_state->queue.push_back({child, real, current.depth + 1, status.device, {}, false});
        }
    }

    // Another file system is mounted at the folder. A network share or a user-space file system
    // may answer slowly or not at all, so one is entered only in removable media, where a card
    // or a second drive often needs such a driver, or when the user chose the places searched.
    bool may_enter_mount(const Path& child, const Path& real) {
        if (m_limits.enter_every_mount ||
            std::any_of(m_limits.any_mount_within.begin(), m_limits.any_mount_within.end(),
                        [&real](const Path& media) { return is_within(real, media); })) {
            return true;
        }
        if (call(child, [&] { return m_file_system.mount_kind(child); }) ==
            FileSystem::Mount::local) {
            return true;
        }
        std::lock_guard lock(m_state->mutex);
        check_still_the_walker();
        m_state->not_entered.push_back(child);
        return false;
    }

    std::shared_ptr<WalkState> m_state;
    FileSystem& m_file_system;
    Limits m_limits;
    std::stop_token m_stop;
    unsigned m_number;
    Clock::time_point m_deadline;
};

void start_walker(const std::shared_ptr<WalkState>& state, FileSystem& file_system,
                  const Limits& limits, const std::stop_token& stop, unsigned number,
                  Clock::time_point deadline) {
    // Detached: one that hangs in a call is left behind, holding only its share of the state.
    start_detached_thread([walker = Walker(state, file_system, limits, stop, number,
                                           deadline)]() mutable { walker.run(); });
}

// The walker in a call longer than the limit is left there; its folder goes on in a new walker
// without the entry that hung, or is given up when the folder itself hung.
void replace_hung_walker(WalkState& state) {
    const Path hung = *state.call_path;
    state.given_up.push_back(hung);
    if (state.current && hung.parent_path() == state.current->directory &&
        hung != state.current->directory) {
        Pending again = *state.current;
        again.skip.push_back(text_of_path(hung.filename()));
        again.resumed = true;
        state.queue.push_front(std::move(again));
    }
    state.call_path.reset();
    state.current.reset();
    ++state.walker;
}

} // namespace

SaveFolderSearch::Result SaveFolderSearch::search(FileSystem& file_system,
                                                  const std::vector<Path>& places,
                                                  const Limits& given_limits, std::stop_token stop,
                                                  const ProgressListener& progress) {
    Limits limits = given_limits;
    if (limits.link_targets_within.empty()) {
        limits.link_targets_within = default_link_targets();
    }
    if (limits.any_mount_within.empty()) {
        limits.any_mount_within = removable_media();
    }
    const Clock::time_point deadline = limits.now() + limits.max_time;
    auto state = std::make_shared<WalkState>();
    for (const Path& place : places) {
        state->queue.push_back({place, place, 0, 0, {}, false});
    }
    state->walker = 1;
    start_walker(state, file_system, limits, stop, state->walker, deadline);

    std::unique_lock lock(state->mutex);
    while (!state->finished) {
        state->changed.wait_for(lock, stop, limits.watch_interval,
                                [&state] { return state->finished; });
        if (state->finished) {
            break;
        }
        if (stop.stop_requested()) {
            state->finish(Stop::Cancelled);
            break;
        }
        if (state->call_path) {
            const Clock::time_point now = limits.now();
            if (now >= deadline) {
                state->finish(Stop::TimeLimitReached);
                break;
            }
            if (now - state->call_started > limits.max_call_time) {
                replace_hung_walker(*state);
                start_walker(state, file_system, limits, stop, state->walker, deadline);
            }
        }
        if (progress && state->current) {
            const Progress where{state->current->directory, state->entries_visited};
            lock.unlock();
            progress(where);
            lock.lock();
        }
    }

    Result result;
    result.found = state->found;
    result.stop = state->stop;
    result.entries_visited = state->entries_visited;
    result.given_up = state->given_up;
    result.not_entered = state->not_entered;
    lock.unlock();

    std::sort(result.found.begin(), result.found.end(), [](const Found& a, const Found& b) {
        if (a.newest_save_time != b.newest_save_time) {
            return a.newest_save_time > b.newest_save_time;
        }
        return a.directory < b.directory;
    });
    // One folder reached by two ways (a place inside another) is listed once.
    result.found.erase(
        std::unique(result.found.begin(), result.found.end(),
                    [](const Found& a, const Found& b) { return a.directory == b.directory; }),
        result.found.end());
    return result;
}

SaveFolderSearch::Result SaveFolderSearch::search(const std::vector<Path>& places,
                                                  const Limits& limits) {
    return search(FileSystem::current(), places, limits);
}
