#!/usr/bin/env bash
# Fails, naming the file and the symbol, when an ELF file under the folder $1 needs a newer glibc
# than 2.35, a newer libstdc++ than GLIBCXX_3.4.30 or a newer C++ ABI than CXXABI_1.3.13: the
# versions of Ubuntu 22.04 and of current SteamOS, the oldest systems the Linux bundle runs on.
#
#     check-glibc-ceiling.sh <folder>
set -euo pipefail
folder="$1"
declare -A ceiling=([GLIBC]=2.35 [GLIBCXX]=3.4.30 [CXXABI]=1.3.13)

newer_than() { [ "$1" != "$2" ] && [ "$(printf '%s\n%s\n' "$1" "$2" | sort -V | tail -n 1)" = "$1" ]; }

found=0
while read -r file; do
    # objdump -T: one line per dynamic symbol, with the version it needs in brackets, or
    # without them when the library was linked against a verdef'd default.
    while read -r family version symbol; do
        if newer_than "$version" "${ceiling[$family]}"; then
            echo "${file#"$folder"/} needs ${family}_$version (above ${family}_${ceiling[$family]}) for $symbol" >&2
            found=1
        fi
    done < <(objdump -T "$file" |
        sed -nE 's/.*[ (](GLIBC|GLIBCXX|CXXABI)_([0-9][0-9.]*)\)? +(\S+)$/\1 \2 \3/p')
    # Versions needed without a symbol (in the version-needs section) count too.
    while read -r family version; do
        if newer_than "$version" "${ceiling[$family]}"; then
            echo "${file#"$folder"/} needs ${family}_$version (above ${family}_${ceiling[$family]})" >&2
            found=1
        fi
    done < <(readelf -V -W "$file" | sed -nE 's/.*Name: (GLIBC|GLIBCXX|CXXABI)_([0-9][0-9.]*) .*/\1 \2/p')
done < <(find "$folder" -type f -exec sh -c 'head -c 4 "$1" | grep -q "^.ELF"' _ {} \; -print)
if [ "$found" -ne 0 ]; then
    echo "check-glibc-ceiling.sh: files in $folder need newer system libraries than allowed" >&2
    exit 1
fi
echo "every ELF file in $folder needs at most GLIBC_2.35, GLIBCXX_3.4.30 and CXXABI_1.3.13"
