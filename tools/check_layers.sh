#!/usr/bin/env bash
# Fails when an #include in src/ goes the wrong way: the engine (src/platform/) never sees the
# game, and a game folder sees only itself, the folders below it and the engine. The game's
# layers, lowest first, as src/CMakeLists.txt builds them;
# src/app/ sits on top and may include anything.
#   tools/check_layers.sh [ROOT]   ROOT: the tree to check (default: this checkout)
set -euo pipefail

root=$(cd "${1:-"$(dirname "$0")/.."}" && pwd)
src="$root/src"
layers=(core services items heroes level enemies bosses ui)

declare -A rank=([platform]=0)
for i in "${!layers[@]}"; do rank[${layers[$i]}]=$((i + 1)); done
rank[app]=$((${#layers[@]} + 1))

[ -d "$src" ] || { echo "check_layers: no src/ under $root" >&2; exit 2; }

# The src/ folder an include names: relative to the including file when it exists there,
# else from the include root (src/); empty when it is outside src/ (a system or test header).
# Sets `to`.
target_folder() {
  local file=$1 inc=$2 path
  to=""
  if [ -e "${file%/*}/$inc" ]; then
    path=$(realpath -m "${file%/*}/$inc")
  elif [[ $inc == */* && $inc != *..* ]]; then
    path="$src/$inc"
  else
    path=$(realpath -m "$src/$inc")
  fi
  case "$path" in
    "$src"/*/*) path=${path#"$src"/}; to=${path%%/*} ;;
  esac
}

failed=0
while IFS= read -r hit; do
  file=${hit%%:*}
  rest=${hit#*:}
  line=${rest%%:*}
  [[ ${rest#*:} =~ \"([^\"]+)\" ]] && inc=${BASH_REMATCH[1]}
  rel=${file#"$src"/}
  from=${rel%%/*}
  if [ -z "${rank[$from]+x}" ]; then
    echo "src/$rel: src/$from/ has no place in the layer order (tools/check_layers.sh)"
    failed=1
    continue
  fi
  target_folder "$file" "$inc"
  [ -n "$to" ] || continue
  [ "$to" = "$from" ] && continue
  if [ -z "${rank[$to]+x}" ]; then
    echo "src/$rel:$line: includes \"$inc\" from src/$to/, which has no place in the layer order"
    failed=1
  elif [ "$from" = platform ]; then
    echo "src/$rel:$line: the engine includes game code \"$inc\""
    failed=1
  elif [ "${rank[$to]}" -gt "${rank[$from]}" ]; then
    echo "src/$rel:$line: $from/ includes \"$inc\" from $to/, a higher layer"
    failed=1
  fi
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$src" --include='*.h' --include='*.cpp' | sort)

if [ "$failed" -ne 0 ]; then
  echo "check_layers: wrong-way includes (layers, lowest first: platform ${layers[*]} app)"
  exit 1
fi
echo "check_layers: every include goes down the layers"
