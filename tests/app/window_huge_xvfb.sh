#!/usr/bin/env bash
# Asks for a window far larger than a driver can draw (a software GL crashes at 32767 x 32767)
# on a virtual display: the run ends cleanly and draws, its drawable held within the limit.
set -euo pipefail
exe=$1
src=${2:-}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

if ! command -v xvfb-run > /dev/null; then
  echo "xvfb-run is missing"
  exit 1
fi
export HOME="$tmp/home" XDG_DATA_HOME="$tmp/data"
mkdir -p "$HOME" "$XDG_DATA_HOME"

# As in window_xvfb.sh: under AddressSanitizer the display offers no GLX and SDL draws in
# software; otherwise Mesa's software GL draws.
server="-screen 0 1280x720x24"
if grep -qa __asan_init "$exe"; then
  server="$server -extension GLX"
  if [ -n "$src" ] && [ -f "$src/tests/lsan.supp" ]; then
    export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$src/tests/lsan.supp}
  fi
fi

status=0
xvfb-run -a -s "$server" "$exe" --window 32767x32767 --frames 20 --prefs "$tmp/prefs.txt" \
  --screenshot "$tmp/shot.png" > "$tmp/out.txt" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
  tail -20 "$tmp/out.txt"
  echo "the run with a 32767 x 32767 window ended with status $status"
  exit 1
fi

python3 - "$tmp/shot.png" <<'PY'
import struct, sys

data = open(sys.argv[1], "rb").read(32)
assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
width, height = struct.unpack(">II", data[16:24])
assert 1280 < width <= 8192 and 1280 < height <= 8192, (width, height)
print("drawn at %dx%d" % (width, height))
PY
echo ok
