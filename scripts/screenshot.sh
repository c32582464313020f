#!/usr/bin/env bash
# Screenshots of the three modes and of the three helpers beside them, taken from the real
# program on a virtual display and driven from the keyboard alone, as a user without a mouse
# would go:
#
#   docs/screenshots/directory_selection.png  start-up, with a remembered save-slot directory
#   docs/screenshots/directory_help.png       the same after the info button (the help text)
#   docs/screenshots/slot_table.png           the demo slots, with opening from older slots on
#   docs/screenshots/item_restore.png         an older slot opened and its swords restored
#   docs/screenshots/find_save_slots.png      the chooser after "Find save slots automatically",
#                                             in a fake home with two emulator-like trees
#   docs/screenshots/restore_backup.png       the backups of the newest demo slot, one broken
#   docs/screenshots/unwritten_changes.png    the question on closing with an unwritten change
#   docs/screenshots/changes_undone.png       a slot whose write the running game saved over
#   docs/screenshots/about.png                the About box (F1), the chosen folder kept among
#                                             the settings of the fake home
#   docs/screenshots/about_scale_2.png        the same at twice the size (QT_SCALE_FACTOR=2)
#   docs/screenshots/error_advice.png         a write refused for a read-only save: the message
#                                             panel with the failure and the line of what to do
#   docs/screenshots/first_start.png          a first start in a home with the emulator's folder
#   docs/screenshots/write_warning.png        the write warning after swords restored and hearts
#                                             refilled in an older demo slot: what will change
#   docs/screenshots/remembered_folder_gone.png  a start whose remembered folder was on a card
#                                             that was taken out, in a home without save slots
#
# The slots are the demo slots of tools/make_demo_saves, written into a temporary directory, and
# HOME points there too; nothing of the user's is read or written.
#
#     ./scripts/screenshot.sh [build directory, default build/]
#
# Needs xvfb-run, xdotool, xwd (x11-apps), python3 and libX11.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build_dir="$(realpath -m "${1:-$root/build}")"
out_dir="$root/docs/screenshots"

if [ -z "${SCREENSHOT_INNER:-}" ]; then
    for tool in xvfb-run xdotool xwd python3; do
        command -v "$tool" >/dev/null || {
            echo "$tool is missing (Debian: apt-get install xvfb xauth xdotool x11-apps python3)" >&2
            exit 1
        }
    done
    (cd "$root" && cmake --preset plain -B "$build_dir" >/dev/null)
    cmake --build "$build_dir" --target brallowick-totk make_demo_saves --parallel 2 >/dev/null
    exec env SCREENSHOT_INNER=1 xvfb-run -a -s "-screen 0 1600x1000x24" "$0" "$build_dir"
fi

# From here on, inside the virtual display.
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

title_id=0100F2C0115B6000
home="$work/home"
demo_slots() {
    mkdir -p "$1"
    "$build_dir/tools/make_demo_saves" "$1" >/dev/null
}

# Starts the program in a fresh working directory (with the images, and the remembered slots
# when given) and waits for its window.
start() {
    local run="$work/run$1" remembered="${2:-}"
    mkdir -p "$run"
    ln -s "$root/images" "$run/images"
    [ -z "$remembered" ] || printf '%s' "$remembered" >"$run/brallowicktotk.path"
    (cd "$run" && HOME="$home" XDG_DATA_HOME= XDG_CONFIG_HOME= exec "$build_dir/src/app/brallowick-totk") \
        >"$run/program.log" 2>&1 &
    program_pid=$!
    window_id="$(timeout 30 xdotool search --sync --onlyvisible --name '^Brallowick Mendrevy - TOTK$' |
        head -n 1)" || true
    if [ -z "$window_id" ]; then
        echo "The program's window did not come up:" >&2
        cat "$run/program.log" >&2
        exit 1
    fi
    sleep 1
    # There is no window manager to give the window the keyboard focus.
    xdotool windowfocus --sync "$window_id"
}

# press_in, press, dialog, grab and close_window.
# shellcheck source=scripts/drive-window.sh
source "$root/scripts/drive-window.sh"

mkdir -p "$out_dir"

# The modes, from a working directory like the project's root: the images, and the remembered
# demo slots at a path shaped like an emulator's.
slots="$work/emulator/user/save/0000000000000000/1"
demo_slots "$slots"
start 0 "$slots"
grab "$window_id" "$out_dir/directory_selection.png"
# Directory selection: the first Tab reaches "Confirm directory and continue", the second the
# info button, which adds the help to the message panel.
press Tab Tab space
grab "$window_id" "$out_dir/directory_help.png"
# Back to the confirm button, which goes on to the slot table.
press shift+Tab space
# Slot table: Tab reaches "Refresh"; three more reach the older-slots switch, which turns it on.
press Tab Tab Tab Tab space
grab "$window_id" "$out_dir/slot_table.png"
# Thirteen back (three buttons under the table, then two per older row) is the first row's
# "Open save file", which opens the second newest slot (the newest one was written by this tool
# and has nothing left to restore). In the item restore panel the first Tab reaches the sword
# image.
press shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab \
    shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab space
press Tab space
grab "$window_id" "$out_dir/item_restore.png"
stop_program

# 1. Two emulator-like trees in the fake home; the first start fills the directory area with
# the newest, and the search button (the fifth Tab) offers both.
demo_slots "$home/.local/share/emulator-a/nand/user/save/0000000000000000/1/$title_id"
demo_slots "$home/.var/app/org.example.Emulator/data/emulator-b/nand/user/save/0000000000000000/1/$title_id"
touch "$home/.var/app/org.example.Emulator/data/emulator-b/nand/user/save/0000000000000000/1/$title_id/slot_04/progress.sav"
start 1
press Tab Tab Tab Tab Tab space
grab "$(dialog 'Save slots found')" "$out_dir/find_save_slots.png"
stop_program

# 2. The demo slots, with a broken backup beside the newest slot's save. Confirm goes on to the
# slot table, where the fifth Tab reaches "Backups of the newest slot...".
newest="$(ls -t "$slots"/slot_*/progress.sav | head -n 1 | xargs dirname)"
printf 'not a save' >"$newest/progress.20230520.101500.orig"
start 2 "$slots"
press Tab space
press Tab Tab Tab Tab Tab space
backups="$(dialog "Backups of $(basename "$newest")")"
press_in "$backups" Down
grab "$backups" "$out_dir/restore_backup.png"
stop_program

# 3. The second newest slot opened (the newest was written by this tool and has nothing left to
# restore): the fourth Tab turns on opening from older slots, thirteen back is the first row's
# "Open save file". Its swords restored (the sword image is the first Tab there), and the window
# closed.
start 3 "$slots"
open_older_demo_slot
press Tab space
close_window "$window_id"
grab "$(dialog 'Unwritten changes')" "$out_dir/unwritten_changes.png"
stop_program

# 4. The game left running saved over this tool's write in the demo slot it wrote: its save
# holds the game's old values again (the bytes of the .orig, saved just now, so that slot is
# the newest). "Open save file from newest slot" (the second Tab in the slot table) opens it;
# the message panel explains what went back, and the offer to apply the changes again shows.
undone="$work/undone/emulator/user/save/0000000000000000/1"
demo_slots "$undone"
mod="$(ls "$undone"/slot_*/progress.*.mod | head -n 1)"
written_slot="$(dirname "$mod")"
# The demo write is dated five minutes back, as a player's write before going back to the game.
mv "$mod" "$written_slot/progress.$(date -d '-5 min' +%Y%m%d.%H%M%S).mod"
cp "$(ls "$written_slot"/progress.*.orig | head -n 1)" "$written_slot/progress.sav"
touch "$written_slot/progress.sav"
start 4 "$undone"
press Tab space
press Tab Tab space
grab "$window_id" "$out_dir/changes_undone.png"
stop_program

# 5. The About box, opened with F1, with the demo slots remembered among the settings of the fake
# home (as a start from a folder without brallowicktotk.path keeps them), at scales 1 and 2.
mkdir -p "$home/.config/brallowick-totk"
printf '%s' "$slots" >"$home/.config/brallowick-totk/brallowicktotk.path"
for scale in 1 2; do
    export QT_SCALE_FACTOR="$scale"
    start "5-$scale"
    press F1
    shot="$out_dir/about.png"
    [ "$scale" = 1 ] || shot="$out_dir/about_scale_$scale.png"
    grab "$(dialog 'About Brallowick Mendrevy - TOTK')" "$shot"
    stop_program
done
unset QT_SCALE_FACTOR

# 6. An error as the player sees it: an older demo slot opened and its swords restored, then its
# save made read-only before the write. Thirteen Tabs from the sword image reach "Write changes
# to save file"; Return accepts the warning, and again closes the pop-up of the failure. The
# message panel then shows what failed and the line of what to do.
advice="$work/advice/emulator/user/save/0000000000000000/1"
demo_slots "$advice"
start 6 "$advice"
open_older_demo_slot
press Tab space
chmod a-w "$(ls -t "$advice"/slot_*/progress.sav | sed -n 2p)"
press $(printf 'Tab %.0s' $(seq 1 13)) space
press Return
sleep 1
press Return
sleep 1
grab "$window_id" "$out_dir/error_advice.png"
stop_program

# 7. A first start: nothing remembered, and a home where the emulator keeps its saves in the
# usual place; the search finds them and waits for "Confirm directory and continue".
home="$work/first-home"
demo_slots "$home/.local/share/emulator-a/nand/user/save/0000000000000000/1/$title_id"
start 7
sleep 2
grab "$window_id" "$out_dir/first_start.png"
stop_program

# 8. The remembered folder was on an SD card that was taken out, and the home holds no saves:
# the reason, the search, and what to do next.
home="$work/empty-home"
mkdir -p "$home"
start 8 "/run/media/player/card/emulator/user/save/0000000000000000/1"
sleep 2
grab "$window_id" "$out_dir/remembered_folder_gone.png"
stop_program

# 9. The write warning lists what the write changes: an older demo slot opened, its swords
# restored and its hearts refilled (the heart is three Tabs on from the sword image), then
# "Write changes to save file" (ten Tabs on from the heart).
start 9 "$slots"
open_older_demo_slot
press Tab space
press Tab Tab Tab space
press $(printf 'Tab %.0s' $(seq 1 10)) space
grab "$(dialog 'WARNING')" "$out_dir/write_warning.png"
stop_program
