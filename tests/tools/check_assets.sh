#!/usr/bin/env bash
# check_assets.sh ASSET_SOURCES BUILT_ASSETS KOBUSHI_SYNTH KOBUSHI_MANIFEST KOBUSHI_PACK_IMAGE
# Renders the assets twice more, each in a fresh folder of its own, and fails unless both copies
# and the built one are byte for byte the same; then checks the built manifest: every file it
# names exists, every set names declared images, every clip the game asks for is there and each
# music track is long enough to loop.
set -euo pipefail
src=$1 built=$2 synth=$3 manifest_tool=$4 pack_image=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

checksums() { (cd "$1" && find . -type f ! -name '*.tmp' | LC_ALL=C sort | xargs sha256sum); }

for copy in a b; do
  if ! { cmake -S "$src" -B "$work/$copy" -DKOBUSHI_SYNTH="$synth" -DKOBUSHI_MANIFEST="$manifest_tool" \
           -DKOBUSHI_PACK_IMAGE="$pack_image" &&
         cmake --build "$work/$copy" -j "$(nproc)"; } >"$work/$copy.log" 2>&1; then
    cat "$work/$copy.log"
    echo "FAIL: rendering copy $copy"
    exit 1
  fi
  checksums "$work/$copy/assets" >"$work/$copy.sums"
done
if ! diff "$work/a.sums" "$work/b.sums"; then
  fail "two renders of the same sources differ"
fi
# The built folder may hold files of images since dropped; compare what the render makes.
(cd "$built" && sha256sum --quiet -c "$work/a.sums") || fail "the built assets differ from a fresh render"

m=$built/manifest.txt
[[ -f $m ]] || { echo "FAIL: no manifest at $m"; exit 1; }
declare -A images clips
while read -r kind name path rest; do
  case $kind in
    image) images[$name]=1; [[ -f $built/$path ]] || fail "image $name: $path is missing" ;;
    clip) clips[$name]=$rest; [[ -f $built/$path ]] || fail "clip $name: $path is missing" ;;
  esac
done < <(grep -v '^#' "$m")
while read -r kind name members; do
  [[ $kind == set ]] || continue
  for image in $members; do
    [[ $image == - || -n ${images[$image]:-} ]] || fail "set $name names undeclared image $image"
  done
done < <(grep '^set ' "$m")

sounds="punchSE punchThreeSE makeBoxSE noMakeBoxSE missSE clearSE landingBoxSE landingVaseSE
  landingIronVaseSE breakVaseSE breakVaseLittleVolSE breakMakeBoxSE fallBreakVaseSE punchHitSE
  jackHammerSE jackHammerDigSE jackHammerDigMakeBoxSE breakObjSE hitIronSE breakIronSE
  buttonMultiSwitchSE openMultiSwitchDoorSE breakLaserLittleBatterySE
  breakLaserLittleBatteryVerTwoSE collapseSE getJackHammerSE keyBoxUnLockSE landingKeyBoxSE
  digKeyBoxSE breakKeyBoxSE transformStartSE dynamiteSwitchSE dynamiteStartSE dynamiteCountSE
  dynamiteCountOverSE dynamiteFlashSE dynamiteExplosionSE dynamiteExplosionSimpleSE
  getHolySwordSE digHolySwordPedestalSE breakHolySwordPedestalSE showTreasureItemSE
  getTreasureItemSE EndReturnSE soundTest"
musics="bgm_first_half bgm_second_half bgm_end bgm_get_holy_sword bgm_clear"
for name in $sounds; do
  [[ -n ${clips[$name]:-} ]] || fail "sound $name is not in the manifest"
done
for name in $musics; do
  if [[ -z ${clips[$name]:-} ]]; then
    fail "music $name is not in the manifest"
  elif ! awk -v s="${clips[$name]}" 'BEGIN { exit !(s >= 45) }'; then
    fail "music $name lasts ${clips[$name]} s, under 45 s"
  fi
done

if ((failures > 0)); then
  echo "$failures check(s) failed"
  exit 1
fi
echo "assets: deterministic, ${#images[@]} images and ${#clips[@]} clips all present"
