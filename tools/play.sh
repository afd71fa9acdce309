#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game. Options go to the game (see --help).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/tools/setup.sh"
[ -n "${DISPLAY:-}" ] || echo "No display: the game runs on a virtual one (add --frames N to end it)."
exec "$root/tools/with-display.sh" "$root/build/bin/quellmark" "$@"
