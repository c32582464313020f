#!/usr/bin/env bash
# The full test command, which CI runs: installs what is missing, checks the formatting, builds
# with warnings as errors and runs every test; then builds and checks the Debian package and the
# Linux bundle, runs the same tests built with the sanitizers, and the save data fuzzer for a
# bounded time.
#
#   ./scripts/test.sh --quick   builds (warnings as errors) and runs the unit tests only: no
#                               installing, no package, no sanitizers, no fuzzing, no root.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

if [ "${1:-}" = "--quick" ]; then
    "$root/scripts/build.sh" test "$root/build"
    cd "$root/build"
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" --timeout 600 \
        --label-exclude packaging
    exit 0
fi
if [ $# -gt 0 ]; then
    echo "usage: $0 [--quick]" >&2
    exit 2
fi

"$root/scripts/install-dependencies.sh"
"$root/scripts/check-format.sh"
"$root/scripts/build.sh" test "$root/build"
cd "$root/build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" --timeout 600

# The Debian package: built, installed on this machine, started as its menu entry starts it,
# and removed again.
"$root/scripts/package.sh" "$root/build-package"
"$root/tests/packaging/check_deb.sh" "$root"/build-package/brallowick-totk_*.deb

# The Linux bundle for the Steam Deck and other systems, from the same build: packed, held to
# its glibc ceiling, and started in a minimal Debian 12 without Qt (made once, then cached)
# under X11 and Wayland.
bundle_started=$SECONDS
bundle="$("$root/scripts/package-linux.sh" "$root/build-package" | tail -n 1)"
"$root/tests/packaging/check_bundle.sh" "$bundle" "$root/build-package/tools/make_demo_saves"
echo "The Linux bundle was made and checked in $((SECONDS - bundle_started)) s"

# The same suite built with AddressSanitizer and UndefinedBehaviorSanitizer, by clang: GCC 12
# under the sanitizers reports null members inside Qt slot lambdas that are not null. Leaks are
# still caught everywhere but inside Qt and the libraries under it, whose caches live until exit.
"$root/scripts/build.sh" sanitize "$root/build-asan"
cd "$root/build-asan"
ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1 \
    LSAN_OPTIONS="suppressions=$root/tests/sanitizer/lsan.supp:print_suppressions=0" \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" --timeout 900

# The save data fuzzer for a bounded time (BRALLOWICK_FUZZ_SECONDS, default 120).
"$root/scripts/fuzz.sh" "${BRALLOWICK_FUZZ_SECONDS:-120}"

# The Windows program, cross-built and tested under Wine; its zip started from an empty folder.
"$root/scripts/test-windows.sh"
