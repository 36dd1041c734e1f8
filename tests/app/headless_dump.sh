#!/usr/bin/env bash
# Runs the executable headless with a short script and checks its dump and its errors.
set -euo pipefail
exe=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

cat > "$tmp/input.txt" <<'IN'
# press the placeholder button twice, hold a key across frames
2 tap buttonPress
5 key space down
7 key space up
9 tap buttonPress
IN
"$exe" --headless --scene PlaceholderScene --frames 12 --seed 7 --prefs "$tmp/prefs.txt" --input "$tmp/input.txt" \
  --dump "$tmp/dump.json" --screenshot "$tmp/shot.png"
python3 - "$tmp/dump.json" "$tmp/shot.png" <<'PY'
import json, sys
d = json.load(open(sys.argv[1]))
assert d["scene"] == "PlaceholderScene", d["scene"]
assert d["frame"] == 12, d["frame"]
assert d["canvases"] == {"canvasPlaceholder": True}, d["canvases"]
for key in ("prefs", "analytics", "music", "sounds", "errors"):
    assert key in d, key
assert open(sys.argv[2], "rb").read(8) == b"\x89PNG\r\n\x1a\n"
PY

# A malformed line is named and the run refused.
printf '0 tap buttonPress\n3 jump\n' > "$tmp/bad.txt"
if "$exe" --headless --frames 5 --prefs "$tmp/p2.txt" --input "$tmp/bad.txt" 2> "$tmp/err.txt"; then
  echo "a malformed script was accepted"; exit 1
fi
grep -q "line 2" "$tmp/err.txt"
# Bad arguments too.
if "$exe" --headless 2> "$tmp/err2.txt"; then echo "--headless without --frames was accepted"; exit 1; fi
if "$exe" --frames ten 2> "$tmp/err3.txt"; then echo "a bad number was accepted"; exit 1; fi
grep -q -- "--frames" "$tmp/err3.txt"
echo ok
