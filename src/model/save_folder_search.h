#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Looks for the game's save folders: folders holding slot_NN folders, named by the game's title
// id or with a progress.sav in a slot. Nothing but the title id and the slot layout is assumed,
// so every emulator that keeps this layout is found; a place may itself be a save folder. The walk
// is breadth first over all places together, bounded in depth, in entries visited and in time, and
// reads the file system only through FileSystem::current(). Folders that cannot be listed are
// passed over: a search never fails.
class SaveFolderSearch {
public:
    using Path = std::filesystem::path;
    using Clock = std::chrono::steady_clock;

    static constexpr const char* TITLE_ID = "0100F2C0115B6000";

    struct Limits {
        // Folders deeper than this below a place are not entered; the save folder of a sandboxed
        // install lies nine levels down.
        int max_depth = 12;
        std::size_t max_entries = 50'000;
        std::chrono::milliseconds max_time{800};
        // Read at the start and as the walk goes on; tests give a clock of their own.
        std::function<Clock::time_point()> now = [] { return Clock::now(); };
    };

    // One save folder: the parent of its slot folders.
    struct Found {
        Path directory;
        double newest_save_time = 0.0; // of the newest progress.sav in its slots; 0 if none
        std::size_t slot_count = 0;

        bool operator==(const Found&) const = default;
    };

    enum class Stop {
        Complete, // every folder within the depth was looked at
        EntryLimitReached,
        TimeLimitReached
    };

    struct Result {
        std::vector<Found> found; // newest save first
        Stop stop = Stop::Complete;
        std::size_t entries_visited = 0;
    };

    // Searches the places that exist; a missing place is skipped.
    static Result search(const std::vector<Path>& places, const Limits& limits);
    static Result search(const std::vector<Path>& places);

    // Where the emulators keep their data for the current user. The lookup reads an environment
    // variable; an empty value counts as unset.
    enum class Platform { Linux, Windows };
    using Environment = std::function<std::optional<std::string>(const std::string& name)>;
    static std::vector<Path> usual_places(Platform platform, const Environment& environment);
    // The same for the running system and its environment.
    static std::vector<Path> usual_places();
    // True for "slot_" followed by one or more digits.
    static bool is_slot_folder_name(const std::string& name);
};
