#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing need, when missing.
set -euo pipefail

packages=(
    cmake g++ make pkg-config
    qt6-base-dev libgl1-mesa-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev clang-format-14
    xvfb xauth librsvg2-bin x11-utils x11-apps dpkg-dev
    # The Windows program: cross compiler, GoogleTest's sources, Wine to test it, the zip, and
    # the window's screenshot.
    g++-mingw-w64-x86-64-posix googletest ninja-build qt6-base-dev-tools
    wine64 zip unzip xdotool imagemagick
    # The Linux bundle: Qt's Wayland plugins, run paths, ICU's data tool, and its check in a
    # minimal Debian 12 under X11 and a headless Wayland compositor.
    qt6-wayland patchelf icu-devtools debootstrap weston desktop-file-utils
    # The languages: Qt Linguist's tools to make the catalogues, Qt's own translated texts, and a
    # font for Chinese, Japanese and Korean, so that the widget tests measure their real widths.
    qt6-l10n-tools qt6-tools-dev qt6-translations-l10n fonts-noto-cjk
    # The start-up benchmark (scripts/bench-startup.sh) and the profilers that look into a start.
    hyperfine linux-perf valgrind heaptrack
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
