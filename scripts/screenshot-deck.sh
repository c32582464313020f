#!/usr/bin/env bash
# Screenshots of the three modes on the Steam Deck's screen, 1280x800, at the scale factors 1,
# 1.25 and 1.5 (QT_SCALE_FACTOR), taken from the unpacked Linux bundle on a virtual display of
# that size, into the folder given (deck_<mode>_<scale>.png). The whole screen is taken, so a
# window larger than the screen shows as cut off.
#
#     ./scripts/screenshot-deck.sh <unpacked bundle folder> <make_demo_saves program> <folder>
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bundle="$(realpath "$1")"
make_demo_saves="$(realpath "$2")"
out_dir="$(realpath -m "$3")"

if [ -z "${SCREENSHOT_INNER:-}" ]; then
    exec env SCREENSHOT_INNER=1 xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$@"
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

slots="$work/emulator/user/save/0000000000000000/1"
mkdir -p "$slots" "$out_dir"
"$make_demo_saves" "$slots" >/dev/null
printf '%s' "$slots" >"$work/brallowicktotk.path"

shoot() {
    import -window root "$1"
    echo "wrote $1 (window $(xwininfo -id "$window_id" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'))"
}

start() {
    (cd "$work" && QT_SCALE_FACTOR="$1" exec "$bundle/brallowick-totk") >"$work/program.log" 2>&1 &
    program_pid=$!
    window_id="$(timeout 30 xdotool search --sync --onlyvisible --name '^Brallowick Mendrevy - TOTK$' | head -n 1)"
    sleep 1
    xdotool windowfocus --sync "$window_id"
}

for scale in 1 1.25 1.5; do
    start "$scale"
    shoot "$out_dir/deck_directory_selection_$scale.png"
    press Tab space
    shoot "$out_dir/deck_slot_table_$scale.png"
    stop_program
    start "$scale"
    open_older_demo_slot
    shoot "$out_dir/deck_item_restore_$scale.png"
    stop_program
done
