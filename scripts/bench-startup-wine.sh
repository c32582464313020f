#!/usr/bin/env bash
# The start-up benchmark of the Windows program, under Wine: the program of the Windows zip
# against the bare window (bench/startup/bare_window.cpp) cross-built in the same build, placed
# beside the program in the unzipped folder so that both load the same Qt and MinGW DLLs and
# platform plugin. They start in pairs, one after the other, on one virtual display, under a
# warm Wine server of their own prefix, in English, with a remembered save-slot folder (the demo
# saves of tools/make_demo_saves, from the Linux build in build/). Both end at the end of their
# window's first paint through the start-up probe (src/gui_general/startup_probe.h); a run that
# did not print the probe's line fails the benchmark. hyperfine runs the pairs and measures each
# process's wall time, Wine's start of the process included. The first pair is left out (cold
# caches). Prints the median of the per-pair ratios program / bare window and their
# interquartile range.
#
#     ./scripts/bench-startup-wine.sh [build folder, default build-windows-startup/]
#
# RUNS=N sets the number of pairs (default 15). Not part of the test command: a ratio of starts
# is the machine's and the moment's. Needs hyperfine, xvfb-run, python3, unzip and Wine.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build_dir="$(realpath -m "${1:-$root/build-windows-startup}")"
runs="${RUNS:-15}"
wine_dir=/usr/lib/wine
wine="$wine_dir/wine64"
[ -x "$wine" ] || wine="$(command -v wine || echo wine)"

if [ -z "${BENCH_STARTUP_INNER:-}" ]; then
    for tool in hyperfine xvfb-run python3 unzip "$wine"; do
        command -v "$tool" >/dev/null || {
            echo "$tool is missing (Debian: apt-get install hyperfine xvfb xauth python3 unzip wine64)" >&2
            exit 1
        }
    done
    # The bare window is built with the packaged program, the zip packed from the same build.
    "$root/scripts/build-windows.sh" windows-packaged "$build_dir" \
        -DBRALLOWICK_BUILD_STARTUP_BENCHMARK=ON >/dev/null
    zip="$("$root/scripts/package-windows.sh" "$build_dir" | tail -n 1)"
    [ -f "$root/build/CMakeCache.txt" ] || (cd "$root" && cmake --preset plain >/dev/null)
    cmake --build "$root/build" --target make_demo_saves --parallel 2 >/dev/null
    exec env BENCH_STARTUP_INNER=1 xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$build_dir" "$zip"
fi

# From here on, inside the virtual display.
zip="$2"
work="$(mktemp -d)"
# Nothing of the build or of the user's Windows settings reaches either program.
unset WINEPATH QT_PLUGIN_PATH QT_QPA_PLATFORM APPDATA LANGUAGE
export WINEPREFIX="$build_dir/bench-wine-prefix" WINEDEBUG=-all \
    WINEDLLOVERRIDES="mscoree,mshtml=" LC_ALL=C.UTF-8
settings=""
cleanup() {
    "$wine_dir/wineserver" -k 2>/dev/null || true
    # The remembered folder goes with the saves.
    [ -z "$settings" ] || rm -f "$settings/brallowicktotk.path"
    rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/unzipped" "$work/started_in" "$work/logs"
(cd "$work/unzipped" && unzip -q "$zip")
program="$(ls "$work"/unzipped/*/brallowick-totk.exe)"
bare="$(dirname "$program")/bare_window.exe"
# Stripped as the zip's program is.
x86_64-w64-mingw32-strip --strip-unneeded -o "$bare" "$build_dir/project/bench/startup/bare_window.exe"

# One persistent Wine server for all the runs, its services started before the first: each run
# then pays for its own process only. The server that made the prefix lingers a few seconds and
# a persistent one cannot start beside it.
[ -f "$WINEPREFIX/system.reg" ] || "$wine" wineboot -i >/dev/null 2>&1
"$wine_dir/wineserver" -w || true
"$wine_dir/wineserver" -p || true
"$wine" wineboot >/dev/null 2>&1

# The remembered folder, where the Windows program looks for it: %APPDATA% of the prefix.
appdata="$("$wine" cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')"
settings="$("$wine" winepath -u "$appdata" 2>/dev/null)/brallowick-totk"
mkdir -p "$settings"
"$root/build/tools/make_demo_saves" "$work/saves" >/dev/null
printf 'Z:%s' "${work//\//\\}\\saves" >"$work/remembered.path"

export BRALLOWICK_STARTUP_PROBE=1
cd "$work/started_in"
# A window that never shows is stopped, and hyperfine fails on its status.
run() { echo "sh -c 'exec timeout 120 $wine $1 >$work/logs/$2.{pair}.log 2>&1'"; }
hyperfine --shell=none --style none --output=pipe --runs 1 -P pair 0 "$runs" \
    --prepare "cp $work/remembered.path $settings/brallowicktotk.path" \
    --export-json "$work/remembered-en.json" \
    "$(run "$bare" bare)" "$(run "$program --language en" program)" >/dev/null

# A run that ended without the probe's line did not reach its window.
for pair in $(seq 0 "$runs"); do
    for name in bare program; do
        grep -q '^first-paint-ns ' "$work/logs/$name.$pair.log" || {
            echo "the $name's run $pair ended before its window's first paint:" >&2
            cat "$work/logs/$name.$pair.log" >&2
            exit 1
        }
    done
done

PYTHONPATH="$root/bench/startup" python3 - "$work/remembered-en.json" <<'EOF'
import sys

from pair_ratios import print_footer, print_header, print_row, wall_times_ms

bare, program = wall_times_ms(sys.argv[1])
print_header()
print_row("windows-remembered-en", "process wall (ms)", bare, program)
print_footer(len(bare))
EOF
