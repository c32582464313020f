// The window in which a game's save cannot be seen by the store: from the end of its last look
// at progress.sav (the status after the bytes were read and hashed) to the start of the rename
// onto it. It is timed through the POSIX calls' table during a real write of a save of a real
// save's size; each iteration's time is that window alone, against the milliseconds of the whole
// write (BM_WriteSaveAtomically). Only the rename itself should be left in it: microseconds.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "model/platform/posix/posix_calls.h"
#include "model/save_file_store.h"
#include "support/scratch_folder.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t REAL_SAVE_SIZE = 2300000;

std::vector<std::uint8_t> real_sized_bytes(std::uint8_t seed) {
    std::vector<std::uint8_t> bytes(REAL_SAVE_SIZE);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<std::uint8_t>(i * 131 + i / 4093 + seed);
    }
    return bytes;
}

// What the timed calls note; function pointers cannot carry state of their own.
struct Watch {
    std::string save;
    Clock::time_point last_look;
    Clock::duration window{};
};
Watch g_watch;

int timed_stat(const char* path, struct stat* info) {
    const int result = PosixCalls::system().sys_stat(path, info);
    if (g_watch.save == path) {
        g_watch.last_look = Clock::now();
    }
    return result;
}

int timed_rename(const char* from, const char* to) {
    if (g_watch.save == to) {
        g_watch.window = Clock::now() - g_watch.last_look;
    }
    return PosixCalls::system().sys_rename(from, to);
}

PosixCalls timed_calls() {
    PosixCalls calls = PosixCalls::system();
    calls.sys_stat = timed_stat;
    calls.sys_rename = timed_rename;
    return calls;
}

void BM_WindowBetweenLastLookAndRename(benchmark::State& state) {
    const ScratchFolder dir;
    const auto save = dir.path() / "progress.sav";
    const std::vector<std::uint8_t> bytes[2] = {real_sized_bytes(0), real_sized_bytes(1)};
    {
        std::ofstream out(save, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes[0].data()),
                  static_cast<std::streamsize>(bytes[0].size()));
    }
    g_watch = Watch{save.string(), {}, {}};
    static const PosixCalls calls = timed_calls();
    const PosixCalls::Override installed(calls);
    SaveFingerprint fingerprint = SaveFileStore::read_save_file(save).fingerprint;
    std::size_t next = 1;
    for (auto _ : state) {
        const SaveWrite written = SaveFileStore::write_save_file(bytes[next], save, fingerprint);
        fingerprint = written.fingerprint;
        next = 1 - next;
        state.SetIterationTime(std::chrono::duration<double>(g_watch.window).count());
        state.PauseTiming();
        SaveFileStore::delete_old_backups(save, written);
        state.ResumeTiming();
    }
}
// Each write takes milliseconds and the window microseconds: a fixed count of writes, not a
// minimum of timed time.
BENCHMARK(BM_WindowBetweenLastLookAndRename)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(50);

} // namespace
