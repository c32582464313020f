#!/usr/bin/env bash
# Takes screenshots of the window under a virtual display into docs/screenshots/:
#   directory_selection.png  the window at start-up, with a remembered save-slot directory
#   directory_help.png       the same after the info button was pressed (the help text)
# Needs xvfb-run, xdotool, xwd (x11-apps) and python3. Builds into build/ (or the directory $1).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build_dir="$(realpath -m "${1:-$root/build}")"
out_dir="$root/docs/screenshots"
mkdir -p "$out_dir"

if [ -z "${SCREENSHOT_INNER:-}" ]; then
    cmake -S "$root" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$build_dir" --target brallowick-totk --parallel 2 >/dev/null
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

# A working directory like the project's root: the images, and a remembered directory of slots.
ln -s "$root/images" "$work/images"
slots="$work/emulator/user/save/0000000000000000/1"
mkdir -p "$slots/slot_00" "$slots/slot_01" "$slots/slot_02"
printf '%s' "$slots" > "$work/brallowicktotk.path"

(cd "$work" && exec "$build_dir/src/brallowick-totk") &
program_pid=$!
window_id="$(timeout 30 xdotool search --sync --onlyvisible --name 'Brallowick Mendrevy' | head -n 1)"
if [ -z "$window_id" ]; then
    echo "the window did not come up" >&2
    exit 1
fi
sleep 1

# Writes the window's part of the screen as PNG (xwd gives the raw screen; python3 converts).
grab() {
    local target="$1"
    eval "$(xdotool getwindowgeometry --shell "$window_id")"
    xwd -root -silent > "$work/screen.xwd"
    python3 - "$work/screen.xwd" "$target" "$X" "$Y" "$WIDTH" "$HEIGHT" <<'PYTHON'
import struct, sys, zlib
source, target = sys.argv[1], sys.argv[2]
x0, y0, width, height = (int(v) for v in sys.argv[3:7])
data = open(source, "rb").read()
fields = struct.unpack(">25I", data[:100])
header_size, bits_per_pixel, bytes_per_line = fields[0], fields[11], fields[12]
byte_order, ncolors = fields[7], fields[19]
if bits_per_pixel not in (24, 32):
    sys.exit("expected a 24- or 32-bit screen, got %d bits per pixel" % bits_per_pixel)
step = bits_per_pixel // 8
pixels = data[header_size + 12 * ncolors:]
rows = []
for y in range(y0, y0 + height):
    line = pixels[y * bytes_per_line + step * x0 : y * bytes_per_line + step * (x0 + width)]
    out = bytearray(b"\0")
    for i in range(0, len(line), step):
        if byte_order == 0:  # least significant byte first: blue, green, red
            b, g, r = line[i], line[i + 1], line[i + 2]
        else:
            r, g, b = line[i + step - 3], line[i + step - 2], line[i + step - 1]
        out += bytes((r, g, b))
    rows.append(bytes(out))
def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
png += chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b"")
open(target, "wb").write(png)
PYTHON
    echo "wrote $target"
}

grab "$out_dir/directory_selection.png"

# The info button, the second of the four under the directory, at its place in this layout.
xdotool mousemove --window "$window_id" 222 234 click 1
sleep 1
grab "$out_dir/directory_help.png"
if cmp -s "$out_dir/directory_selection.png" "$out_dir/directory_help.png"; then
    echo "the click missed the info button: the layout has moved" >&2
    exit 1
fi
