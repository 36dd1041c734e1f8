#!/usr/bin/env bash
# Runs the game in a real window on a virtual display for three seconds and checks that it
# ends cleanly and that its screenshot shows a picture rather than one flat colour.
set -euo pipefail
exe=$1
src=${2:-}
source "$(dirname "$0")/../support/xvfb_setup.sh"

status=0
xvfb-run -a -s "$server" "$exe" --frames 180 --screenshot "$tmp/shot.png" \
  > "$tmp/out.txt" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
  cat "$tmp/out.txt"
  echo "the windowed run ended with status $status"
  exit 1
fi

python3 - "$tmp/shot.png" <<'PY'
import struct, sys, zlib

data = open(sys.argv[1], "rb").read()
assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
pos, idat, header = 8, b"", None
while pos < len(data):
    length, kind = struct.unpack(">I4s", data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + length]
    if kind == b"IHDR":
        header = struct.unpack(">IIBBBBB", body)
    elif kind == b"IDAT":
        idat += body
    pos += 12 + length
width, height, depth, colour, _, _, interlace = header
assert depth == 8 and interlace == 0, header
channels = {0: 1, 2: 3, 4: 2, 6: 4}[colour]
raw = zlib.decompress(idat)
stride = width * channels
rows, prev, at = [], bytearray(stride), 0
for _ in range(height):
    kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
    at += 1 + stride
    for i in range(stride):
        a = line[i - channels] if i >= channels else 0
        b = prev[i]
        c = prev[i - channels] if i >= channels else 0
        if kind == 1:
            line[i] = (line[i] + a) & 255
        elif kind == 2:
            line[i] = (line[i] + b) & 255
        elif kind == 3:
            line[i] = (line[i] + (a + b) // 2) & 255
        elif kind == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    rows.append(bytes(line))
    prev = line
colours = set()
for row in rows[::8]:
    for x in range(0, stride, channels * 8):
        colours.add(row[x:x + min(channels, 3)])
assert width >= 640 and height >= 360, (width, height)
assert len(colours) >= 4, "the screenshot is (nearly) one colour: %d colours" % len(colours)
print("screenshot %dx%d, %d colours sampled" % (width, height, len(colours)))
PY
echo ok
