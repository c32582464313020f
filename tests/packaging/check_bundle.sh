#!/usr/bin/env bash
# Checks the Linux bundle on a system that has no Qt: a minimal Debian 12 (made once by
# make_debian12_root.sh and kept in the cache) with only the libraries every desktop has. The
# bundle is unpacked into it and started there, from a folder of its own:
#   1. under X11, on a virtual display of 1280x800 (the Steam Deck's screen): the window comes up
#      with its title and fits the screen; every Qt library it loaded is the bundle's; a demo save
#      opens through the window (driven from the keyboard) and, changed, makes the window ask
#      about unwritten changes when it is closed; started in Japanese, it draws with the
#      system's CJK font;
#   2. under a headless Wayland compositor: it runs on Qt's Wayland plugin, makes its window (the
#      xdg-shell plugin is loaded for it) and runs until it is ended;
# each time with nothing on its error output but the warnings listed below. Before those, it
# answers --version there with no display. Also checks the bundle's folder as a file manager shows
# it and its menu entry script. Needs root (chroot, mounts), debootstrap, Xvfb, weston, xdotool.
#
#     check_bundle.sh <bundle .tar.gz> <make_demo_saves program> [screenshot folder]
set -euo pipefail
tarball="$(realpath "$1")"
make_demo_saves="$(realpath "$2")"
shots="${3:+$(realpath -m "$3")}"
[ -z "$shots" ] || mkdir -p "$shots"
root="$(cd "$(dirname "$0")/../.." && pwd)"
here="$(dirname "$(realpath "$0")")"
title='Brallowick Mendrevy - TOTK'

[ "$(id -u)" -eq 0 ] || {
    echo "check_bundle.sh needs root, for chroot" >&2
    exit 1
}

system="$("$here/make_debian12_root.sh")"
# One check at a time uses the cached system; make_debian12_root.sh waits for it too.
exec 9>"$system.lock"
flock 9

work="$(mktemp -d)"
pids=()
mounts=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
        umount "${mounts[$i]}" 2>/dev/null || umount -l "${mounts[$i]}" || true
    done
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
mount_in_system() {
    mount "$@"
    mounts+=("${*: -1}")
}

# No Qt at all on the system.
qt_files="$(find "$system" -xdev -name 'libQt6*' -print)"
[ -z "$qt_files" ] || fail "the Debian 12 system has Qt: $qt_files"
qt_packages="$(chroot "$system" dpkg-query -W -f='${Package}\n' | grep -i 'qt' || true)"
[ -z "$qt_packages" ] || fail "the Debian 12 system has Qt packages: $qt_packages"
echo "the Debian 12 system in $system has no libQt6* and no Qt package"

# Its /tmp is a scratch folder of this check, which holds the unpacked bundle, the demo slots,
# the start folder, the runtime folder for Wayland and the X display's socket.
scratch="$work/tmp"
mkdir -p "$scratch/home" "$scratch/runtime" "$scratch/.X11-unix" "$scratch/start"
chmod 700 "$scratch/runtime"
chmod 1777 "$scratch/.X11-unix"
mount_in_system -t proc proc "$system/proc"
mount_in_system --bind /dev "$system/dev"
mount_in_system --bind "$scratch" "$system/tmp"
tar -xzf "$tarball" -C "$scratch"
bundle_name="$(basename "$tarball" .tar.gz)"
program="/tmp/$bundle_name/brallowick-totk"

# Demo slots at a path shaped like the emulator's, remembered in the start folder.
slots="saves/emulator/user/save/0000000000000000/1"
mkdir -p "$scratch/$slots"
"$make_demo_saves" "$scratch/$slots" >/dev/null
printf '%s' "/tmp/$slots" >"$scratch/start/brallowicktotk.path"

# Warnings that say nothing about the bundle, one extended regular expression a line. None are
# known today: under X11 and under Wayland the program writes nothing to its error output.
known_warnings=()
check_error_output() {
    local unknown warning
    unknown="$(cat "$1")"
    for warning in "${known_warnings[@]}"; do
        unknown="$(grep -Ev "^($warning)\$" <<<"$unknown" || true)"
    done
    [ -z "$unknown" ] || fail "the program wrote to its error output under $2:
$unknown"
    if [ -s "$1" ]; then
        echo "$2: the error output holds known warnings only:"
        sed 's/^/    /' "$1"
    fi
}

# Starts the program in the system from the start folder, with the given environment; sets pid.
start_in_system() {
    chroot "$system" /usr/bin/env -i PATH=/usr/bin:/bin HOME=/tmp/home XDG_CONFIG_HOME=/tmp/settings LANG=C.UTF-8 \
        XDG_RUNTIME_DIR=/tmp/runtime "$@" /bin/sh -c "cd /tmp/start && exec '$program'" \
        >"$work/stdout" 2>"$work/stderr" &
    pid=$!
    pids+=("$pid")
}
# The files the program has mapped, as the system sees them.
mapped_files() {
    chroot "$system" cat "/proc/$pid/maps" | awk '$6 ~ /^\// { print $6 }' | sort -u
}
end_program() {
    kill -0 "$pid" 2>/dev/null || fail "the program ended by itself under $1:
$(cat "$work/stderr")"
    kill "$pid"
    local status=0
    wait "$pid" || status=$?
    [ "$status" -eq 143 ] || fail "the program ended with status $status when asked to under $1"
}

# The version, from a terminal with no display: the bundle's name carries the same version.
version_line="$(chroot "$system" /usr/bin/env -i PATH=/usr/bin:/bin HOME=/tmp/home XDG_CONFIG_HOME=/tmp/settings LANG=C.UTF-8 \
    QT_QPA_PLATFORM=xcb "$program" --version 2>&1)" || fail "--version failed: $version_line"
bundle_version="$(sed -n 's/^brallowick-totk-\(.*\)-linux-x86_64$/\1/p' <<<"$bundle_name")"
[ "$version_line" = "brallowick-totk $bundle_version" ] ||
    fail "--version printed [$version_line] in the bundle $bundle_name"
echo "--version, with no display: $version_line"

# A top-up needs no display either: one on a folder without slots runs, says so and ends with 1.
top_up_status=0
top_up_said="$(chroot "$system" /usr/bin/env -i PATH=/usr/bin:/bin HOME=/tmp/home XDG_CONFIG_HOME=/tmp/settings LANG=C.UTF-8 \
    QT_QPA_PLATFORM=xcb "$program" restore --folder /tmp/no-slots-here swords 2>&1)" || top_up_status=$?
[ "$top_up_status" -eq 1 ] || fail "a top-up on a folder without slots ended with $top_up_status: $top_up_said"
grep -q 'holds no save-slot folders' <<<"$top_up_said" || fail "the top-up's refusal is missing: $top_up_said"
echo "a top-up, with no display: $top_up_said"

# 1. X11, 1280x800.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 1 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n 1 "$work/display")"
mount_in_system --bind /tmp/.X11-unix "$system/tmp/.X11-unix"

start_in_system DISPLAY="$DISPLAY"
window_id="$(timeout 60 xdotool search --sync --onlyvisible --name "^$title\$" | head -n 1)" || true
[ -n "$window_id" ] || fail "the window did not come up under X11:
$(cat "$work/stderr")"
sleep 1
xdotool windowfocus --sync "$window_id"
read -r width height < <(xwininfo -id "$window_id" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }')
[ "$width" -le 1280 ] && [ "$height" -le 800 ] || fail "the window, ${width}x$height, does not fit 1280x800"
echo "X11: the window \"$title\" came up, ${width}x$height on 1280x800"

qt_mapped="$(mapped_files | grep '/libQt6' || true)"
[ -n "$qt_mapped" ] || fail "no Qt library is mapped"
not_bundled="$(grep -v "^/tmp/$bundle_name/lib/" <<<"$qt_mapped" || true)"
[ -z "$not_bundled" ] || fail "Qt libraries from outside the bundle are loaded: $not_bundled"
grep -qx "/tmp/$bundle_name/plugins/platforms/libqxcb.so" <<<"$(mapped_files)" ||
    fail "the bundle's X11 plugin is not loaded"
echo "X11: every Qt library loaded is the bundle's:"
sed 's/^/    /' <<<"$qt_mapped"

# shellcheck source=scripts/drive-window.sh
source "$root/scripts/drive-window.sh"
open_older_demo_slot
[ -z "$shots" ] || grab "$window_id" "$shots/bundle_item_restore.png"
# The sword image, the first Tab in the item restore panel, restores the swords: an unwritten
# change, which the window asks about when it is closed. Only an open save can have one.
press Tab space
close_window "$window_id"
[ -n "$(dialog 'Unwritten changes')" ] || fail "no save was open: closing did not ask about unwritten changes"
echo "X11: a demo save opened through the window; closing it asked about its unwritten changes"
end_program X11
check_error_output "$work/stderr" X11

# In Japanese, whose characters the bundle draws with the system's font (fonts-noto-cjk).
start_in_system DISPLAY="$DISPLAY" LANG=ja_JP.UTF-8
window_id="$(timeout 60 xdotool search --sync --onlyvisible --name "^$title\$" | head -n 1)" || true
[ -n "$window_id" ] || fail "the window did not come up in Japanese:
$(cat "$work/stderr")"
sleep 1
[ -z "$shots" ] || grab "$window_id" "$shots/bundle_ja.png"
grep -q '/NotoSansCJK\|/NotoSerifCJK' <<<"$(mapped_files)" ||
    fail "in Japanese, no CJK font of the system is loaded"
end_program "X11 in Japanese"
check_error_output "$work/stderr" "X11 in Japanese"
echo "X11 in Japanese: the window came up and draws with the system's CJK font"

# 2. Wayland, on weston's headless back end, with no X display.
unset DISPLAY
XDG_RUNTIME_DIR="$scratch/runtime" weston --backend=headless-backend.so --socket=wayland-check \
    --idle-time=0 >"$work/weston.log" 2>&1 &
pids+=($!)
for _ in $(seq 1 100); do
    [ -S "$scratch/runtime/wayland-check" ] && break
    sleep 0.1
done
[ -S "$scratch/runtime/wayland-check" ] || fail "weston did not start: $(cat "$work/weston.log")"

start_in_system WAYLAND_DISPLAY=wayland-check QT_QPA_PLATFORM=wayland
# The shell plugin is loaded when the window is made.
for _ in $(seq 1 150); do
    grep -q '/plugins/wayland-shell-integration/libxdg-shell\.so$' <<<"$(mapped_files 2>/dev/null)" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
done
mapped="$(mapped_files)"
grep -q "^/tmp/$bundle_name/plugins/platforms/libqwayland-.*\.so$" <<<"$mapped" ||
    fail "the bundle's Wayland plugin is not loaded:
$(cat "$work/stderr")"
grep -qx "/tmp/$bundle_name/plugins/wayland-shell-integration/libxdg-shell.so" <<<"$mapped" ||
    fail "no window was made under Wayland (the xdg-shell plugin is not loaded):
$(cat "$work/stderr")"
not_bundled="$(grep '/libQt6' <<<"$mapped" | grep -v "^/tmp/$bundle_name/lib/" || true)"
[ -z "$not_bundled" ] || fail "Qt libraries from outside the bundle are loaded: $not_bundled"
sleep 3
end_program Wayland
check_error_output "$work/stderr" Wayland
echo "Wayland: the program ran on the bundle's Wayland plugins with its window until it was ended:"
grep "^/tmp/$bundle_name/plugins/" <<<"$mapped" | sed 's/^/    /'

# The menu entry script, in a home of its own.
"$here/check_menu_entry.sh" "$scratch/$bundle_name"
