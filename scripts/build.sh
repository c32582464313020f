#!/usr/bin/env bash
# Configures one of CMakePresets.json's presets into a build directory and builds it; any further
# arguments go to cmake's configure step. The compiler's output is cached by ccache where it is
# installed.
#
#     ./scripts/build.sh PRESET BUILD_DIRECTORY [cmake arguments...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ $# -lt 2 ]; then
    echo "usage: $0 PRESET BUILD_DIRECTORY [cmake arguments...]" >&2
    exit 2
fi
preset="$1"
build_dir="$2"
shift 2
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    # Paths inside the project are hashed relative to it, so that a clone elsewhere (CI builds a
    # fresh one) reuses what another clone compiled.
    export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}" CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
fi
(cd "$root" && cmake --preset "$preset" -B "$build_dir" "${launcher[@]}" "$@" >/dev/null)
cmake --build "$build_dir" --parallel "$(nproc)"
