#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; then the same tests built with the
# sanitizers, and the save data fuzzer for a bounded time.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-dependencies.sh"
"$root/scripts/build.sh" "$root/build"
cd "$root/build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" --timeout 600

# The Debian package: built, installed on this machine, started as its menu entry starts it,
# and removed again.
"$root/scripts/package.sh" "$root/build-package"
"$root/scripts/check-package.sh" "$root"/build-package/brallowick-totk_*.deb

# The same suite built with AddressSanitizer and UndefinedBehaviorSanitizer, by clang: GCC 12
# under the sanitizers reports null members inside Qt slot lambdas that are not null. Leaks are
# still caught everywhere but inside Qt and the libraries under it, whose caches live until exit.
"$root/scripts/build.sh" "$root/build-asan" -DCMAKE_CXX_COMPILER=clang++ \
    -DBRALLOWICK_SANITIZE=ON -DBRALLOWICK_BUILD_BENCHMARKS=OFF
cd "$root/build-asan"
ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1 \
    LSAN_OPTIONS="suppressions=$root/tests/sanitizer/lsan.supp:print_suppressions=0" \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" --timeout 900

# The save data fuzzer for a bounded time (BRALLOWICK_FUZZ_SECONDS, default 120).
"$root/scripts/fuzz.sh" "${BRALLOWICK_FUZZ_SECONDS:-120}"
