#!/usr/bin/env bash
# Hint images from the committed stage solutions: for each assets/hints/stage_NN.txt it plays
# solutions/stage_NN.txt headless (stage_trace) to each hint's frame, scales the picture of the
# stage world, without the play buttons, to the hint window's picture as a palette PNG
# (pngquant), draws the hint's marks over it and writes assets/images/hint_stageNN_K.svg and the
# "hint.stageNN" block of assets/sprites.txt. Run it again after changing a stage, its solution
# or its hint description.
#
# usage: scripts/hints.sh [BUILD_DIR]   (default: build; configured and built here if needed)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
if [[ ! -f $build/CMakeCache.txt ]]; then
  cmake -S . -B "$build" -DKOBUSHI_BENCH=OFF -DKOBUSHI_TESTS=OFF -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" -j"${KOBUSHI_JOBS:-$(nproc)}" --target kobushi stage_trace >/dev/null
python3 tools/hints/make_hints.py "$build/stage_trace" assets
