#!/usr/bin/env bash
# Makes (once) a minimal Debian 12 system with the libraries a plain desktop has and no Qt, for
# starting the Linux bundle in it; prints its folder. It is kept under ~/.cache/brallowick/ and
# reused while the list of packages below is unchanged. Needs root and debootstrap; fetches from
# the Debian mirror this machine's apt uses.
#
#     make_debian12_root.sh [cache folder]
set -euo pipefail
cache="${1:-${XDG_CACHE_HOME:-$HOME/.cache}/brallowick}"

# What every desktop system has: the libraries the bundle leaves out (see package-linux.sh),
# Mesa's GL and EGL drivers, the X keyboard data, one font, and the font of Chinese, Japanese and
# Korean that SteamOS and the desktops carry. No Qt.
packages=(
    libc6 libstdc++6 libgcc-s1 zlib1g libexpat1
    libgl1 libglx0 libopengl0 libegl1 libglx-mesa0 libegl-mesa0 libgbm1 libdrm2
    libx11-6 libx11-xcb1 libxcb1 libxau6 libxdmcp6 libice6 libsm6
    libwayland-client0 libwayland-egl1
    libfontconfig1 libfreetype6 libharfbuzz0b libpng16-16 libglib2.0-0 libdbus-1-3
    xkb-data fonts-dejavu-core fonts-noto-cjk
)
key="bookworm minbase ${packages[*]}"
root="$cache/debian12-desktop-libs"
# One at a time makes or uses the system (check_bundle.sh holds the same lock while it runs).
mkdir -p "$cache"
exec 9>"$root.lock"
flock 9
if [ -f "$root/.brallowick-made-from" ] && [ "$(cat "$root/.brallowick-made-from")" = "$key" ]; then
    echo "$root"
    exit 0
fi

# The mirror apt uses here (deb822 sources or the one-line form), else Debian's own.
mirror="$(cat /etc/apt/sources.list.d/*.sources 2>/dev/null |
    sed -n 's/^URIs: *\([^ ]*\/debian\/\?\)$/\1/p' | head -n 1)"
if [ -z "$mirror" ]; then
    mirror="$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
        awk '$1 == "deb" && $3 == "bookworm" { print $2; exit }')"
fi
mirror="${mirror:-http://deb.debian.org/debian}"

partial="$root.partial"
# What an interrupted debootstrap left mounted is unmounted before its folder is removed, and
# the removal stays on the folder's own file system whatever happens.
remove_system() {
    local target
    for target in $(findmnt -rn -o TARGET | grep -F "$1/" | sort -r || true); do
        umount -l "$target" || true
    done
    rm -rf --one-file-system "$1"
}
remove_system "$partial"
remove_system "$root"
include="$(
    IFS=,
    echo "${packages[*]}"
)"
debootstrap --variant=minbase --include="$include" bookworm "$partial" "$mirror" >&2
rm -rf "$partial"/var/cache/apt/archives/*.deb
echo "$key" >"$partial/.brallowick-made-from"
mv "$partial" "$root"
echo "$root"
