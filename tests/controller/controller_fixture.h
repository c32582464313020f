#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "controller/main.h"
#include "demo_saves/save_builder.h"
#include "model/remembered_file_place.h"
#include "model/save_folder_search.h"
#include "model/save_slot_layout.h"
#include "shared/game_specific_constants.h"
#include "shared/local_time.h"
#include "support/fake_home.h"
#include "support/file_bytes.h"
#include "support/platform.h"
#include "support/recording_view.h"
#include "support/settled_main.h"
#include "support/temp_dir.h"

namespace controller_test {

using Path = std::filesystem::path;
using Bytes = std::vector<std::uint8_t>;

// 2023-06-15 around noon UTC, and other fixed times well in the past, so that a file written
// by a test run is always newer.
constexpr double GAME_TIME = 1686830400.0;

inline void write_text(const Path& path, const std::string& text) {
    write_bytes(path, Bytes(text.begin(), text.end()));
}

inline void set_modification_time(const Path& path, double seconds) {
    const double whole = std::floor(seconds);
    set_file_modification_time(path, static_cast<std::int64_t>(whole),
                               static_cast<std::int64_t>((seconds - whole) * 1e9));
}

// The backup name the store gives for this time, made here independently from local time.
inline std::string backup_name(double seconds, const std::string& suffix) {
    return "progress." + format_local_time(seconds, "%Y%m%d.%H%M%S") + suffix;
}

// Names in a directory matching a suffix, sorted.
inline std::vector<std::string> names_ending_with(const Path& directory,
                                                  const std::string& suffix) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        const std::string name = entry.path().filename().string();
        if (name.size() >= suffix.size() &&
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
            names.push_back(name);
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The single name with the suffix in the directory; a failure when there is not exactly one.
inline std::string only_name(const Path& directory, const std::string& suffix) {
    const auto names = names_ending_with(directory, suffix);
    EXPECT_EQ(names.size(), 1u) << suffix;
    return names.empty() ? std::string() : names.front();
}

// A default save with some fields changed.
template <typename Change> SaveSpec spec_with(Change change) {
    SaveSpec spec;
    change(spec);
    return spec;
}

// Each test runs in a fresh working directory (where the remembered-path file lives) holding a
// save-slot directory "saves". The previous working directory comes back afterwards.
class ControllerTest : public ::testing::Test {
protected:
    ControllerTest() : previous_directory(std::filesystem::current_path()) {
        std::filesystem::current_path(work.path());
        root = std::filesystem::current_path();
        std::filesystem::create_directory(saves());
    }
    ~ControllerTest() override { std::filesystem::current_path(previous_directory); }

    // A start without a remembered directory searches once the window is up; start() waits for
    // that search unless settle_first_start_search was turned off, when its result is dealt with
    // once the test runs the view's posted work (run_search()).
    SettledMain& start(bool verbose = false) {
        main = std::make_unique<SettledMain>(&view, verbose);
        // The usual places, without the machine's own removable media.
        main->search().places = [] {
            std::vector<Path> places = SaveFolderSearch::usual_places();
            std::erase_if(places, [](const Path& place) {
                return place == "/mnt" || place.parent_path() == "/media" ||
                       place.parent_path() == "/run/media";
            });
            return places;
        };
        main->run();
        if (settle_first_start_search) {
            run_search();
        }
        return *main;
    }

    // Runs the work posted to the window's thread until no search is awaited.
    void run_search() {
        view->run_posted();
        ASSERT_TRUE(view->run_posted_until([this] { return !main->search().is_searching(); }))
            << "the search did not finish";
        view->run_posted();
    }

    // Starts with the save-slot directory remembered, confirms it, and forgets the start-up
    // calls, so a test sees only what follows.
    SettledMain& start_in_slot_table(bool verbose = false) {
        write_text(PERSIST_PATH_FILENAME, saves().string());
        start(verbose);
        main->on_confirm_and_continue_request();
        view->clear();
        return *main;
    }

    Path saves() const { return root / "saves"; }

    // A slot holding a save with the given fields, written by the game at the given time.
    Path make_slot(const std::string& name, const SaveSpec& spec = {}, double time = GAME_TIME) {
        const Path slot = saves() / name;
        std::filesystem::create_directories(slot);
        const Path save = slot / SAVE_FILE_NAME;
        SaveBuilder::write(save, spec);
        set_modification_time(save, time);
        return save;
    }

    std::string opened_message(const Path& save) const {
        return "message: \nOpened save data from: " + save.filename().string() +
               " in directory: " + save.parent_path().string();
    }

    static std::vector<std::string> summary(const std::string& hearts,
                                            const std::string& max_hearts,
                                            const std::string& arrows, const std::string& rupees) {
        return {"message: hearts: " + hearts, "message: max_hearts: " + max_hearts,
                "message: arrows: " + arrows, "message: rupees: " + rupees};
    }

    TempDir work;
    // A start without a remembered directory searches the usual places for saves: the test's
    // own empty home, never the machine's (Windows, and Wine, name the user's AppData whatever
    // the environment the test was started with says).
    FakeHome empty_home{work.path() / "empty-home"};
    Path previous_directory;
    Path root; // the working directory during the test, as the system spells it
    RecordingView* view = nullptr;
    bool settle_first_start_search = true;
    std::unique_ptr<SettledMain> main;
};

// What a first start says when nothing was remembered and its search of the (empty) usual places
// found nothing: it looks for them, then tells what to do next.
inline const std::vector<std::string> FIRST_START_LOOKS = {
    "message: Looking for the save slots..."};
inline const std::vector<std::string> FIRST_START_FOUND_NOTHING = {
    "message: \nNo save slots were found in the usual places.",
    "message: To find them, click \"Find save slots automatically\" and search a folder of your "
    "choice, or choose the folder with \"Select new directory\"; \"Info about selecting the "
    "directory\" tells where the emulator keeps them."};

// The file that keeps the remembered directory now: the start folder's where one is there, else
// the one in the settings folder of the test's home (model/remembered_file_place.h).
inline Path remembered_file() {
    return RememberedFilePlace::file_in_use();
}

// Joins transcript pieces into one expected sequence.
inline std::vector<std::string> seq(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

} // namespace controller_test
