#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program from the project's root, where its
# images and its remembered-path file live.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-dependencies.sh"
"$root/scripts/build.sh" "$root/build"
cd "$root"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: brallowick-totk is a desktop program and needs a window system." >&2
    echo "On a machine without a screen, run it under a virtual display:" >&2
    echo "    xvfb-run -a ./scripts/run.sh" >&2
    exit 1
fi
exec "$root/build/src/brallowick-totk"
