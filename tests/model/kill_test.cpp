// A child process writes saves into a slot again and again, as the controller does (keep the
// game's file if this tool did not write it, write, prune), while the test kills it with SIGKILL
// at random moments. After every kill progress.sav must be a complete old or new save that opens
// with all nine fields, and the game's original must survive in progress.sav or a backup.
//
// BRALLOWICK_KILL_COUNT sets the number of kills (default 1000); BRALLOWICK_KILL_SEED repeats
// the random moments of an earlier run.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <random>
#include <regex>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "demo_saves/save_builder.h"
#include "model/save_data.h"
#include "model/save_file_store.h"
#include "support/temp_dir.h"

namespace {

using Path = std::filesystem::path;
using Bytes = std::vector<std::uint8_t>;

// 2023-06-15, well before any run of this test.
constexpr std::int64_t GAME_TIME = 1686830400;

class QuietListener : public SaveDataListener {
public:
    void on_save_data_message(const std::string&) override {}
    void on_byte_data_pattern_location_found(std::uint32_t, std::uint64_t) override {}
    void on_byte_data_pattern_value_found(std::uint32_t, std::uint32_t) override {}
};

std::size_t environment_count(const char* name, std::size_t fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') {
        return fallback;
    }
    return static_cast<std::size_t>(std::stoull(text));
}

Bytes read_bytes(const Path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Opening the save and writing changes into its slot with the store's own calls, as the
// program does.
void write_like_the_controller(const Path& save, const Bytes& contents) {
    const SaveFileContents opened = SaveFileStore::read_save_file(save);
    const SaveWrite written = SaveFileStore::write_save_file(contents, save, opened.fingerprint);
    SaveFileStore::delete_old_backups(save, written);
}

// The child: writes the two contents in turn until it is killed. Never returns.
// A failure is also written to error_file (outside the slot), for the test's own message.
[[noreturn]] void write_until_killed(const Path& save, const Bytes& first, const Bytes& second,
                                     const Path& error_file) {
    try {
        for (std::uint64_t round = 0;; ++round) {
            write_like_the_controller(save, round % 2 == 0 ? first : second);
        }
    } catch (const std::exception& error) {
        std::cerr << "writer failed: " << error.what() << std::endl;
        std::ofstream(error_file) << error.what();
    }
    _exit(3);
}

struct Tally {
    std::size_t kills = 0;
    std::size_t found_original = 0; // progress.sav still the game's file
    std::size_t found_first = 0;
    std::size_t found_second = 0;
    std::size_t hidden_left = 0; // temporary files left by kills, seen at the end
    std::size_t most_origs = 0;  // the most backups of each kind seen after a kill
    std::size_t most_mods = 0;
};

TEST(KillTest, EveryKillLeavesACompleteSaveAndTheOriginal) {
    const std::size_t kill_count = environment_count("BRALLOWICK_KILL_COUNT", 1000);
    const auto seed = static_cast<std::uint32_t>(
        environment_count("BRALLOWICK_KILL_SEED", std::random_device{}()));
    std::mt19937 random(seed);

    TempDir directory;
    TempDir outside;
    const Path error_file = outside.path() / "writer-error.txt";
    const Path save = directory.path() / "progress.sav";
    SaveBuilder::write(save);
    const timespec times[2] = {{0, UTIME_OMIT}, {GAME_TIME, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, save.c_str(), times, 0), 0);
    const Bytes original = read_bytes(save);
    SaveSpec first_spec;
    first_spec.arrows = 500;
    SaveSpec second_spec;
    second_spec.arrows = 600;
    second_spec.swords = {255, 255, 300};
    const Bytes first = SaveBuilder::build(first_spec);
    const Bytes second = SaveBuilder::build(second_spec);

    // Kills land anywhere within about three writes: time a few writes in a scratch slot. This
    // runs in a child too, so that the test process itself never touches the store: each writer
    // then starts as fresh as a new run of the program (its own random temporary names).
    std::chrono::nanoseconds one_write{};
    {
        TempDir scratch;
        const Path scratch_save = scratch.path() / "progress.sav";
        SaveBuilder::write(scratch_save);
        constexpr int rounds = 8;
        const auto begin = std::chrono::steady_clock::now();
        const pid_t timer = fork();
        ASSERT_GE(timer, 0);
        if (timer == 0) {
            try {
                for (int round = 0; round < rounds; ++round) {
                    write_like_the_controller(scratch_save, round % 2 == 0 ? first : second);
                }
            } catch (const std::exception&) {
                _exit(3);
            }
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(timer, &status, 0), timer);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        one_write = (std::chrono::steady_clock::now() - begin) / rounds;
    }
    const auto longest_wait_us = std::max<std::int64_t>(
        50, std::chrono::duration_cast<std::chrono::microseconds>(one_write).count() * 3);
    std::uniform_int_distribution<std::int64_t> wait_us(0, longest_wait_us);

    const std::regex orig_pattern(SaveFileStore::ORIG_PATTERN);
    const std::regex mod_pattern(SaveFileStore::MOD_PATTERN);
    Tally tally;
    for (std::size_t attempt = 0; attempt < kill_count; ++attempt) {
        SCOPED_TRACE("kill " + std::to_string(attempt) + " of seed " + std::to_string(seed));
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            write_until_killed(save, first, second, error_file);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(wait_us(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer stopped on its own with status " << status << ": "
            << std::string(std::istreambuf_iterator<char>(std::ifstream(error_file).rdbuf()), {});
        ++tally.kills;

        // progress.sav: complete, one of the three contents, and a save of the game.
        const Bytes on_disk = read_bytes(save);
        ASSERT_TRUE(on_disk == original || on_disk == first || on_disk == second)
            << "progress.sav is torn or missing (" << on_disk.size() << " bytes)";
        tally.found_original += on_disk == original;
        tally.found_first += on_disk == first;
        tally.found_second += on_disk == second;
        QuietListener listener;
        ASSERT_TRUE(SaveData(on_disk, listener).are_all_addresses_set());

        // The game's bytes: still in progress.sav, or in a backup under its .orig name.
        bool original_survives = on_disk == original;
        std::size_t origs = 0;
        std::size_t mods = 0;
        for (const auto& entry : std::filesystem::directory_iterator(directory.path())) {
            const std::string name = entry.path().filename().string();
            if (std::regex_match(name, orig_pattern)) {
                ++origs;
                original_survives = original_survives || read_bytes(entry.path()) == original;
            } else if (std::regex_match(name, mod_pattern)) {
                ++mods;
                // A copy that exists under its final name is complete.
                const Bytes copy = read_bytes(entry.path());
                ASSERT_TRUE(copy == first || copy == second) << name << " is torn";
            } else if (name != "progress.sav") {
                // Only a kill's temporary files remain: hidden, and never a backup's name.
                ASSERT_EQ(name.front(), '.') << name;
            }
        }
        std::string listing;
        for (const auto& entry : std::filesystem::directory_iterator(directory.path())) {
            const Bytes b = read_bytes(entry.path());
            listing += entry.path().filename().string() + "=" +
                       (b == original ? "O"
                        : b == first  ? "1"
                        : b == second ? "2"
                                      : "?") +
                       " ";
        }
        ASSERT_TRUE(original_survives) << "the game's original is lost: " << listing;
        // Kills between a write and its pruning leave extra backups until a write completes.
        tally.most_origs = std::max(tally.most_origs, origs);
        tally.most_mods = std::max(tally.most_mods, mods);
    }

    // What the kills left: temporary files of the save, of copies and of kept originals.
    std::map<std::string, std::size_t> hidden_by_kind;
    for (const auto& entry : std::filesystem::directory_iterator(directory.path())) {
        const std::string name = entry.path().filename().string();
        if (name.front() == '.') {
            ++tally.hidden_left;
            const std::size_t tail = name.rfind(".tmp-");
            const std::size_t kind = name.rfind('.', tail == std::string::npos ? 0 : tail - 1);
            ++hidden_by_kind[tail == std::string::npos || kind == std::string::npos
                                 ? name
                                 : name.substr(kind, tail - kind)];
        }
    }
    std::cout << "kill test: " << tally.kills << " kills survived (seed " << seed
              << "); progress.sav was the game's file " << tally.found_original
              << " times, the first content " << tally.found_first << ", the second "
              << tally.found_second << "; " << tally.hidden_left
              << " hidden temporary files left by kills; at most " << tally.most_origs
              << " .orig and " << tally.most_mods << " .mod backups after a kill";
    for (const auto& [kind, count] : hidden_by_kind) {
        std::cout << ", " << count << " of " << kind;
    }
    std::cout << std::endl;
    EXPECT_EQ(tally.kills, kill_count);
}

} // namespace
