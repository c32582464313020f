#!/bin/sh
# Adds this unpacked program to the desktop's menu for the current user, or takes it out again:
# writes (or removes) ~/.local/share/applications/brallowick-totk.desktop, which starts the
# program from this folder, and its icon in ~/.local/share/icons. Nothing outside the home
# folder is touched. Move the folder? Run this again from its new place.
#
#     ./install-menu-entry.sh            add the menu entry
#     ./install-menu-entry.sh --remove   remove it
set -eu
here="$(cd "$(dirname "$0")" && pwd)"
data="${XDG_DATA_HOME:-$HOME/.local/share}"
entry="$data/applications/brallowick-totk.desktop"
icon="$data/icons/hicolor/256x256/apps/brallowick-totk.png"

refresh() {
    if command -v update-desktop-database >/dev/null 2>&1; then
        update-desktop-database "$data/applications" >/dev/null 2>&1 || true
    fi
}

case "${1:-}" in
"")
    case "$here" in
    *'
'* | *'"'* | *'\'* | *'`'* | *'$'*)
        echo "The folder's path holds a character a menu entry cannot start: $here" >&2
        echo "Move the folder to a plainer path and run this again." >&2
        exit 1
        ;;
    esac
    mkdir -p "$(dirname "$entry")" "$(dirname "$icon")"
    cp "$here/brallowick-totk.png" "$icon"
    # The menu entry of the packages, pointing at this folder; its working directory is the
    # program's folder, where the program then remembers the chosen save folder. In Exec a
    # path is quoted and "%" doubled.
    exec_path="$(printf '%s' "$here/brallowick-totk" | sed 's/%/%%/g')"
    {
        grep -v -e '^Exec=' -e '^Icon=' "$here/brallowick-totk.desktop"
        printf 'Exec="%s"\nIcon=%s\nPath=%s\n' "$exec_path" "$icon" "$here"
    } >"$entry.new"
    chmod 755 "$entry.new"
    mv "$entry.new" "$entry"
    refresh
    echo "Added to the menu: $entry"
    ;;
--remove)
    rm -f "$entry" "$icon"
    refresh
    echo "Removed from the menu: $entry"
    ;;
*)
    echo "usage: $0 [--remove]" >&2
    exit 2
    ;;
esac
