#!/usr/bin/env bash
# The sanitizer step of CI, after tools/test.sh. In build-asan/, with clang:
#  1. builds the game library, the checker and every test program that needs no display with
#     AddressSanitizer and UndefinedBehaviorSanitizer (-DQUELLMARK_SANITIZE=ON), and runs those
#     tests (ctest -LE display); the media they read are made there too, by the sanitized tools;
#  2. builds the fuzz targets of the level data, of the input recordings, of the settings file and
#     of the camera scripts (-DQUELLMARK_FUZZ=ON) and runs each for FUZZ_SECONDS (60) on its
#     corpus, tools/fuzz/corpus/TARGET/, copied so that the corpus in the repository stays as it
#     is. An input that crashes is written to build-asan/fuzz/: keep it in
#     tests/fixtures/level/fuzz/ once mended (a recording's as a case of
#     tests/app/ReplayFileTest.cpp, a settings file's as one of tests/app/SettingsTest.cpp, a
#     camera script's as one of tests/states/CameraScriptTest.cpp).
#  3. between the two, plays the soak's short form (tools/soak.sh --short).
# Installs what is missing first. Exits non-zero when a test, the soak or a fuzz target failed.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-asan"
seconds="${FUZZ_SECONDS:-60}"
# A fixed seed makes the minute of CI the same minute each time; set FUZZ_SEED=0 to explore.
seed="${FUZZ_SEED:-1}"
jobs="$(nproc)"

"$root/tools/setup.sh" --sanitizers --install-only

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DQUELLMARK_SANITIZE=ON -DQUELLMARK_FUZZ=ON >/dev/null
cmake --build "$build" -j"$jobs" --target quellmark_headless_tests fuzz_scene fuzz_texts fuzz_userdata fuzz_replay fuzz_settings fuzz_camera

export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"

failed=()
# The window test programs are not built here: CTest still lists each as *_NOT_BUILT.
if ! (cd "$build" && ctest -LE display -E '_NOT_BUILT$' --output-on-failure -j"$jobs"); then
  failed+=("tests")
fi

# The soak's short form: recorded games and random input under the sanitizers (tools/soak.sh).
if ! "$root/tools/soak.sh" --short; then
  failed+=("soak")
fi

mkdir -p "$build/fuzz"
for target in scene texts userdata replay settings camera; do
  corpus="$build/fuzz/corpus-$target"
  rm -rf "$corpus"
  cp -r "$root/tools/fuzz/corpus/$target" "$corpus"
  seeds=()
  [ "$target" = scene ] && seeds=("$root/tests/fixtures/level" "$root/tests/fixtures/level/fuzz")
  # Settings files are read up to 16 KiB: inputs a little longer reach what lies past it.
  limits=()
  [ "$target" = settings ] && limits=(-max_len=20000)
  echo "Fuzzing $target for $seconds s"
  if (cd "$build/fuzz" && "$build/bin/fuzz_$target" -seed="$seed" -max_total_time="$seconds" -dict="$root/tools/fuzz/$target.dict" \
        "${limits[@]}" -artifact_prefix="$build/fuzz/$target-" "$corpus" "${seeds[@]}" >"$target.log" 2>&1); then
    grep -a '^Done' "$build/fuzz/$target.log" || true
  else
    tail -n 60 "$build/fuzz/$target.log"
    failed+=("fuzz_$target")
  fi
done

if ((${#failed[@]})); then
  echo "sanitize.sh: failed: ${failed[*]}" >&2
  exit 1
fi
echo "sanitize.sh: the sanitized tests and the fuzz targets found nothing"
