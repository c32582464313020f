#!/usr/bin/env bash
# Checks that the source tree shows its layers: every folder of src/ is a library of its own
# with its CMakeLists.txt and a row in the README's layout table, no source file lies at src/'s
# root, no include climbs out of its folder with "../", only Main's own files and the entry
# point include the controller's main.h, and nothing below the window includes Qt. (That a file
# includes only headers of the libraries its own links is held by the build: each library
# exports only its own folder.)
#
#     tests/layout/check_layout.sh PROJECT_ROOT
set -uo pipefail
root="${1:?usage: $0 PROJECT_ROOT}"
src="$root/src"
failures=0
fail() {
    echo "layout: $*" >&2
    failures=$((failures + 1))
}

for folder in "$src"/*/; do
    name="$(basename "$folder")"
    [ -f "$folder/CMakeLists.txt" ] || fail "src/$name/ has no CMakeLists.txt of its own"
    grep -q "^| \`src/$name/\` |" "$root/README.md" || fail "src/$name/ is missing from the README's layout table"
done

while IFS= read -r file; do
    fail "source file at the root of src/: ${file#"$root"/}"
done < <(find "$src" -maxdepth 1 -type f ! -name CMakeLists.txt)

while IFS= read -r line; do
    fail "an include climbs out of its folder: ${line#"$root"/}"
done < <(grep -rn --include='*.cpp' --include='*.h' '#include "\.\./' "$src")

while IFS= read -r file; do
    case "${file#"$src"/}" in
        controller/main*.cpp | app/*) ;;
        *) fail "${file#"$root"/} includes controller/main.h; only Main's own files and the entry point may" ;;
    esac
done < <(grep -rl --include='*.cpp' --include='*.h' '#include "controller/main.h"' "$src")

for layer in shared contract model controller demo_saves; do
    while IFS= read -r line; do
        fail "Qt below the window: ${line#"$root"/}"
    done < <(grep -rnE --include='*.cpp' --include='*.h' '#include <Q[A-Za-z]*>' "$src/$layer")
done

if [ "$failures" -ne 0 ]; then
    exit 1
fi
echo "layout: every folder of src/ is a library of its own, listed in the README"
