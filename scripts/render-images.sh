#!/usr/bin/env bash
# Renders every picture the program ships from its drawing: the button images (images/*_60.png
# from images/src/*.svg, 120 pixels, which the program shows at the 60 logical pixels of their
# names, so that they stay sharp at display scales up to 2) and the program's icon in the sizes
# desktop menus use (packaging/icons/brallowick-totk-<size>.png from
# packaging/icons/brallowick-totk.svg). Needs rsvg-convert (Debian package librsvg2-bin). Run it
# after changing a drawing.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if ! command -v rsvg-convert >/dev/null; then
    echo "rsvg-convert not found: install librsvg2-bin" >&2
    exit 1
fi
render() { # drawing, picture, size in pixels
    rsvg-convert --width "$3" --height "$3" --format png --output "$2" "$1"
}
# The button images are those of images/button_images.txt, one name a line, which the build
# reads too.
mapfile -t names < <(grep -E '^[a-z0-9_]+$' "$root/images/button_images.txt")
for name in "${names[@]}"; do
    render "$root/images/src/$name.svg" "$root/images/${name}_60.png" 120
done
icons="$root/packaging/icons"
for size in 48 64 128 256; do
    render "$icons/brallowick-totk.svg" "$icons/brallowick-totk-$size.png" "$size"
done
echo "Rendered ${#names[@]} button images into $root/images and 4 icon sizes into $icons"
