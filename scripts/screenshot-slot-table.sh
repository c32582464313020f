#!/usr/bin/env bash
# Screenshots of the slot table with opening from older slots on, the demo slots listed, on a
# virtual screen of the given size at a scale factor of 1 (the Steam Deck's 1280x800, or the
# 1280x720 it runs games at), in the languages given (default: en de ja), into
# docs/screenshots/slot_table_<size>.png for English and slot_table_<size>_<language>.png for the
# others. The whole screen is taken, so a window wider or higher than the screen shows cut off.
#
#     ./scripts/screenshot-slot-table.sh [build directory] [size, default 1280x800] [language...]
#
# Needs xvfb-run, xdotool, python3, libX11 and ImageMagick.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build_dir="$(realpath -m "${1:-$root/build}")"
size="${2:-1280x800}"
shift $(($# < 2 ? $# : 2))
languages=("$@")
[ ${#languages[@]} -gt 0 ] || languages=(en de ja)
out_dir="$root/docs/screenshots"

if [ -z "${SCREENSHOT_INNER:-}" ]; then
    for tool in xvfb-run xdotool python3 import; do
        command -v "$tool" >/dev/null || {
            echo "$tool is missing (Debian: apt-get install xvfb xauth xdotool python3 imagemagick)" >&2
            exit 1
        }
    done
    [ -f "$build_dir/CMakeCache.txt" ] || (cd "$root" && cmake --preset plain -B "$build_dir" >/dev/null)
    cmake --build "$build_dir" --target brallowick-totk make_demo_saves --parallel 2 >/dev/null
    exec env SCREENSHOT_INNER=1 xvfb-run -a -s "-screen 0 ${size}x24" "$0" "$build_dir" "$size" \
        "${languages[@]}"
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

for language in "${languages[@]}"; do
    run="$work/$language"
    slots="$run/emulator/user/save/0000000000000000/1"
    mkdir -p "$slots"
    "$build_dir/tools/make_demo_saves" "$slots" >/dev/null
    ln -s "$root/images" "$run/images"
    printf '%s' "$slots" >"$run/brallowicktotk.path"
    (cd "$run" && HOME="$run" XDG_DATA_HOME= XDG_CONFIG_HOME= QT_SCALE_FACTOR=1 \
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
    # "Confirm directory and continue", then the fourth Tab of the slot table turns on opening
    # from older slots.
    press Tab space
    press Tab Tab Tab Tab space
    sleep 1
    name="slot_table_$size"
    [ "$language" = en ] || name="${name}_$language"
    import -window root "$out_dir/$name.png"
    echo "wrote $out_dir/$name.png (window $(xwininfo -id "$window_id" |
        awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'))"
    stop_program
done
