#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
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
