#!/usr/bin/env bash
# Screenshots of the first scenes and stage 1, taken headless with the runner, plus a contact
# sheet of every sprite set. A scene the build does not have yet is skipped with a note.
#
# usage: scripts/screenshots.sh [BUILD_DIR] [OUT_DIR]
#   BUILD_DIR  a configured and built tree holding app/kobushi (default: build)
#   OUT_DIR    where the PNGs go (default: BUILD_DIR/screenshots)
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=${2:-$build/screenshots}
game=$build/app/kobushi
assets=$build/app/assets
if [[ ! -x $game ]]; then
  echo "screenshots: $game is missing; build the kobushi target first" >&2
  exit 1
fi
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A preferences file: a language chosen, the given last-played stage and sunset filter.
prefs() {  # NAME LAST_STAGE FILTER [LANGUAGE]
  local f=$work/$1.prefs
  {
    echo "kobushi-prefs 1"
    [[ ${4:-1} != 0 ]] && echo "i LANGUAGE ${4:-1}"
    echo "i LAST_PLAY_STAGE_NO $2"
    echo "i MODE_FILTER $3"
    echo "i CLEAR_STAGE_NO 1"
  } >"$f"
  echo "$f"
}

ok=0
missing=0
# shot NAME SCENE FRAMES PREFS INPUT [STAGE]
shot() {
  local name=$1 scene=$2 frames=$3 prefs=$4 input=$5 stage=${6:-}
  local args=(--headless --frames "$frames" --scene "$scene" --prefs "$prefs" --screenshot "$out/$name.png")
  [[ -n $stage ]] && args+=(--stage "$stage")
  [[ -n $input ]] && args+=(--input "$input")
  local log=$work/$name.log
  if "$game" "${args[@]}" >"$log" 2>&1 && [[ -s $out/$name.png ]]; then
    echo "screenshots: $out/$name.png"
    ok=$((ok + 1))
  else
    echo "screenshots: skipped $name (scene \"$scene\" not available in this build?): $(grep -m1 -i 'scene\|error' "$log" || tail -n1 "$log")" >&2
    missing=$((missing + 1))
  fi
}

input() {  # NAME LINES...
  local f=$work/$1.input
  shift
  printf '%s\n' "$@" >"$f"
  echo "$f"
}

none=$(input none "# no input")
shot language FirstScene 30 "$(prefs first 0 0 0)" "$none"
shot title_v1 TitleScene 900 "$(prefs v1 1 0)" "$none"
shot title_v1_filter TitleScene 900 "$(prefs v1f 1 1)" "$none"
shot title_v2 TitleScene 900 "$(prefs v2 14 0)" "$none"
shot title_v3 TitleScene 900 "$(prefs v3 22 0)" "$none"
shot title_menu TitleScene 60 "$(prefs menu 1 0)" "$(input menu '20 tap buttonScreenTap')"
stage=$(prefs stage 1 0)
shot stage01_start GameMainScene 10 "$stage" "$none" 1
shot stage01_punch GameMainScene 40 "$stage" "$(input punch '20 down punch' '22 up punch')" 1
shot stage01_pause GameMainScene 40 "$stage" "$(input pause '20 down pause' '21 up pause')" 1
# Walk to the goal: stage 1 starts the player facing left, so the walk goes left.
shot stage01_clear GameMainScene 900 "$stage" "$(input clear '10 down left' '600 up left' '610 down right' '890 up right')" 1

if [[ -f $assets/manifest.txt ]]; then
  python3 tools/contact_sheet/contact_sheet.py "$assets" "$out/contact_sheet.png" && ok=$((ok + 1))
fi
echo "screenshots: $ok written, $missing skipped, in $out"
