#!/usr/bin/env bash
# The Windows program: cross-built with its tests (build-windows/), the tests run under Wine,
# the zip packed (build-windows-package/) and started under Wine from an empty folder on a
# virtual display. Each part's time is printed. Called by scripts/test.sh; needs the Linux build
# in build/ for the demo slots.
#
#     ./scripts/test-windows.sh [screenshot folder, default build-windows-package/screenshots]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
shots="${1:-$root/build-windows-package/screenshots}"

part_started=$SECONDS
part_done() {
    echo "windows: $1 took $((SECONDS - part_started)) s"
    part_started=$SECONDS
}

"$root/scripts/build-windows.sh" windows "$root/build-windows"
part_done "cross-building the program and the tests"

cd "$root/build-windows/project"
# One Wine server for all the tests, instead of one started and stopped for each.
export WINEPREFIX="$root/build-windows/project/wine-prefix"
./run-under-wine.sh wineboot -i >/dev/null 2>&1
# The server that made the prefix lingers a few seconds; while it runs, a persistent one cannot
# start (exit code 2). Wait for it to go, start the persistent one, and start Wine's services
# under it here: services started by the first test would hold that test's output open, and
# ctest would wait for it forever.
/usr/lib/wine/wineserver -w || true
/usr/lib/wine/wineserver -p || true
./run-under-wine.sh wineboot >/dev/null 2>&1
status=0
ctest --output-on-failure --parallel "$(nproc)" --timeout 900 || status=$?
/usr/lib/wine/wineserver -k || true
[ "$status" -eq 0 ]
part_done "the tests under Wine"

zip="$("$root/scripts/package-windows.sh" | tail -n 1)"
part_done "packing the zip"

cmake --build "$root/build" --target make_demo_saves >/dev/null
bash "$root/tests/windows/check_zip.sh" "$zip" "$root/build/tools/make_demo_saves" "$shots"
part_done "starting the zip under Wine"
