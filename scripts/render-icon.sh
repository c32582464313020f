#!/usr/bin/env bash
# Renders the program's icon (packaging/icons/brallowick-totk-<size>.png) in the sizes the
# desktop menus use, from its drawing packaging/icons/brallowick-totk.svg. Needs rsvg-convert
# (Debian package librsvg2-bin). Run it after changing the drawing.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if ! command -v rsvg-convert >/dev/null; then
    echo "rsvg-convert not found: install librsvg2-bin" >&2
    exit 1
fi
icons="$root/packaging/icons"
for size in 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" --format png \
        --output "$icons/brallowick-totk-$size.png" "$icons/brallowick-totk.svg"
done
echo "Rendered 4 icon sizes into $icons"
