#!/usr/bin/env bash
# Screenshots of the three modes in every language the program speaks, on a 1280x800 screen
# (the Steam Deck's), taken from the real program on a virtual display and driven from the
# keyboard:
#
#   docs/screenshots/languages/<language>.png  directory selection, the slot table, an older
#                                              demo slot opened with its swords restored and its
#                                              hearts refilled, and the same after the write was
#                                              accepted, side by side (ImageMagick's montage)
#
# The write is checked: the script fails when it did not happen in a language.
#
#     ./scripts/screenshot-languages.sh [build directory, default build/]
#
# Needs xvfb-run, xdotool, xwd (x11-apps), python3, libX11 and ImageMagick.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build_dir="$(realpath -m "${1:-$root/build}")"
out_dir="$root/docs/screenshots/languages"

if [ -z "${SCREENSHOT_INNER:-}" ]; then
    for tool in xvfb-run xdotool xwd python3 montage; do
        command -v "$tool" >/dev/null || {
            echo "$tool is missing (Debian: apt-get install xvfb xauth xdotool x11-apps python3 imagemagick)" >&2
            exit 1
        }
    done
    # A build folder configured already (the tests' own) is used as it is.
    [ -f "$build_dir/CMakeCache.txt" ] || (cd "$root" && cmake --preset plain -B "$build_dir" >/dev/null)
    cmake --build "$build_dir" --target brallowick-totk make_demo_saves --parallel 2 >/dev/null
    exec env SCREENSHOT_INNER=1 xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$build_dir"
fi

work="$(mktemp -d)"
program_pid=""
stop_program() {
    if [ -n "$program_pid" ]; then
        kill "$program_pid" 2>/dev/null || true
        wait "$program_pid" 2>/dev/null || true
        program_pid=""
    fi
}
trap 'stop_program; rm -rf "$work"' EXIT

# shellcheck source=scripts/drive-window.sh
source "$root/scripts/drive-window.sh"
mkdir -p "$out_dir"

languages=(en)
for catalogue in "$root"/translations/brallowick_*.ts; do
    language="$(basename "$catalogue" .ts)"
    language="${language#brallowick_}"
    [ "$language" = en ] || languages+=("$language")
done

for language in "${languages[@]}"; do
    run="$work/$language"
    slots="$run/emulator/user/save/0000000000000000/1"
    mkdir -p "$slots"
    "$build_dir/tools/make_demo_saves" "$slots" >/dev/null
    ln -s "$root/images" "$run/images"
    printf '%s' "$slots" >"$run/brallowicktotk.path"
    (cd "$run" && HOME="$run" XDG_DATA_HOME= XDG_CONFIG_HOME= \
        exec "$build_dir/src/app/brallowick-totk" --language "$language") >"$run/program.log" 2>&1 &
    program_pid=$!
    window_id="$(timeout 30 xdotool search --sync --onlyvisible --name '^Brallowick Mendrevy - TOTK$' |
        head -n 1)" || true
    if [ -z "$window_id" ]; then
        echo "The program's window did not come up in $language:" >&2
        cat "$run/program.log" >&2
        exit 1
    fi
    sleep 1
    xdotool windowfocus --sync "$window_id"
    grab "$window_id" "$work/$language-1.png"
    # The whole job: an older slot opened, its swords restored (the sword image is the first Tab)
    # and its hearts refilled (the third Tab after it), then written: ten Tabs from the heart
    # reach "Write changes to save file", and Return accepts the warning. The slot then holds one
    # more .mod backup.
    open_older_demo_slot
    press Tab space
    press Tab Tab Tab space
    grab "$window_id" "$work/$language-3.png"
    written_before="$(ls "$slots"/slot_*/progress.*.mod 2>/dev/null | wc -l)"
    press $(printf 'Tab %.0s' $(seq 1 10)) space
    sleep 1
    press Return
    sleep 2
    grab "$window_id" "$work/$language-4.png"
    written_after="$(ls "$slots"/slot_*/progress.*.mod 2>/dev/null | wc -l)"
    if [ "$written_after" -ne $((written_before + 1)) ]; then
        echo "In $language, the write through the window did not happen:" >&2
        cat "$run/program.log" >&2
        exit 1
    fi
    stop_program
    # The slot table again, from a fresh start, with opening from older slots on.
    (cd "$run" && HOME="$run" XDG_DATA_HOME= XDG_CONFIG_HOME= \
        exec "$build_dir/src/app/brallowick-totk" --language "$language") >"$run/program.log" 2>&1 &
    program_pid=$!
    window_id="$(timeout 30 xdotool search --sync --onlyvisible --name '^Brallowick Mendrevy - TOTK$' |
        head -n 1)"
    sleep 1
    xdotool windowfocus --sync "$window_id"
    press Tab space
    press Tab Tab Tab Tab space
    grab "$window_id" "$work/$language-2.png"
    stop_program
    montage "$work/$language-1.png" "$work/$language-2.png" "$work/$language-3.png" \
        "$work/$language-4.png" -tile 4x1 -geometry +4+4 -background '#808080' "$out_dir/$language.png"
    echo "wrote $out_dir/$language.png"
done
