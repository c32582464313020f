#!/usr/bin/env bash
# Builds the Debian package into build-package/ (or the directory given as $1): an optimised build
# of the program that carries its images, checked to start in an empty folder, then packed by
# CPack. Prints the package's path on its last line.
#
#     ./scripts/package.sh
#     sudo apt-get install ./build-package/brallowick-totk_*.deb
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build_dir="${1:-$root/build-package}"
"$root/scripts/build.sh" packaged "$build_dir"
(cd "$build_dir" && ctest -L packaging --output-on-failure --timeout 120)
rm -f "$build_dir"/brallowick-totk_*.deb
(cd "$build_dir" && cpack -G DEB >/dev/null)
package="$(ls "$build_dir"/brallowick-totk_*.deb)"
echo "$package"
