#!/usr/bin/env bash
# Prints the folder of Qt 6.4.2 for Windows (MinGW-w64) to build the Windows program against,
# after checking its version. Looked for, in turn:
#   $BRALLOWICK_QT_WINDOWS                          a folder given by the caller
#   ../shared/qt6-mingw (beside the project)        a ready build
#   ${XDG_CACHE_HOME:-~/.cache}/brallowick/qt6-mingw-6.4.2   the cache, built there when absent
# Building it takes about 50 minutes on two cores and needs root or sudo the first time (deb-src
# and the build tools): Qt 6.4.2, shared, Release, from Debian 12's own qt6-base source package,
# with Debian's host tools (moc, rcc, uic). Two flags are needed, not chosen: Debian's source
# lacks the WinTab headers (tablet events off), and OpenGL must be off entirely
# (INPUT_opengl=no) or the windows platform plugin does not compile. Its output goes to the
# error stream; only the folder is printed.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
wanted_version=6.4.2
cache="${XDG_CACHE_HOME:-$HOME/.cache}/brallowick/qt6-mingw-$wanted_version"
toolchain="$root/cmake/mingw-w64-x86_64.cmake"

has_qt() { [ -f "$1/lib/cmake/Qt6/qt.toolchain.cmake" ] && [ -f "$1/bin/Qt6Widgets.dll" ]; }

# Builds Qt for Windows into the folder given.
build_qt() (
    prefix="$1"
    sudo_cmd=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo_cmd=(sudo)
    fi
    "$root/scripts/install-dependencies.sh"
    if ! apt-get source --print-uris qt6-base >/dev/null 2>&1; then
        # The source package needs a deb-src entry, which Debian's images leave out.
        echo "deb-src http://deb.debian.org/debian bookworm main" |
            "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/brallowick-deb-src.list >/dev/null
        "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    fi

    work="$prefix.work"
    mkdir -p "$work"
    cd "$work"
    if [ ! -d qt6-base-6.4.2+dfsg ]; then
        apt-get source --download-only qt6-base=6.4.2+dfsg-10 >/dev/null
        dpkg-source -x --skip-patches qt6-base_6.4.2+dfsg-10.dsc qt6-base-6.4.2+dfsg >/dev/null
    fi
    source_dir="$work/qt6-base-6.4.2+dfsg"
    grep -q 'QT_REPO_MODULE_VERSION "6.4.2"' "$source_dir/.cmake.conf" ||
        { echo "the source in $source_dir is not Qt 6.4.2" >&2; exit 1; }

    cmake -S "$source_dir" -B "$work/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
        -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_vulkan=OFF \
        -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_testlib=ON \
        -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_opengl_dynamic=OFF -DFEATURE_dynamicgl=OFF \
        -DFEATURE_tabletevent=OFF \
        -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF -DFEATURE_system_pcre2=OFF \
        -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF \
        -DCMAKE_INSTALL_PREFIX="$prefix"
    cmake --build "$work/build" --parallel "$(nproc)"
    cmake --install "$work/build"
    find "$prefix" -name '*.dll' -exec x86_64-w64-mingw32-strip --strip-unneeded {} +
    # The Qt toolchain file chain-loads the MinGW toolchain file it was configured with.
    cp "$toolchain" "$prefix/mingw.cmake"
    mkdir -p "$prefix/LICENSES"
    cp "$source_dir"/LICENSES/*.txt "$prefix/LICENSES/"
    echo "Qt 6.4.2 for Windows, from Debian 12's qt6-base source package 6.4.2+dfsg-10" >"$prefix/BUILD-INFO.txt"
    rm -rf "$work"
)

qt=""
if [ -n "${BRALLOWICK_QT_WINDOWS:-}" ]; then
    qt="$BRALLOWICK_QT_WINDOWS"
elif has_qt "$root/../shared/qt6-mingw"; then
    qt="$(cd "$root/../shared/qt6-mingw" && pwd)"
else
    if ! has_qt "$cache"; then
        echo "No Qt for Windows found: building it into $cache (about 50 minutes)" >&2
        build_qt "$cache" >&2
    fi
    qt="$cache"
fi
has_qt "$qt" || { echo "no Qt for Windows in $qt" >&2; exit 1; }

version="$(sed -n 's/^set(PACKAGE_VERSION "\(.*\)")$/\1/p' "$qt/lib/cmake/Qt6/Qt6ConfigVersionImpl.cmake")"
if [ "$version" != "$wanted_version" ]; then
    echo "Qt for Windows in $qt is $version; the Linux build uses $wanted_version, so must this" >&2
    exit 1
fi
echo "$qt"
