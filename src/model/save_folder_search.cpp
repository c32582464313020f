#include "model/save_folder_search.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <deque>

#include "model/file_system.h"
#include "model/file_system_error.h"
#include "model/path_text.h"

namespace {

using Path = SaveFolderSearch::Path;

// Large trees of the usual places that never hold an emulator's own data: walking them would
// spend the whole budget.
const char* const SKIPPED_FOLDERS[] = {"Trash", "Steam", "flatpak", "containers"};

const std::string SAVE_FILE = "progress.sav";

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

// A folder holding slot folders is a save folder when it is named by the title id, or when one
// of its slots holds a save (some emulators name the folder by a number instead).
std::optional<SaveFolderSearch::Found> examine_save_folder(FileSystem& file_system,
                                                           const Path& directory,
                                                           const std::vector<std::string>& names) {
    SaveFolderSearch::Found found{directory, 0.0, 0};
    bool holds_a_save = false;
    for (const std::string& name : names) {
        if (!SaveFolderSearch::is_slot_folder_name(name) ||
            !file_system.is_directory(directory / path_of_text(name))) {
            continue;
        }
        ++found.slot_count;
        const Path save = directory / path_of_text(name) / SAVE_FILE;
        if (file_system.is_regular_file(save)) {
            holds_a_save = true;
            found.newest_save_time =
                std::max(found.newest_save_time, file_system.modification_time(save).as_seconds());
        }
    }
    const bool named_by_title_id =
        equals_ignoring_case(directory.filename().string(), SaveFolderSearch::TITLE_ID);
    if (found.slot_count == 0 || !(named_by_title_id || holds_a_save)) {
        return std::nullopt;
    }
    return found;
}

} // namespace

bool SaveFolderSearch::is_slot_folder_name(const std::string& name) {
    const std::string prefix = "slot_";
    return name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
           std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

SaveFolderSearch::Result SaveFolderSearch::search(const std::vector<Path>& places,
                                                  const Limits& limits) {
    FileSystem& file_system = FileSystem::current();
    const Clock::time_point deadline = limits.now() + limits.max_time;
    Result result;
    struct Pending {
        Path directory;
        int depth;
    };
    std::deque<Pending> queue;
    for (const Path& place : places) {
        queue.push_back({place, 0});
    }

    while (!queue.empty() && result.stop == Stop::Complete) {
        const Pending current = std::move(queue.front());
        queue.pop_front();
        if (limits.now() >= deadline) {
            result.stop = Stop::TimeLimitReached;
            break;
        }
        std::vector<std::string> names;
        try {
            if (!file_system.is_directory(current.directory)) {
                continue;
            }
            names = file_system.list_directory(current.directory);
            if (std::any_of(names.begin(), names.end(), is_slot_folder_name)) {
                if (auto found = examine_save_folder(file_system, current.directory, names)) {
                    result.entries_visited += names.size();
                    result.found.push_back(std::move(*found));
                    continue; // its slots hold nothing more to find
                }
            }
        } catch (const FileSystemError&) {
            continue; // a folder of someone else's, or gone meanwhile
        }
        for (const std::string& name : names) {
            if (result.entries_visited >= limits.max_entries) {
                result.stop = Stop::EntryLimitReached;
                break;
            }
            ++result.entries_visited;
            // A folder of many files must not outrun the clock either.
            if (result.entries_visited % 256 == 0 && limits.now() >= deadline) {
                result.stop = Stop::TimeLimitReached;
                break;
            }
            const Path child = current.directory / path_of_text(name);
            if (current.depth + 1 > limits.max_depth || is_skipped(name)) {
                continue;
            }
            try {
                if (file_system.is_directory(child)) {
                    queue.push_back({child, current.depth + 1});
                }
            } catch (const FileSystemError&) {
                // passed over like a folder that cannot be listed
            }
        }
    }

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

SaveFolderSearch::Result SaveFolderSearch::search(const std::vector<Path>& places) {
    return search(places, Limits{});
}

std::vector<Path> SaveFolderSearch::usual_places(Platform platform,
                                                 const Environment& environment) {
    const auto variable = [&environment](const std::string& name) -> std::optional<Path> {
        std::optional<std::string> value = environment(name);
        if (!value || value->empty()) {
            return std::nullopt;
        }
        return path_of_text(*value);
    };
    std::vector<Path> places;
    if (platform == Platform::Windows) {
        for (const char* name : {"APPDATA", "LOCALAPPDATA"}) {
            if (auto place = variable(name)) {
                places.push_back(*place);
            }
        }
        return places;
    }
    const std::optional<Path> home = variable("HOME");
    const std::optional<Path> data_home = variable("XDG_DATA_HOME");
    const std::optional<Path> config_home = variable("XDG_CONFIG_HOME");
    if (data_home) {
        places.push_back(*data_home);
    }
    if (home) {
        places.push_back(*home / ".local" / "share");
    }
    if (config_home) {
        places.push_back(*config_home);
    }
    if (home) {
        places.push_back(*home / ".config");
        places.push_back(*home / ".var" / "app");
    }
    // A variable naming the default place gives it only once.
    std::vector<Path> unique;
    for (Path& place : places) {
        if (std::find(unique.begin(), unique.end(), place) == unique.end()) {
            unique.push_back(std::move(place));
        }
    }
    return unique;
}

std::vector<Path> SaveFolderSearch::usual_places() {
#ifdef _WIN32
    constexpr Platform platform = Platform::Windows;
#else
    constexpr Platform platform = Platform::Linux;
#endif
    return usual_places(platform, [](const std::string& name) -> std::optional<std::string> {
#ifdef _WIN32
        // The wide form: the narrow one gives the folder in the code page, not as path text.
        const wchar_t* value = _wgetenv(std::filesystem::path(name).c_str());
        if (value == nullptr) {
            return std::nullopt;
        }
        return text_of_path(std::filesystem::path(value));
#else
        const char* value = std::getenv(name.c_str());
        if (value == nullptr) {
            return std::nullopt;
        }
        return std::string(value);
#endif
    });
}
