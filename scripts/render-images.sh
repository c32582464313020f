#!/usr/bin/env bash
# Renders the button images (images/*_60.png) from their drawings in images/src/*.svg.
# Needs rsvg-convert (Debian package librsvg2-bin). Run it after changing a drawing.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if ! command -v rsvg-convert >/dev/null; then
    echo "rsvg-convert not found: install librsvg2-bin" >&2
    exit 1
fi
for name in sword bow shield heart arrow money material z_device; do
    rsvg-convert --width 60 --height 60 --format png \
        --output "$root/images/${name}_60.png" "$root/images/src/${name}.svg"
done
echo "Rendered 8 images into $root/images"
