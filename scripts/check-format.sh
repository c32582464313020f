#!/usr/bin/env bash
# Fails, listing the differences, when a C++ file under src/, tests/, bench/ or tools/ is not
# formatted as .clang-format asks (clang-format 14, the version of Debian 12).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
format="$(command -v clang-format-14 || command -v clang-format)"
if ! "$format" --version | grep -q 'version 14\.'; then
    echo "check-format.sh needs clang-format 14; found: $("$format" --version)" >&2
    exit 1
fi
git ls-files -z -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' \
    'tools/*.cpp' 'tools/*.h' | xargs -0 "$format" --dry-run --Werror
