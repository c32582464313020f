#!/usr/bin/env bash
# The start-up benchmark: the packaged program's start to its visible window, against the
# smallest Qt Widgets window (bench/startup/bare_window.cpp, one label in the Fusion style), in
# pairs started one after the other on one virtual display. Both are ended by the start-up probe
# (src/gui_general/startup_probe.h) at the end of their window's first complete paint;
# bench/startup/start_timer.cpp reads that time and the process's CPU time and peak memory.
# hyperfine runs the pairs. Two starts are measured, each in English: with a remembered save-slot
# folder (the demo saves of tools/make_demo_saves) and a first start, without one. The first pair
# of each is left out (cold caches). Prints, for each, the median of the per-pair ratios
# program / bare window and their interquartile range.
#
#     ./scripts/bench-startup.sh [build directory, default build-startup/]
#
# RUNS=N sets the number of pairs (default 15); LANGUAGES="en ja" adds the starts in further
# languages. Not part of the test command: a ratio of starts is the machine's and the moment's.
# Needs hyperfine, xvfb-run and python3.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build_dir="$(realpath -m "${1:-$root/build-startup}")"
runs="${RUNS:-15}"
languages="${LANGUAGES:-en}"

if [ -z "${BENCH_STARTUP_INNER:-}" ]; then
    for tool in hyperfine xvfb-run python3; do
        command -v "$tool" >/dev/null || {
            echo "$tool is missing (Debian: apt-get install hyperfine xvfb xauth python3)" >&2
            exit 1
        }
    done
    launcher=()
    if command -v ccache >/dev/null; then
        launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    fi
    # The packaged program, with the benchmark's two small programs built the same way.
    (cd "$root" && cmake --preset packaged -B "$build_dir" -DBRALLOWICK_BUILD_BENCHMARKS=ON \
        "${launcher[@]}" >/dev/null)
    cmake --build "$build_dir" --target brallowick-totk bare_window start_timer make_demo_saves \
        --parallel 2 >/dev/null
    exec env BENCH_STARTUP_INNER=1 xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$build_dir"
fi

# From here on, inside the virtual display.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$build_dir/tools/make_demo_saves" "$work/saves" >/dev/null
mkdir -p "$work/home" "$work/started_in" "$work/runtime"
chmod 700 "$work/runtime"
# Nothing of the user's is read or written; the program starts from an empty folder.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/runtime" \
    LC_ALL=C.UTF-8
unset LANGUAGE
cd "$work/started_in"
settings="$XDG_CONFIG_HOME/brallowick-totk"
timer="$build_dir/bench/startup/start_timer"
bare="$build_dir/bench/startup/bare_window"
program="$build_dir/src/app/brallowick-totk"

# Runs the pairs of one start; $1 names it, $2 is the command that prepares each run.
measure() {
    local name="$1" prepare="$2" language="$3"
    hyperfine --shell=none --style none --output=pipe --runs 1 -P pair 0 "$runs" \
        --prepare "$prepare" --export-json "$work/$name.json" \
        "$timer $work/$name.bare.log $bare" \
        "$timer $work/$name.program.log $program --language $language" >/dev/null
}

for language in $languages; do
    measure "remembered-$language" \
        "sh -c 'mkdir -p $settings && printf %s $work/saves >$settings/brallowicktotk.path'" \
        "$language"
    measure "first-start-$language" "rm -rf $settings" "$language"
done

PYTHONPATH="$root/bench/startup" python3 - "$work" $languages <<'EOF'
import sys

from pair_ratios import print_footer, print_header, print_row, wall_times_ms

work, languages = sys.argv[1], sys.argv[2:]


def read_log(path):
    with open(path) as log:
        return [[float(field) for field in line.split()] for line in log]


print_header()
for language in languages:
    for start in ("remembered", "first-start"):
        name = f"{start}-{language}"
        bare, program = read_log(f"{work}/{name}.bare.log"), read_log(f"{work}/{name}.program.log")
        bare_wall, program_wall = wall_times_ms(f"{work}/{name}.json")
        print_row(name, "visible (ms)", [b[0] for b in bare], [p[0] for p in program])
        print_row(name, "process wall (ms)", bare_wall, program_wall)
        print_row(name, "CPU to visible (ms)", [b[1] for b in bare], [p[1] for p in program])
        print_row(name, "peak memory (MiB)", [b[2] / 1024 for b in bare],
                  [p[2] / 1024 for p in program])
print_footer(len(bare_wall))
EOF
