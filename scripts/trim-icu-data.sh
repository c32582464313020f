#!/usr/bin/env bash
# Writes a copy of ICU's data library without the data Qt never opens: break iterators and their
# dictionaries, the names of currencies, languages, regions, units and time zones, spelled-out
# numbers, transliteration and the Unicode character names. What Qt does use stays whole: the
# collation data (QCollator), the converters and their aliases (QStringDecoder), the time zone
# rules and the locale data the calendar falls back to (QTimeZone), and normalisation.
#
#     trim-icu-data.sh <libicudata.so.NN> <output library>
#
# Needs icupkg (icu-devtools), binutils and gcc.
set -euo pipefail
input="$1"
output="$(realpath -m "$2")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

soname="$(readelf -d "$input" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')"
# The data is one symbol, icudtNN_dat, in the read-only data.
read -r address size symbol < <(nm -D -S --defined-only "$input" | awk '$4 ~ /^icudt[0-9]+_dat$/ { print $1, $2, $4 }')
offset="$(readelf -S -W "$input" | awk '$2 == ".rodata" { print $4, $5 }')"
read -r section_address section_offset <<<"$offset"
# icupkg names the items after the file: icudtNNl, for little-endian data.
package="${symbol%_dat}l"
mkdir "$work/full" "$work/trimmed"
python3 - "$input" "$work/full/$package.dat" "$((16#$address - 16#$section_address + 16#$section_offset))" "$((16#$size))" <<'PYTHON'
import sys
with open(sys.argv[1], "rb") as library:
    library.seek(int(sys.argv[3]))
    data = library.read(int(sys.argv[4]))
open(sys.argv[2], "wb").write(data)
PYTHON

icupkg -l "$work/full/$package.dat" >"$work/items"
grep -E '^(brkitr|curr|lang|region|unit|zone|rbnf|translit)/|^unames\.icu$' "$work/items" >"$work/unused.txt"
for kept in coll/ucadata.icu coll/root.res cnvalias.icu zoneinfo64.res supplementalData.res root.res; do
    grep -qx "$kept" "$work/items" || { echo "trim-icu-data.sh: $kept is not in $input" >&2; exit 1; }
done
icupkg -r "$work/unused.txt" "$work/full/$package.dat" "$work/trimmed/$package.dat"

# The same symbol in a library of the same name; ICU's own tools make it the same way.
cat >"$work/data.s" <<ASSEMBLY
    .section .rodata
    .globl $symbol
    .type $symbol, @object
    .balign 16
$symbol:
    .incbin "$work/trimmed/$package.dat"
    .size $symbol, . - $symbol
    .section .note.GNU-stack, "", @progbits
ASSEMBLY
gcc -shared -nostdlib -Wl,-soname,"$soname" -Wl,-z,noexecstack -o "$output" "$work/data.s"
strip --strip-unneeded "$output"

# The converters still work through the new library: Shift-JIS text to UTF-8.
if command -v uconv >/dev/null; then
    converted="$(printf '\x93\xfa\x96\x7b' | LD_LIBRARY_PATH="$(dirname "$output")" uconv -f shift_jis -t utf-8)"
    [ "$converted" = "日本" ] || { echo "trim-icu-data.sh: ICU's converters fail with the trimmed data" >&2; exit 1; }
fi
