#!/usr/bin/env bash
# Builds the save data fuzzer (clang, AddressSanitizer, UndefinedBehaviorSanitizer) into
# build-fuzz/ and runs it for the given number of seconds (default 120) from the committed seed
# corpus. Inputs it finds are kept in build-fuzz/fuzz-corpus for the next run; a failing input
# is written to build-fuzz/fuzz-artifacts/ and the script exits non-zero.
#
#     ./scripts/fuzz.sh          # about two minutes, as CI runs it
#     ./scripts/fuzz.sh 3600     # an hour
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-120}"
build_dir="$root/build-fuzz"

(cd "$root" && cmake --preset fuzz -B "$build_dir" >/dev/null)
cmake --build "$build_dir" --target save_data_fuzzer --parallel "$(nproc)"

# The committed seeds stay as they are; new inputs go to the build directory's corpus.
mkdir -p "$build_dir/fuzz-corpus" "$build_dir/fuzz-artifacts"
"$build_dir/tests/fuzz/save_data_fuzzer" \
    -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$build_dir/fuzz-artifacts/" \
    "$build_dir/fuzz-corpus" "$root/tests/fuzz/corpus" 2>"$build_dir/fuzz.log" || {
    tail -n 60 "$build_dir/fuzz.log" >&2
    echo "The fuzzer found a failing input; see $build_dir/fuzz-artifacts/" >&2
    exit 1
}
grep '^stat::' "$build_dir/fuzz.log"
