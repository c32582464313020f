// Starts one program with the start-up probe set and appends to LOG one line: the milliseconds
// from just before its start to the end of its window's first paint (the probe's printed
// monotonic time), the CPU milliseconds it used (user and system) and its peak resident memory
// in KiB:
//
//     start_timer LOG PROGRAM [ARGUMENTS...]   ->   "123.4 98.7 36000" appended to LOG
//
// The probe ends the program at that paint, so its CPU time and peak memory are those of the
// whole process up to the visible window. Fails when the program ends without the probe's line.
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

extern char** environ;

namespace {

constexpr const char* PROBE_LINE = "first-paint-ns ";
// A program whose window never shows is stopped after this long, and the run fails.
constexpr unsigned TIMEOUT_SECONDS = 60;

pid_t g_child = 0;

void stop_child(int) {
    kill(g_child, SIGKILL);
}

double milliseconds_of(const timeval& time) {
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
}

std::string read_all(int descriptor) {
    std::string text;
    char buffer[4096];
    ssize_t count = 0;
    while ((count = read(descriptor, buffer, sizeof buffer)) > 0) {
        text.append(buffer, static_cast<std::size_t>(count));
    }
    return text;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: start_timer LOG PROGRAM [ARGUMENTS...]\n", stderr);
        return 2;
    }
    const char* log_path = argv[1];
    char** command = argv + 2;
    setenv("BRALLOWICK_STARTUP_PROBE", "1", 1);
    int output[2];
    if (pipe(output) != 0) {
        std::perror("start_timer: pipe");
        return 1;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    const auto started = std::chrono::steady_clock::now();
    pid_t& child = g_child;
    const int failed = posix_spawnp(&child, command[0], &actions, nullptr, command, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    if (failed != 0) {
        std::fprintf(stderr, "start_timer: cannot start %s\n", command[0]);
        return 1;
    }
    signal(SIGALRM, stop_child);
    alarm(TIMEOUT_SECONDS);
    const std::string printed = read_all(output[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const std::size_t at = printed.find(PROBE_LINE);
    if (at == std::string::npos) {
        std::fprintf(stderr, "start_timer: %s ended without showing its window\n", command[0]);
        return 1;
    }
    const long long painted_ns = std::atoll(printed.c_str() + at + std::string(PROBE_LINE).size());
    const long long started_ns =
        std::chrono::duration_cast<std::chrono::nanoseconds>(started.time_since_epoch()).count();
    std::FILE* log = std::fopen(log_path, "a");
    if (log == nullptr) {
        std::perror("start_timer: the log");
        return 1;
    }
    std::fprintf(log, "%.3f %.3f %ld\n", static_cast<double>(painted_ns - started_ns) / 1e6,
                 milliseconds_of(usage.ru_utime) + milliseconds_of(usage.ru_stime),
                 usage.ru_maxrss);
    return std::fclose(log) == 0 ? 0 : 1;
}
