#!/usr/bin/env bash
# Builds brallowick-totk-<version>-linux-x86_64.tar.gz into build-package/ (or the folder given
# as $1): one folder with the program in its packaged form (images inside), the Qt and other
# libraries it needs from this Debian 12 system in lib/, Qt's plugins in plugins/, qt.conf, the
# icon and the script that adds the program to the menu, a README.txt and the licences
# of everything shipped. It runs on any x86-64 Linux with glibc 2.35 or newer and a desktop's
# usual libraries (the list below). Prints the tarball's path on its last line.
#
#     ./scripts/package-linux.sh
#
# Needs patchelf, binutils and icu-devtools (scripts/install-dependencies.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build_dir="$(realpath -m "${1:-$root/build-package}")"
started=$SECONDS

# The packaged program, from the same preset as scripts/package.sh, so that the test command
# builds it once for both packages.
"$root/scripts/build.sh" packaged "$build_dir" >/dev/null
program="$build_dir/src/app/brallowick-totk"

version="$(sed -n 's/^project(BrallowickMendrevy VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")"
name="brallowick-totk-$version-linux-x86_64"
stage="$build_dir/$name"
system_lib=/usr/lib/x86_64-linux-gnu
qt_plugins="$system_lib/qt6/plugins"
rm -rf "$stage" "$build_dir/$name.tar.gz"
mkdir -p "$stage/lib" "$stage/plugins" "$stage/licenses"

fail() {
    echo "package-linux.sh: $*" >&2
    exit 1
}

# Libraries left to the system, by file name (soname). Every one is on every desktop Linux, and
# most must be the system's own because they talk to its drivers, servers or configuration, or
# because a system library loaded beside them needs them too, and a process holds one copy:
#   glibc (libc, libm, the loader, ...)    tied to the loader and the kernel; the ceiling below
#                                          keeps what the bundle asks of it at glibc 2.35
#   libstdc++, libgcc_s                    the system's GL drivers load them too, in the
#                                          system's newer version; ceiling GLIBCXX_3.4.30
#   libGL, libGLX, libGLdispatch,          the front ends of the system's graphics drivers
#   libOpenGL, libEGL, libgbm, libdrm,
#   libwayland-egl
#   libxcb, libX11, libX11-xcb, libXau,    the X client libraries the GL drivers use; libXau and
#   libXdmcp, libICE, libSM                libXdmcp come with libxcb, ICE and SM with libX11
#   libwayland-client                      shared with the system's EGL driver
#   libfontconfig, libfreetype,            fontconfig reads the system's own configuration,
#   libharfbuzz, libpng16, libglib-2.0,    which a bundled older one can misread; freetype and
#   libz, libexpat                         harfbuzz come with it, and these load libpng16,
#                                          libglib-2.0, zlib and expat
#   libdbus-1                              the session bus's client library, with a stable ABI
#                                          since 2006; Debian's drags in libsystemd and libgcrypt
#   libasound                              the system's sound setup (not needed today)
# Everything else the program and its plugins load is shipped in lib/.
system_libraries='^(ld-linux-x86-64\.so\.2|lib(c|m|dl|rt|pthread|resolv|util|anl|mvec)\.so\.[0-9]+|libstdc\+\+\.so\.6|libgcc_s\.so\.1|libGL\.so\.1|libGLX\.so\.0|libGLdispatch\.so\.0|libOpenGL\.so\.0|libEGL\.so\.1|libgbm\.so\.1|libdrm\.so\.2|libwayland-egl\.so\.1|libxcb\.so\.1|libX11\.so\.6|libX11-xcb\.so\.1|libXau\.so\.6|libXdmcp\.so\.6|libICE\.so\.6|libSM\.so\.6|libwayland-client\.so\.0|libfontconfig\.so\.1|libfreetype\.so\.6|libharfbuzz\.so\.0|libpng16\.so\.16|libglib-2\.0\.so\.0|libz\.so\.1|libexpat\.so\.1|libdbus-1\.so\.3|libasound\.so\.2)$'

# Qt's plugins that the program loads on a desktop: X11 with its GL integrations, Wayland (from
# qt6-wayland) with its shells, its decoration and its EGL integration, and the input contexts
# for compose keys and IBus. No image format plugins: the program's images and icon are PNG,
# which Qt Gui reads itself.
plugins=(
    platforms/libqxcb.so
    xcbglintegrations/libqxcb-glx-integration.so
    xcbglintegrations/libqxcb-egl-integration.so
    platforms/libqwayland-generic.so
    platforms/libqwayland-egl.so
    wayland-shell-integration/libxdg-shell.so
    wayland-shell-integration/libwl-shell-plugin.so
    wayland-shell-integration/libivi-shell.so
    wayland-shell-integration/libfullscreen-shell-v1.so
    wayland-decoration-client/libbradient.so
    wayland-graphics-integration-client/libqt-plugin-wayland-egl.so
    platforminputcontexts/libcomposeplatforminputcontextplugin.so
    platforminputcontexts/libibusplatforminputcontextplugin.so
)

strip --strip-unneeded -o "$stage/brallowick-totk" "$program"
for plugin in "${plugins[@]}"; do
    mkdir -p "$stage/plugins/$(dirname "$plugin")"
    strip --strip-unneeded -o "$stage/plugins/$plugin" "$qt_plugins/$plugin"
done

needed() { readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'; }
elf_files() { find "$stage" -type f -exec sh -c 'head -c 4 "$1" | grep -q "^.ELF"' _ {} \; -print; }

# The libraries: everything the program and the plugins need, and what those need, that is not
# the system's. Each comes from Debian's package, stripped.
while :; do
    added=0
    while read -r library; do
        [ -e "$stage/lib/$library" ] && continue
        [[ "$library" =~ $system_libraries ]] && continue
        [ -f "$system_lib/$library" ] || fail "$library is needed but not found in $system_lib"
        strip --strip-unneeded -o "$stage/lib/$library" "$(realpath "$system_lib/$library")"
        added=1
    done < <(elf_files | while read -r file; do needed "$file"; done | sort -u)
    [ "$added" -eq 1 ] || break
done

# ICU: Qt uses it only to collate (the file dialog sorts names with it), to convert legacy text
# encodings and for time zones. Its data library holds all of ICU's data (31 MB); the parts Qt
# never opens are left out: break iterators and their dictionaries, the names of currencies,
# languages, regions, units and time zones, spelled-out numbers, transliteration and the
# Unicode character names.
icu_data="$(cd "$stage/lib" && ls libicudata.so.* 2>/dev/null || true)"
if [ -n "$icu_data" ]; then
    "$root/scripts/trim-icu-data.sh" "$(realpath "$system_lib/$icu_data")" "$stage/lib/$icu_data"
fi

# Run paths: the program finds the libraries in lib/ relative to itself, wherever the folder is
# and whatever the working directory, and so do the plugins. DT_RPATH rather than DT_RUNPATH: it
# comes before LD_LIBRARY_PATH, which Steam sets for what it starts, and the program's also
# serves the libraries, which have no run path of their own (patchelf would grow each by half a
# megabyte to add one).
patchelf --force-rpath --set-rpath '$ORIGIN/lib' "$stage/brallowick-totk"
for plugin in "${plugins[@]}"; do
    patchelf --force-rpath --set-rpath '$ORIGIN/../../lib' "$stage/plugins/$plugin"
done

# Checks: nothing shipped is the system's, every library needed is shipped or the system's, and
# no file asks more of the system's C and C++ libraries than glibc 2.35, GLIBCXX_3.4.30 and
# CXXABI_1.3.13 (Ubuntu 22.04, current SteamOS) give.
for library in "$stage"/lib/*; do
    [[ "$(basename "$library")" =~ $system_libraries ]] &&
        fail "lib/$(basename "$library") is one of the system's libraries and must not be shipped"
done
while read -r file; do
    while read -r library; do
        [ -e "$stage/lib/$library" ] || [[ "$library" =~ $system_libraries ]] ||
            fail "${file#"$stage"/} needs $library, which is neither shipped nor the system's"
    done < <(needed "$file")
done < <(elf_files)
"$root/scripts/check-glibc-ceiling.sh" "$stage"

# The rest of the folder.
printf '[Paths]\nPrefix = .\nPlugins = plugins\n' >"$stage/qt.conf"
# Qt's own texts (Yes, No, the file dialog) in each language the program speaks: the program
# looks for them in translations/ beside it.
mkdir -p "$stage/translations"
for catalogue in "$root"/translations/brallowick_*.ts; do
    language="$(basename "$catalogue" .ts)"
    language="${language#brallowick_}"
    [ "$language" = en ] && continue
    cp "/usr/share/qt6/translations/qtbase_$language.qm" "$stage/translations/" ||
        fail "Qt's texts in $language are missing (Debian's qt6-translations-l10n)"
done
cp "$root/packaging/linux/README.txt" "$stage/README.txt"
# The script that adds the menu entry carries the packages' desktop entry inside: a desktop
# entry in the folder would show as a launcher that cannot start the program (its Exec cannot
# name a path relative to the folder).
sed -e "/^@DESKTOP_ENTRY@\$/{r $root/packaging/brallowick-totk.desktop" -e 'd;}' \
    "$root/packaging/linux/install-menu-entry.sh" >"$stage/install-menu-entry.sh"
chmod 755 "$stage/install-menu-entry.sh"
grep -q '^\[Desktop Entry\]$' "$stage/install-menu-entry.sh" && ! grep -q '@DESKTOP_ENTRY@' "$stage/install-menu-entry.sh" ||
    fail "the desktop entry did not go into install-menu-entry.sh"
cp "$root/packaging/icons/brallowick-totk-256.png" "$stage/brallowick-totk.png"
cp "$root/LICENSE" "$stage/LICENSE"
cp /usr/share/common-licenses/LGPL-3 "$stage/licenses/LGPL-3"
cp /usr/share/common-licenses/GPL-3 "$stage/licenses/GPL-3"
# Each shipped library's Debian copyright file, which names its licence and its authors, and
# the Debian versions, whose sources are at https://sources.debian.org/src/<source>/<version>/
# (or "apt-get source <source>=<version>" on Debian 12).
{
    echo "The libraries in lib/ and plugins/ are Debian 12's, unchanged but for stripping,"
    echo "their run paths and, for libicudata, the data Qt never reads (see README.txt)."
    echo "Each is built from this Debian source package; the source is at"
    echo "https://sources.debian.org/src/<source>/<version>/ or, on Debian 12,"
    echo "\"apt-get source <source>=<version>\". Qt (qt6-base, qt6-wayland) is under the GNU"
    echo "LGPL version 3 (LGPL-3), which is an addition to the GNU GPL version 3 (GPL-3)."
    echo "Each package's copyright file here names its licence and its authors."
    echo
    for file in "$stage"/lib/* "${plugins[@]/#/$qt_plugins/}"; do
        if [ "${file#"$stage"/}" != "$file" ]; then file="$(realpath "$system_lib/$(basename "$file")")"; fi
        dpkg -S "$file" | head -n 1 | cut -d: -f1
    done | sort -u | while read -r package; do
        cp "/usr/share/doc/$package/copyright" "$stage/licenses/$package.copyright"
        dpkg-query -W -f='${source:Package} ${source:Version}   (binary package ${Package})\n' "$package"
    done
} >"$stage/licenses/SOURCES.txt"

tar -C "$build_dir" -czf "$build_dir/$name.tar.gz" "$name"
echo "bundle: $(du -s --apparent-size --block-size=K "$stage" | cut -f1) unpacked," \
    "$(du --apparent-size --block-size=K "$build_dir/$name.tar.gz" | cut -f1) packed," \
    "made in $((SECONDS - started)) s" >&2
echo "$build_dir/$name.tar.gz"
