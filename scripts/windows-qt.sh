#!/usr/bin/env bash
# Prints the folder of Qt 6.4.2 for Windows (MinGW-w64) to build the Windows program against,
# after checking its version. Looked for, in turn:
#   $BRALLOWICK_QT_WINDOWS                          a folder given by the caller
#   ../shared/qt6-mingw (beside the project)        a ready build
#   ${XDG_CACHE_HOME:-~/.cache}/brallowick/qt6-mingw-6.4.2   the cache, built there when absent
#                                                   by scripts/build-qt-windows.sh (~50 min)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
wanted_version=6.4.2
cache="${XDG_CACHE_HOME:-$HOME/.cache}/brallowick/qt6-mingw-$wanted_version"

has_qt() { [ -f "$1/lib/cmake/Qt6/qt.toolchain.cmake" ] && [ -f "$1/bin/Qt6Widgets.dll" ]; }

qt=""
if [ -n "${BRALLOWICK_QT_WINDOWS:-}" ]; then
    qt="$BRALLOWICK_QT_WINDOWS"
elif has_qt "$root/../shared/qt6-mingw"; then
    qt="$(cd "$root/../shared/qt6-mingw" && pwd)"
else
    if ! has_qt "$cache"; then
        echo "No Qt for Windows found: building it into $cache (about 50 minutes)" >&2
        "$root/scripts/build-qt-windows.sh" "$cache" >&2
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
