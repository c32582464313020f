#!/usr/bin/env bash
# Cross-builds the Windows program and its tests with MinGW-w64 into build-windows/ (or the
# folder given as $1); further arguments go to CMake. GoogleTest is built from Debian's sources
# with the same compiler into <folder>/googletest the first time. Prints nothing but errors.
#
#     ./scripts/build-windows.sh
#     ./scripts/build-windows.sh build-windows-package -DBRALLOWICK_PACKAGED=ON -DBRALLOWICK_BUILD_TESTS=OFF
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build_dir="$(realpath -m "${1:-$root/build-windows}")"
shift || true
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
fi
cmake -S "$root" -B "$build_dir/project" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" \
    -DQT_HOST_PATH=/usr -DQT_ADDITIONAL_PACKAGES_PREFIX_PATH="$gtest" \
    -DBRALLOWICK_BUILD_BENCHMARKS=OFF "$@" >/dev/null
# Progress lines left out; with pipefail a failed build still fails the script.
cmake --build "$build_dir/project" --parallel "$(nproc)" | { grep -v "^\[" || true; }
