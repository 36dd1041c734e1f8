#!/usr/bin/env bash
# Stage 1 played by its solution dumps the same state in a real window on a virtual display as
# headless: the window paces frames in real time, but each frame is the same fixed step.
set -euo pipefail
exe=$1
src=$2
source "$(dirname "$0")/../support/xvfb_setup.sh"

run=(--frames 540 --scene GameMainScene --stage 1 --seed 3 --input "$src/solutions/stage_01.txt")
"$exe" --headless "${run[@]}" --prefs "$tmp/headless.prefs" --dump "$tmp/headless.json"
status=0
xvfb-run -a -s "$server" "$exe" "${run[@]}" --prefs "$tmp/window.prefs" --dump "$tmp/window.json" \
  > "$tmp/out.txt" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
  cat "$tmp/out.txt"
  echo "the windowed run ended with status $status"
  exit 1
fi

python3 - "$tmp/headless.json" "$tmp/window.json" <<'PY'
import json, sys

headless, window = (json.load(open(p)) for p in sys.argv[1:3])
assert "CLEAR_STAGE_NO" in headless["prefs"], "the solution did not clear the stage headless"
# What was played comes from the recording audio that only a headless run keeps; a window plays
# through the mixer, which keeps no record, so its lists are empty. Everything else must agree.
for key in ("sounds", "music"):
    headless.pop(key)
    window.pop(key)
differ = sorted(k for k in set(headless) | set(window) if headless.get(k) != window.get(k))
if differ:
    for k in differ:
        print("%s\n  headless: %.300s\n  window:   %.300s" % (k, json.dumps(headless.get(k)), json.dumps(window.get(k))))
    sys.exit(1)
print("headless and windowed dumps agree on %d fields" % len(headless))
PY
echo ok
