#!/usr/bin/env bash
# The soak: the balance run built with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-asan/ (configured as tools/sanitize.sh configures it) plays every recorded game of a
# shipped level in tests/fixtures/replays/ back to back, then random players with seeds 1, 2,
# 3 ... on the two levels in turn, two of random pointer input (--random-input) then two of random
# requests (--random-requests), until the game time played reaches the total asked and random
# players have played for a least time of their own.
# Any sanitizer report or crash stops it with a non-zero exit; it ends by printing the game time
# played and the wall time taken.
#
#   tools/soak.sh                 one hour of game time, half an hour of it random players at least
#   tools/soak.sh --short         the recordings and ten minutes of random players (CI)
#   tools/soak.sh --total SECONDS
#   tools/soak.sh --no-build      play with the balance run already built
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-asan"
total=3600
least=1800
game=900
build_first=1
while (($#)); do
  case "$1" in
    --short) total=0; least=600; game=300 ;;
    --total) total="$2"; shift ;;
    --no-build) build_first=0 ;;
    *) echo "usage: tools/soak.sh [--short | --total SECONDS] [--no-build]" >&2; exit 2 ;;
  esac
  shift
done

if ((build_first)); then
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DQUELLMARK_SANITIZE=ON -DQUELLMARK_FUZZ=ON >/dev/null
  cmake --build "$build" -j"$(nproc)" --target quellmark-balance
fi

export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:abort_on_error=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
export QUELLMARK_HOME="$home"
levels="$build/share/quellmark/media/levels"
tool="$build/bin/quellmark-balance"
log="$build/soak.log"
: >"$log"

played=0
random=0
started=$(date +%s)
# Seconds of game time from the report's last line, where the game's clock is m:ss.cc.
clock_of() {
  grep -oE '[0-9]+:[0-9]{2}\.[0-9]{2}' <<<"$1" | head -n 1 | awk -F: '{ printf "%.2f", $1 * 60 + $2 }'
}
play() {
  local what="$1"; shift
  local output
  if ! output="$("$tool" "$@" 2>>"$log")"; then
    echo "$output" >>"$log"
    tail -n 40 "$log"
    echo "soak.sh: $what failed after $(awk -v s="$played" 'BEGIN { printf "%.0f", s }') s of game time" >&2
    exit 1
  fi
  local last seconds
  last="$(tail -n 1 <<<"$output")"
  seconds="$(clock_of "$last")"
  played="$(awk -v a="$played" -v b="${seconds:-0}" 'BEGIN { printf "%.2f", a + b }')"
  printf '%-40s %s\n' "$what" "$last"
}

for recording in "$root"/tests/fixtures/replays/*.replay; do
  level="$(sed -n 2p "$recording" | cut -d' ' -f2)"
  [ -f "$levels/$level" ] || continue
  play "$(basename "$recording")" "$levels/$level" --replay "$recording"
done

seed=1
scenes=("$levels/scene.scene" "$levels/tutorial.scene")
while awk -v a="$played" -v t="$total" -v r="$random" -v l="$least" 'BEGIN { exit !(a < t || r < l) }'; do
  left="$(awk -v a="$played" -v t="$total" -v r="$random" -v l="$least" -v g="$game" \
    'BEGIN { x = t - a; if (l - r > x) x = l - r; printf "%.2f", (x < g ? x : g) }')"
  scene="${scenes[$((seed % ${#scenes[@]}))]}"
  before="$played"
  if (((seed / 2) % 2 == 0)); then
    play "random input $seed on $(basename "$scene")" "$scene" --random-input "$seed" --for "$left"
  else
    play "random requests $seed on $(basename "$scene")" "$scene" --random-requests "$seed" --for "$left"
  fi
  random="$(awk -v r="$random" -v a="$played" -v b="$before" 'BEGIN { printf "%.2f", r + a - b }')"
  seed=$((seed + 1))
done

echo "soak.sh: $(awk -v s="$played" 'BEGIN { printf "%d:%02d", s / 60, s % 60 }') of game time ($(awk -v s="$random" 'BEGIN { printf "%d:%02d", s / 60, s % 60 }') of it random players) in $(($(date +%s) - started)) s of wall time, no sanitizer report"
