#!/usr/bin/env bash
# Builds the Windows program in its packaged form (images inside) and packs
# brallowick-totk-<version>-windows-x64.zip into build-windows-package/ (or the folder given as
# $1): the program and its console twin (brallowick-totk.com), exactly the Qt and MinGW DLLs they
# load, a short README.txt and the licences. No style plugin: the program draws with Qt's own
# Fusion style.
# Prints the zip's path on its last line.
#
#     ./scripts/package-windows.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build_dir="$(realpath -m "${1:-$root/build-windows-package}")"
"$root/scripts/build-windows.sh" windows-packaged "$build_dir"
qt="$("$root/scripts/windows-qt.sh")"
program="$build_dir/project/src/app/brallowick-totk.exe"
console_twin="$build_dir/project/src/app/brallowick-totk.com"
# The start-up checks of the packaged program, under Wine. A Wine just restarted has once failed
# one of them and passed it at once after; so a failure is shown whole and the checks run once
# more, and only a second failure stops the packing.
checks_log="$build_dir/startup-checks.log"
(cd "$build_dir/project" && ctest -L packaging --output-on-failure --timeout 180 >"$checks_log" 2>&1) || {
    echo "the packaged Windows program failed its start-up checks; they run once more:" >&2
    cat "$checks_log" >&2
    (cd "$build_dir/project" && ctest -L packaging --output-on-failure --timeout 180 >&2) || {
        echo "the packaged Windows program failed its start-up checks again" >&2
        exit 1
    }
}

version="$(sed -n 's/^project(BrallowickMendrevy VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")"
name="brallowick-totk-$version-windows-x64"
stage="$build_dir/$name"
rm -rf "$stage" "$build_dir/$name.zip"
mkdir -p "$stage/platforms" "$stage/LICENSES"

strip="x86_64-w64-mingw32-strip"
"$strip" --strip-unneeded -o "$stage/brallowick-totk.exe" "$program"
"$strip" --strip-unneeded -o "$stage/brallowick-totk.com" "$console_twin"
cp "$qt"/bin/Qt6Core.dll "$qt"/bin/Qt6Gui.dll "$qt"/bin/Qt6Widgets.dll "$stage/"
cp "$qt/plugins/platforms/qwindows.dll" "$stage/platforms/"
compiler=x86_64-w64-mingw32-g++-posix
# The MinGW runtime DLLs carry their debug information (libstdc++ half the folder); shipped
# without it.
for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
    "$strip" --strip-unneeded -o "$stage/$dll" "$("$compiler" -print-file-name="$dll")"
done

# Exactly what is loaded: every DLL shipped is imported by the program, its twin or a shipped
# DLL (or is the platform plugin, which Qt loads by name), and every DLL imported is shipped or
# is part of Windows.
# Names compared in lower case, as Windows does, and sorted after that, as comm needs.
lower_sorted() { tr 'A-Z' 'a-z' | LC_ALL=C sort -u; }
imports() { x86_64-w64-mingw32-objdump -p "$@" | sed -n 's/^\s*DLL Name: //p' | lower_sorted; }
shipped="$(cd "$stage" && ls *.dll | lower_sorted)"
needed="$(imports "$stage"/brallowick-totk.exe "$stage"/brallowick-totk.com "$stage"/*.dll "$stage"/platforms/*.dll)"
missing="$(LC_ALL=C comm -13 <(echo "$shipped") <(echo "$needed") |
    grep -viE '^(api-ms-win-.*|kernel32|user32|gdi32|shell32|ole32|oleaut32|advapi32|msvcrt|ws2_32|winmm|version|imm32|uxtheme|dwmapi|comdlg32|netapi32|userenv|mpr|d3d9|d3d11|d3d12|dxgi|dwrite|d2d1|setupapi|authz|shlwapi|winspool|wtsapi32|comctl32|shcore|ntdll|rpcrt4|uiautomationcore|crypt32|bcrypt)\.dll$' || true)"
unused="$(LC_ALL=C comm -23 <(echo "$shipped") <(echo "$needed"))"
if [ -n "$missing" ] || [ -n "$unused" ]; then
    echo "the zip's DLLs do not match what the program loads; missing: [$missing] unused: [$unused]" >&2
    exit 1
fi

# Qt's own texts (Yes, No, the file dialog) in each language the program speaks, from Debian's
# Qt (the Windows Qt has none; the files serve every platform): the program looks for them in
# translations\ beside it.
mkdir -p "$stage/translations"
for catalogue in "$root"/translations/brallowick_*.ts; do
    language="$(basename "$catalogue" .ts)"
    language="${language#brallowick_}"
    [ "$language" = en ] && continue
    cp "/usr/share/qt6/translations/qtbase_$language.qm" "$stage/translations/"
done
cp "$root/LICENSE" "$stage/LICENSE.txt"
cp "$qt/LICENSES/LGPL-3.0-only.txt" "$stage/LICENSES/Qt-LGPL-3.0-only.txt"
cp /usr/share/common-licenses/GPL-3 "$stage/LICENSES/GPL-3.0-only.txt"
cp "$root/packaging/windows/README.txt" "$stage/README.txt"
cat >"$stage/LICENSES/Qt-SOURCE.txt" <<TEXT
The Qt 6.4.2 libraries in this folder (Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll,
platforms/qwindows.dll) are under the GNU Lesser General Public
License version 3 (Qt-LGPL-3.0-only.txt), which is an addition to the GNU General Public
License version 3 (GPL-3.0-only.txt). They were built unchanged from Debian 12's qt6-base
source package, version 6.4.2+dfsg-10: https://sources.debian.org/src/qt6-base/6.4.2+dfsg-10/
(also "apt-get source qt6-base" on Debian 12). The libraries may be replaced by other builds of
Qt 6.4 with the same names. The MinGW runtime DLLs (libstdc++-6.dll, libgcc_s_seh-1.dll,
libwinpthread-1.dll) come from Debian 12's MinGW-w64 GCC 12 and are under the GCC Runtime
Library Exception and the MIT licence respectively.
TEXT
(cd "$build_dir" && zip -q -r -9 "$name.zip" "$name")
echo "$build_dir/$name.zip"
