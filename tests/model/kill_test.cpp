// Each round starts from a slot the game wrote (a fresh progress.sav of real size, no backups),
// so every write keeps the game's file as an .orig before writing its own. A child process
// makes that write with the store's own calls, as the program does, and the test kills it with
// SIGKILL at a random moment within the write. Then progress.sav must be a complete old or new
// save that opens with all nine fields. Then "the game" saves once more, in place (open,
// truncate, write), as a running game would: every .orig must still hold every byte of the
// original, and when progress.sav had been replaced, one must exist. An .orig that were only a
// second name of progress.sav would lose the game's bytes here.
//
// BRALLOWICK_KILL_COUNT sets the number of kills (default 500); BRALLOWICK_KILL_SEED repeats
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
#include <random>
#include <regex>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "demo_saves/save_builder.h"
#include "model/save_data.h"
#include "model/save_file_store.h"
#include "support/file_bytes.h"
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

SaveSpec real_size(std::uint32_t arrows) {
    SaveSpec spec;
    spec.arrows = arrows;
    spec.total_size = REAL_SAVE_SIZE;
    return spec;
}

// The slot as the game leaves it: only its save, dated long ago, nothing of this tool.
void reset_slot(const Path& directory, const Bytes& game_save) {
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        std::filesystem::remove(entry.path());
    }
    const Path save = directory / "progress.sav";
    std::ofstream(save, std::ios::binary)
        .write(reinterpret_cast<const char*>(game_save.data()),
               static_cast<std::streamsize>(game_save.size()));
    const timespec times[2] = {{0, UTIME_OMIT}, {GAME_TIME, 0}};
    if (utimensat(AT_FDCWD, save.c_str(), times, 0) != 0) {
        throw std::runtime_error("could not date the game's save");
    }
}

// The game saving in place, as a running game does: the same file opened, cut and rewritten.
void game_saves_in_place(const Path& save, const Bytes& bytes) {
    const int fd = ::open(save.c_str(), O_WRONLY | O_TRUNC);
    ASSERT_GE(fd, 0) << save;
    ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    ASSERT_EQ(::close(fd), 0);
}

// Opening the save and writing changes into its slot with the store's own calls, as the
// program does.
void write_like_the_controller(const Path& save, const Bytes& contents) {
    const SaveFileContents opened = SaveFileStore::read_save_file(save);
    const SaveWrite written = SaveFileStore::write_save_file(contents, save, opened.fingerprint);
    SaveFileStore::delete_old_backups(save, written);
}

// The child: makes one write, then waits to be killed. Never returns. A failure is also
// written to error_file (outside the slot), for the test's own message.
[[noreturn]] void write_once_until_killed(const Path& save, const Bytes& contents,
                                          const Path& error_file) {
    try {
        write_like_the_controller(save, contents);
    } catch (const std::exception& error) {
        std::cerr << "writer failed: " << error.what() << std::endl;
        std::ofstream(error_file) << error.what();
        _exit(3);
    }
    for (;;) {
        ::pause();
    }
}

// The mean time of one write into a slot the game wrote, taken in a child, so that the test
// process itself never touches the store: each writer then starts as fresh as a new run of the
// program (its own random temporary names).
std::chrono::nanoseconds time_one_write(const Bytes& game_save, const Bytes& contents) {
    TempDir scratch;
    const Path result = scratch.path() / "nanoseconds";
    const Path slot = scratch.path() / "slot";
    std::filesystem::create_directory(slot);
    const pid_t timer = fork();
    if (timer == 0) {
        constexpr int rounds = 6;
        std::chrono::nanoseconds total{};
        try {
            for (int round = 0; round < rounds; ++round) {
                reset_slot(slot, game_save);
                const auto begin = std::chrono::steady_clock::now();
                write_like_the_controller(slot / "progress.sav", contents);
                total += std::chrono::steady_clock::now() - begin;
            }
        } catch (const std::exception&) {
            _exit(3);
        }
        std::ofstream(result) << (total / rounds).count();
        _exit(0);
    }
    int status = 0;
    if (timer < 0 || waitpid(timer, &status, 0) != timer || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        throw std::runtime_error("timing a write failed");
    }
    std::int64_t nanoseconds = 0;
    std::ifstream(result) >> nanoseconds;
    return std::chrono::nanoseconds(nanoseconds);
}

struct Tally {
    std::size_t kills = 0;
    std::size_t before_any_orig = 0; // killed before the .orig was complete under its name
    std::size_t orig_but_old_save = 0;
    std::size_t save_replaced = 0;
    std::size_t hidden_left = 0; // temporary files left by kills, over all rounds
};

TEST(KillTest, EveryKillLeavesACompleteSaveAndTheOriginalOutlivesTheGamesNextSave) {
    const std::size_t kill_count = environment_count("BRALLOWICK_KILL_COUNT", 500);
    const auto seed = static_cast<std::uint32_t>(
        environment_count("BRALLOWICK_KILL_SEED", std::random_device{}()));
    std::mt19937 random(seed);

    TempDir directory;
    TempDir outside;
    const Path error_file = outside.path() / "writer-error.txt";
    const Path save = directory.path() / "progress.sav";
    const Bytes original = SaveBuilder::build(real_size(120));
    const Bytes written = SaveBuilder::build(real_size(500));
    const Bytes games_next_save = SaveBuilder::build(real_size(90));

    // Kills land anywhere within a write and after it.
    const auto one_write_us =
        std::chrono::duration_cast<std::chrono::microseconds>(time_one_write(original, written))
            .count();
    std::uniform_int_distribution<std::int64_t> wait_us(
        0, std::max<std::int64_t>(50, one_write_us * 13 / 10));

    const std::regex orig_pattern(SaveFileStore::ORIG_PATTERN);
    const std::regex mod_pattern(SaveFileStore::MOD_PATTERN);
    Tally tally;
    for (std::size_t attempt = 0; attempt < kill_count; ++attempt) {
        SCOPED_TRACE("kill " + std::to_string(attempt) + " of seed " + std::to_string(seed));
        reset_slot(directory.path(), original);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            write_once_until_killed(save, written, error_file);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(wait_us(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer stopped on its own with status " << status << ": "
            << std::string(std::istreambuf_iterator<char>(std::ifstream(error_file).rdbuf()), {});
        ++tally.kills;

        // progress.sav: complete, old or new, and a save of the game.
        const Bytes on_disk = read_bytes(save);
        ASSERT_TRUE(on_disk == original || on_disk == written)
            << "progress.sav is torn or missing (" << on_disk.size() << " bytes)";
        QuietListener listener;
        ASSERT_TRUE(SaveData(on_disk, listener).are_all_addresses_set());
        const bool replaced = on_disk == written;

        game_saves_in_place(save, games_next_save);

        std::size_t origs = 0;
        for (const auto& entry : std::filesystem::directory_iterator(directory.path())) {
            const std::string name = entry.path().filename().string();
            if (std::regex_match(name, orig_pattern)) {
                ++origs;
                // A backup under its final name is complete, and the game's save in place
                // left it as it was.
                ASSERT_TRUE(read_bytes(entry.path()) == original)
                    << name << " lost the game's original bytes";
            } else if (std::regex_match(name, mod_pattern)) {
                ASSERT_TRUE(read_bytes(entry.path()) == written) << name << " is torn";
            } else if (name != "progress.sav") {
                // Only a kill's temporary files remain: hidden, and never a backup's name.
                ASSERT_EQ(name.front(), '.') << name;
                ++tally.hidden_left;
            }
        }
        ASSERT_LE(origs, 1u);
        // The save was replaced only after its original was kept.
        ASSERT_TRUE(!replaced || origs == 1) << "progress.sav was replaced without an .orig";
        tally.before_any_orig += origs == 0;
        tally.orig_but_old_save += origs == 1 && !replaced;
        tally.save_replaced += replaced;
    }

    std::cout << "kill test: " << tally.kills << " kills survived (seed " << seed << ", one write "
              << one_write_us << " us); killed before the .orig was kept " << tally.before_any_orig
              << " times, after it but before progress.sav was replaced " << tally.orig_but_old_save
              << ", after progress.sav was replaced " << tally.save_replaced << "; "
              << tally.hidden_left << " hidden temporary files left by kills" << std::endl;
    EXPECT_EQ(tally.kills, kill_count);
}

} // namespace
