#!/usr/bin/env bash
# Asks for a window far larger than a driver can draw (a software GL crashes at 32767 x 32767)
# on a virtual display: the run ends cleanly and draws, its drawable held within the limit.
set -euo pipefail
exe=$1
src=${2:-}
source "$(dirname "$0")/../support/xvfb_setup.sh"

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
