#!/usr/bin/env bash
# Screenshots of the first scenes, the title versions and a few stages, taken headless with the
# runner, plus a contact sheet of every sprite set. A scene the build lacks is skipped with a note.
#
# usage: scripts/screenshots.sh [BUILD_DIR] [OUT_DIR]
#   BUILD_DIR  a build tree, configured and built here if needed (default: build)
#   OUT_DIR    where the PNGs go (default: BUILD_DIR/screenshots)
set -uo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh
build=${1:-build}
out=${2:-$build/screenshots}
game=$build/app/kobushi
assets=$build/app/assets
# A fresh or stale tree is configured and built first, so one command gives current pictures.
if [[ ! -f $build/CMakeCache.txt ]]; then
  cmake -S . -B "$build" -DKOBUSHI_BENCH=OFF -DKOBUSHI_TESTS=OFF -DCMAKE_BUILD_TYPE=Release >/dev/null || exit 1
fi
cmake --build "$build" -j"$JOBS" --target kobushi game_assets >/dev/null || exit 1
if [[ ! -x $game ]]; then
  echo "screenshots: $game is missing after the build" >&2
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
bad=0
# shot NAME SCENE FRAMES PREFS INPUT [STAGE]
shot() {
  local name=$1 scene=$2 frames=$3 prefs=$4 input=$5 stage=${6:-}
  local args=(--headless --frames "$frames" --scene "$scene" --prefs "$prefs" --screenshot "$out/$name.png")
  [[ -n $stage ]] && args+=(--stage "$stage")
  [[ -n $input ]] && args+=(--input "$input")
  [[ -n ${ADS:-} ]] && args+=(--ads "$ADS")
  local log=$work/$name.log
  if "$game" "${args[@]}" >"$log" 2>&1 && [[ -s $out/$name.png ]]; then
    # A scripted event that missed its element leaves a picture of the wrong moment.
    if grep -q 'input script\|no element named' "$log"; then
      echo "screenshots: $name: $(grep -m1 'input script\|no element named' "$log")" >&2
      bad=$((bad + 1))
    fi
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
closed=$(input closed '1 tap buttonTutorialClose')
shot language FirstScene 30 "$(prefs first 0 0 0)" "$none"
shot title_v1 TitleScene 900 "$(prefs v1 1 0)" "$none"
shot title_v1_filter TitleScene 900 "$(prefs v1f 1 1)" "$none"
shot title_v2 TitleScene 900 "$(prefs v2 14 0)" "$none"
shot title_v3 TitleScene 900 "$(prefs v3 22 0)" "$none"
shot title_menu TitleScene 120 "$(prefs menu 1 0)" "$(input menu '20 tap ButtonScreenTap')"
# Frames across each version's drift, for checking that no layer runs into another; the start
# text shows on these (it blinks from frame 721, in version 3 from 811).
for f in 300 1000 1580 2400; do shot "title_v1_f$f" TitleScene "$f" "$(prefs v1 1 0)" "$none"; done
for f in 1000 2200 3380 6080; do shot "title_v2_f$f" TitleScene "$f" "$(prefs v2 14 0)" "$none"; done
for f in 1000 2460; do shot "title_v3_f$f" TitleScene "$f" "$(prefs v3 22 0)" "$none"; done
shot title_v1_ja TitleScene 900 "$(prefs v1ja 1 0 2)" "$none"
settings=$(input settings '20 tap ButtonScreenTap' '30 tap ButtonSetting')
shot title_settings TitleScene 40 "$(prefs settings 1 0)" "$settings"
shot title_settings_ja TitleScene 40 "$(prefs settingsja 1 0 2)" "$settings"
stage=$(prefs stage 1 0)
# Stage 1 opens with its tutorial window up; every other stage 1 shot closes it at frame 1.
shot stage01_tutorial GameMainScene 10 "$stage" "$none" 1
shot stage01_start GameMainScene 30 "$stage" "$closed" 1
shot stage01_walk GameMainScene 40 "$stage" "$(input walk '1 tap buttonTutorialClose' '10 down right')" 1
shot stage01_jump GameMainScene 46 "$stage" "$(input jump '1 tap buttonTutorialClose' '38 down jump' '39 up jump')" 1
shot stage01_punch GameMainScene 23 "$stage" "$(input punch '1 tap buttonTutorialClose' '20 down punch' '21 up punch')" 1
shot stage01_pause GameMainScene 40 "$stage" "$(input pause '1 tap buttonTutorialClose' '20 tap buttonPause')" 1
shot stage01_pause_ja GameMainScene 40 "$(prefs stageja 1 0 2)" "$(input pauseja '1 tap buttonTutorialClose' '20 tap buttonPause')" 1
shot stage01_clear GameMainScene 600 "$stage" solutions/stage_01.txt 1
# Every window of a stage, in both languages (suffix _ja): the tutorial, the clear window, the
# hint flow (ask, wait, the advert, the picture, the failure); the final stage's windows.
hint='1 tap buttonTutorialClose
3 tap buttonPause
5 tap buttonHintsMovie1'
retries=$(for i in 0 1 2 3 4; do echo "$((1 + 5 * i)) tap buttonPause"; echo "$((3 + 5 * i)) tap buttonRetry"; done; echo "38 tap buttonPause"; echo "40 tap buttonRetry")
for lang in en ja; do
  code=1 sfx=""
  [[ $lang == ja ]] && code=2 sfx=_ja
  p=$(prefs "stage$lang" 1 0 $code)
  [[ $lang == ja ]] && shot stage01_tutorial_ja GameMainScene 10 "$p" "$none" 1
  [[ $lang == ja ]] && shot stage01_clear_ja GameMainScene 600 "$p" solutions/stage_01.txt 1
  shot "hint_confirm$sfx" GameMainScene 8 "$p" "$(input "hc$lang" "$hint")" 1
  shot "hint_wait$sfx" GameMainScene 14 "$p" "$(input "hw$lang" "$hint" '7 tap buttonHintConfirmYes')" 1
  shot "hint_advert$sfx" GameMainScene 90 "$p" "$(input "ha$lang" "$hint" '7 tap buttonHintConfirmYes')" 1
  shot "hint_picture$sfx" GameMainScene 260 "$p" "$(input "hp$lang" "$hint" '7 tap buttonHintConfirmYes')" 1
  # A bought hint is stored: the failure starts from preferences of its own.
  ADS=fail-show shot "hint_error$sfx" GameMainScene 60 "$(prefs "error$lang" 1 0 $code)" "$(input "he$lang" "$hint" '7 tap buttonHintConfirmYes')" 1
  # The final stage's windows and its all-clear sign, from its solution.
  end=$(prefs "end$lang" 21 0 $code)
  shot "final_sword$sfx" StageEndScene 1000 "$end" solutions/stage_21.txt 21
  shot "final_treasure$sfx" StageEndScene 2100 "$end" solutions/stage_21.txt 21
  shot "final_all_clear$sfx" StageEndScene 2600 "$end" solutions/stage_21.txt 21
done
# The sixth retry in a row shows an advert (the local stand-in), once one has loaded.
ADS=load-frames=2,show-frames=200 shot retry_advert GameMainScene 42 "$(prefs second 2 0)" "$(input retry "$retries")" 2
[[ -f solutions/stage_22.txt ]] && shot stage22_start GameMainScene 30 "$(prefs stage22 22 0)" "$none" 22
shot title_menu_ja TitleScene 120 "$(prefs menuja 1 0 2)" "$(input menuja '20 tap ButtonScreenTap')"
shot stage14_start GameMainScene 30 "$(prefs stage14 14 0)" "$none" 14
shot stage21_start StageEndScene 30 "$(prefs stage21 21 0)" "$none" 21

if [[ -f $assets/manifest.txt ]]; then
  python3 tools/contact_sheet/contact_sheet.py "$assets" "$out/contact_sheet.png" && ok=$((ok + 1))
fi
echo "screenshots: $ok written, $missing skipped, $bad with input that missed, in $out"
[[ $missing -eq 0 && $bad -eq 0 ]]
