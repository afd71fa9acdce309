#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; tests that open a window get a
# virtual display when there is no real one.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/tools/setup.sh"
cd "$root/build"
exec "$root/tools/with-display.sh" ctest --output-on-failure -j"$(nproc)" "$@"
