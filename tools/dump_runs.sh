#!/usr/bin/env bash
# Plays every stage solution and a few random input scripts headless with one build and keeps
# each run's dump, so that two builds can be compared file by file (cmp): a change that must not
# alter the game leaves every dump byte-identical.
# usage: tools/dump_runs.sh BUILD_DIR OUT_DIR [RANDOM_RUNS]
set -euo pipefail
build=$1
out=$2
randoms=${3:-24}
root="$(cd "$(dirname "$0")/.." && pwd)"
exe="$build/app/kobushi"
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# run NAME SCENE STAGE SCRIPT: to the script's last frame and 300 more.
run() {
  local name=$1 scene=$2 stage=$3 script=$4
  local last
  last=$(sed 's/#.*//' "$script" | awk 'NF { if ($1 + 0 > m) m = $1 + 0 } END { print m + 0 }')
  rm -f "$tmp/prefs.txt"
  "$exe" --headless --scene "$scene" --stage "$stage" --frames $((last + 300)) --seed 1 \
    --prefs "$tmp/prefs.txt" --input "$script" --dump "$out/$name.json" 2>"$out/$name.err"
}

for script in "$root"/solutions/stage_*.txt; do
  n=$(basename "$script" .txt)
  n=$((10#${n#stage_}))
  scene=GameMainScene
  [ "$n" -eq 21 ] && scene=StageEndScene
  run "stage_$n" "$scene" "$n" "$script"
done

for i in $(seq 1 "$randoms"); do
  # Stages in turn, the final and the bonus stage among them; every other run keeps to the stage.
  stages=(1 21 2 22 3 4 5 6)
  stage=${stages[$(((i - 1) % ${#stages[@]}))]}
  scene=GameMainScene
  [ "$stage" -eq 21 ] && scene=StageEndScene
  flags=()
  [ $((i % 2)) -eq 0 ] && flags=(--no-menu)
  python3 "$root/tools/random_input.py" --seed "$i" --frames 4000 "${flags[@]}" >"$tmp/random_$i.txt"
  run "random_$i" "$scene" "$stage" "$tmp/random_$i.txt"
done
echo "dumps in $out"
