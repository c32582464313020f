#!/usr/bin/env bash
# Cross-builds the Windows program with MinGW-w64 from a preset of CMakePresets.json (windows:
# with its tests; windows-packaged: for the zip) into a folder (the project lands in
# <folder>/project); further arguments go to CMake. GoogleTest is built from Debian's sources
# with the same compiler into <folder>/googletest the first time. Prints nothing but errors.
#
#     ./scripts/build-windows.sh windows build-windows
#     ./scripts/build-windows.sh windows-packaged build-windows-package
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ $# -lt 2 ]; then
    echo "usage: $0 PRESET FOLDER [cmake arguments...]" >&2
    exit 2
fi
preset="$1"
build_dir="$(realpath -m "$2")"
shift 2
toolchain="$root/cmake/mingw-w64-x86_64.cmake"
qt="$("$root/scripts/windows-qt.sh")"

gtest="$build_dir/googletest"
if [ ! -f "$gtest/lib/cmake/GTest/GTestConfig.cmake" ]; then
    cmake -S /usr/src/googletest -B "$build_dir/googletest-build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$gtest" >/dev/null
    cmake --build "$build_dir/googletest-build" --parallel "$(nproc)" >/dev/null
    cmake --install "$build_dir/googletest-build" >/dev/null
fi

# Compiler output is cached between builds where ccache is installed.
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    # Paths inside the project are hashed relative to it, so that a clone elsewhere (CI builds a
    # fresh one) reuses what another clone compiled.
    export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}" CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
fi
(cd "$root" && BRALLOWICK_QT_WINDOWS="$qt" BRALLOWICK_GTEST_WINDOWS="$gtest" \
    cmake --preset "$preset" -B "$build_dir/project" "${launcher[@]}" "$@" >/dev/null)
# Progress lines left out; with pipefail a failed build still fails the script.
cmake --build "$build_dir/project" --parallel "$(nproc)" | { grep -v "^\[" || true; }
