#!/usr/bin/env bash
# Screenshots of the three modes, taken from the real program on a virtual display and driven
# from the keyboard alone, as a user without a mouse would go:
#
#   docs/screenshots/directory_selection.png  start-up, with a remembered save-slot directory
#   docs/screenshots/directory_help.png       the same after the info button (the help text)
#   docs/screenshots/slot_table.png           the demo slots, with opening from older slots on
#   docs/screenshots/item_restore.png         an older slot opened and its swords restored
#
# The slots are the demo slots of tools/make_demo_saves, written into a temporary directory;
# nothing of the user's is read or written.
#
#     ./scripts/screenshot.sh [build directory, default build/]
#
# Needs xvfb-run, xdotool, xwd (x11-apps) and python3.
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
    cmake -S "$root" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$build_dir" --target brallowick-totk make_demo_saves --parallel 2 >/dev/null
    exec env SCREENSHOT_INNER=1 xvfb-run -a -s "-screen 0 1600x1000x24" "$0" "$build_dir"
fi

# From here on, inside the virtual display.
work="$(mktemp -d)"
program_pid=""
cleanup() {
    if [ -n "$program_pid" ]; then
        kill "$program_pid" 2>/dev/null || true
        wait "$program_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# A working directory like the project's root: the images, and the remembered demo slots, at a
# path shaped like an emulator's.
slots="$work/emulator/user/save/0000000000000000/1"
mkdir -p "$slots"
"$build_dir/tools/make_demo_saves" "$slots" >/dev/null
ln -s "$root/images" "$work/images"
printf '%s' "$slots" >"$work/brallowicktotk.path"

(cd "$work" && exec "$build_dir/src/brallowick-totk") >"$work/program.log" 2>&1 &
program_pid=$!
window_id="$(timeout 30 xdotool search --sync --onlyvisible --name '^Brallowick Mendrevy - TOTK$' |
    head -n 1)" || true
if [ -z "$window_id" ]; then
    echo "The program's window did not come up:" >&2
    cat "$work/program.log" >&2
    exit 1
fi
sleep 1
# There is no window manager to give the window the keyboard focus.
xdotool windowfocus --sync "$window_id"

# Keys go to the window one by one, each handled before the next.
press() {
    xdotool key --window "$window_id" --delay 150 "$@"
    sleep 0.8
}

# The window's own contents as PNG (xwd gives a raw dump; python3 writes the PNG).
grab() {
    xwd -silent -id "$window_id" >"$work/window.xwd"
    python3 - "$work/window.xwd" "$1" <<'PYTHON'
import struct, sys, zlib
source, target = sys.argv[1], sys.argv[2]
data = open(source, "rb").read()
fields = struct.unpack(">25I", data[:100])
header_size, width, height = fields[0], fields[4], fields[5]
byte_order, bits_per_pixel, bytes_per_line, ncolors = fields[7], fields[11], fields[12], fields[19]
if bits_per_pixel not in (24, 32):
    sys.exit("expected a 24- or 32-bit screen, got %d bits per pixel" % bits_per_pixel)
step = bits_per_pixel // 8
pixels = data[header_size + 12 * ncolors:]
rows = []
for y in range(height):
    line = pixels[y * bytes_per_line : y * bytes_per_line + step * width]
    out = bytearray(b"\0")
    for i in range(0, len(line), step):
        if byte_order == 0:  # least significant byte first: blue, green, red
            b, g, r = line[i], line[i + 1], line[i + 2]
        else:
            r, g, b = line[i + step - 3], line[i + step - 2], line[i + step - 1]
        out += bytes((r, g, b))
    rows.append(bytes(out))
def chunk(kind, body):
    return (struct.pack(">I", len(body)) + kind + body +
            struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))
png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
png += chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b"")
open(target, "wb").write(png)
PYTHON
    echo "wrote $1"
}

mkdir -p "$out_dir"
grab "$out_dir/directory_selection.png"
# Directory selection: the first Tab reaches "Confirm directory and continue", the second the
# info button, which adds the help to the message panel.
press Tab Tab space
grab "$out_dir/directory_help.png"
# Back to the confirm button, which goes on to the slot table.
press shift+Tab space
# Slot table: Tab reaches "Refresh"; three more reach the older-slots switch, which turns it on.
press Tab Tab Tab Tab space
grab "$out_dir/slot_table.png"
# Eight back is the first row button, which opens the second newest slot (the newest one was
# written by this tool and has nothing left to restore). In the item restore panel the first Tab
# reaches the sword image.
press shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab space
press Tab space
grab "$out_dir/item_restore.png"
