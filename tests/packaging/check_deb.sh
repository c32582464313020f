#!/usr/bin/env bash
# Checks the Debian package on this machine: installs it (pulling its dependencies with apt-get),
# asks the installed program its version (the package's), starts it the way its menu entry does
# (the desktop entry's command, from an empty folder) on a virtual display, checks that its
# window comes up with its title, ends it, and removes the package again. Whatever fails, the
# package is removed on the way out.
#
#     tests/packaging/check_deb.sh build-package/brallowick-totk_1.0.0_amd64.deb
set -euo pipefail
if [ $# -ne 1 ] || [ ! -f "$1" ]; then
    echo "usage: $0 <package.deb>" >&2
    exit 2
fi
package="$(realpath "$1")"
name=brallowick-totk
title="Brallowick Mendrevy - TOTK"
wait_seconds=30

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi
if dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q "install ok installed"; then
    echo "$name is already installed here; remove it first (sudo dpkg -r $name)" >&2
    exit 1
fi

work="$(mktemp -d)"
installed=0
remove_package() {
    "${sudo_cmd[@]}" dpkg -r "$name" >/dev/null
    installed=0
}
cleanup() {
    if [ "$installed" -eq 1 ]; then
        remove_package || echo "could not remove $name: remove it by hand (dpkg -r $name)" >&2
    fi
    rm -rf "$work"
}
trap cleanup EXIT

echo "Installing $package"
installed=1
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$package" >/dev/null

desktop_entry=/usr/share/applications/$name.desktop
for file in /usr/bin/$name "$desktop_entry" /usr/share/icons/hicolor/scalable/apps/$name.svg \
    /usr/share/icons/hicolor/{48x48,64x64,128x128,256x256}/apps/$name.png; do
    if [ ! -f "$file" ]; then
        echo "FAIL: the package did not install $file" >&2
        exit 1
    fi
done
command_line="$(sed -n 's/^Exec=//p' "$desktop_entry")"

# The installed program's version is the package's, and it answers without a display.
package_version="$(dpkg-deb -f "$package" Version)"
version_line="$(env -u DISPLAY -u WAYLAND_DISPLAY "/usr/bin/$name" --version)"
if [ "$version_line" != "$name $package_version" ]; then
    echo "FAIL: the installed program's --version printed [$version_line], not [$name $package_version]" >&2
    exit 1
fi
echo "the installed program answers --version with no display: $version_line"
# A top-up needs no display either: one on a folder without slots says so and ends with 1.
top_up_status=0
top_up_said="$(env -u DISPLAY -u WAYLAND_DISPLAY "/usr/bin/$name" restore --folder /nonexistent/slots swords 2>&1)" ||
    top_up_status=$?
if [ "$top_up_status" -ne 1 ] || ! grep -q 'holds no save-slot folders' <<<"$top_up_said"; then
    echo "FAIL: a top-up on a folder without slots ended with $top_up_status: $top_up_said" >&2
    exit 1
fi
echo "the installed program tops up with no display: $top_up_said"

# From an empty folder, with no images/ and no remembered directory: the program must carry
# everything it needs.
mkdir "$work/home"
cd "$work/home"
export command_line title wait_seconds
status=0
timeout $((wait_seconds + 30)) xvfb-run -a bash -c '
    $command_line 2>"../stderr" &
    pid=$!
    for _ in $(seq 1 $((wait_seconds * 4))); do
        if ! kill -0 "$pid" 2>/dev/null; then
            echo "FAIL: the installed program ended at start-up:" >&2
            cat ../stderr >&2
            exit 1
        fi
        if xwininfo -root -tree | grep -Fq "\"$title\""; then
            kill "$pid"
            wait "$pid" 2>/dev/null || true
            exit 0
        fi
        sleep 0.25
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    echo "FAIL: no window titled \"$title\" came up within ${wait_seconds}s" >&2
    exit 1
' || status=$?
if [ "$status" -ne 0 ]; then
    exit "$status"
fi
if [ -n "$(ls -A "$work/home")" ]; then
    echo "FAIL: starting the program left files in the folder it ran in:" >&2
    ls -A "$work/home" >&2
    exit 1
fi
echo "The installed program came up with its window \"$title\" from an empty folder"

remove_package
for file in /usr/bin/$name "$desktop_entry"; do
    if [ -e "$file" ]; then
        echo "FAIL: $file is still there after removing the package" >&2
        exit 1
    fi
done
echo "The package installed, started and uninstalled cleanly"
