#!/usr/bin/env bash
# Runs a command on the present display, or on a virtual one (Xvfb) when there is none.
set -euo pipefail
if [ -n "${DISPLAY:-}" ] && xdotool getdisplaygeometry >/dev/null 2>&1; then
  exec "$@"
fi
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
exec xvfb-run -a -s "-screen 0 1920x1080x24" "$@"
