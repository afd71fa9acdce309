#!/usr/bin/env bash
# Fails when a folder of src/ includes a folder above it, or when a folder of the game's model
# includes the engine's overlays (it tells a view, which hud/ implements). The layers, lowest
# first, are those of docs/architecture.md; a folder may include itself and any folder below it.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../src"
layers=(base app level world items siege actions orders characters hud script game states)
rank() {
  local i
  for i in "${!layers[@]}"; do [ "${layers[$i]}" = "$1" ] && { echo "$i"; return; }; done
  echo -1
}
model=(world items siege actions orders characters script)
status=0
for folder in */; do
  folder=${folder%/}
  own=$(rank "$folder")
  if [ "$own" -lt 0 ]; then
    echo "src/$folder is not a layer of docs/architecture.md"
    status=1
    continue
  fi
  while IFS=: read -r file line text; do
    target=$(sed -E 's|#include "([a-z]+)/.*|\1|' <<<"$text")
    [ "$(rank "$target")" -gt "$own" ] && { echo "$file:$line: $folder includes $target, a layer above it"; status=1; }
  done < <(grep -Hn '^#include "[a-z]*/' "$folder"/* 2>/dev/null || true)
  if [[ " ${model[*]} " == *" $folder "* ]]; then
    while IFS=: read -r file line text; do
      echo "$file:$line: $folder draws no overlay: it tells a view of hud/ instead"
      status=1
    done < <(grep -Hn '^#include <Overlay/' "$folder"/* 2>/dev/null || true)
  fi
done
exit $status
