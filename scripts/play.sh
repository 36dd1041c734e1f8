#!/usr/bin/env bash
# Sets up, builds and starts the game in a window. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DKOBUSHI_TESTS=OFF -DKOBUSHI_BENCH=OFF >/dev/null
cmake --build build -j"$JOBS" --target kobushi
exec ./build/app/kobushi "$@"
