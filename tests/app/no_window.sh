#!/usr/bin/env bash
# Without a window to play in, the game says so and fails instead of quitting quietly.
set -euo pipefail
exe=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
if SDL_VIDEODRIVER=no-such-driver HOME="$tmp" XDG_DATA_HOME="$tmp" "$exe" --frames 5 2> "$tmp/err.txt"; then
  echo "the game exited 0 without a window"; exit 1
fi
grep -q "window could not be opened" "$tmp/err.txt"
echo ok
