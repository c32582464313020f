#!/usr/bin/env bash
# Starts the built program in a fresh working directory and checks how its start-up ends.
#
#     check_start.sh <program> starts                 # empty working directory
#     check_start.sh <program> starts-beside-broken   # working directory with unreadable images/
#     check_start.sh <program> stops <text>           # must end non-zero, naming <text>
#
# "starts": the program is still running after a few seconds and has written no error; it is
# then ended. The program is started without arguments and watched from outside. Run it with
# QT_QPA_PLATFORM=offscreen when there is no display. A program of another system is started
# through the runner named by BRALLOWICK_RUNNER (Wine for Windows programs).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
program=("$1")
if [ -n "${BRALLOWICK_RUNNER:-}" ]; then
    program=("$BRALLOWICK_RUNNER" "$1")
fi
expectation="$2"
settle_seconds=4

work="$(mktemp -d)"
pid=""
cleanup() {
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

mkdir "$work/run"
cd "$work/run"
# The user's settings stay out of reach: a scratch folder stands for them (APPDATA in the form a
# Windows program run by Wine reads, Z: being the root).
export XDG_CONFIG_HOME="$work/settings" APPDATA="Z:${work//\//\\}\\settings"

case "$expectation" in
starts | starts-beside-broken)
    if [ "$expectation" = starts-beside-broken ]; then
        # A packaged program must not even look here.
        mkdir images
        grep -E '^[a-z0-9_]+$' "$root/images/button_images.txt" | while read -r name; do
            echo "not a picture" >"images/${name}_60.png"
        done
    fi
    "${program[@]}" 2>"$work/stderr" &
    pid=$!
    for _ in $(seq 1 $((settle_seconds * 10))); do
        if ! kill -0 "$pid" 2>/dev/null; then
            status=0
            wait "$pid" || status=$?
            pid=""
            echo "FAIL: the program ended at start-up with status $status:" >&2
            cat "$work/stderr" >&2
            exit 1
        fi
        sleep 0.1
    done
    # Wine 8 lacks the per-monitor DPI mode that Qt asks Windows for at start-up (Windows 10
    # has it since 2017); Qt goes on with the system's mode and says so, which is no error of
    # the program's.
    if grep -v 'SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2) failed' \
        "$work/stderr" | grep -Eiq 'could not start|cannot load|error'; then
        echo "FAIL: the program is running but wrote an error:" >&2
        cat "$work/stderr" >&2
        exit 1
    fi
    echo "the program started from $work/run and was still running after ${settle_seconds}s"
    ;;
stops)
    expected_text="$3"
    status=0
    timeout 60 "${program[@]}" 2>"$work/stderr" || status=$?
    if [ "$status" -eq 0 ] || [ "$status" -eq 124 ]; then
        echo "FAIL: expected the program to stop at start-up, but its status was $status" >&2
        exit 1
    fi
    if ! grep -Fq "$expected_text" "$work/stderr"; then
        echo "FAIL: the program stopped (status $status) without naming $expected_text:" >&2
        cat "$work/stderr" >&2
        exit 1
    fi
    echo "the program stopped with status $status:"
    cat "$work/stderr"
    ;;
*)
    echo "unknown expectation: $expectation" >&2
    exit 2
    ;;
esac
