#!/usr/bin/env bash
# Installs what building, playing and testing the game need on Debian 12, then configures
# and builds it in build/. Safe to run again: installs only what is missing.
#   --sanitizers    also install what the sanitizer step needs (tools/sanitize.sh)
#   --install-only  install, do not build
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config
  libogre-1.12-dev ogre-1.12-tools
  libcegui-mk2-dev libois-dev libtinyxml-dev
  libsdl2-dev libsdl2-mixer-dev
  libgtest-dev libbenchmark-dev
  python3 python3-pil python3-numpy fonts-dejavu-core
  vorbis-tools lame sox
  xvfb xauth xdotool libgl1-mesa-dri
)
# The sanitizer step builds with clang; libFuzzer and the sanitizers' runtimes come with its
# compiler-rt package.
SANITIZER_PACKAGES=(clang libclang-rt-14-dev)

build=true
for argument in "$@"; do
  case "$argument" in
    --sanitizers) PACKAGES+=("${SANITIZER_PACKAGES[@]}") ;;
    --install-only) build=false ;;
    *) echo "setup.sh: unknown option $argument" >&2; exit 2 ;;
  esac
done

missing=()
for package in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

$build || exit 0
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" -j"$(nproc)"
