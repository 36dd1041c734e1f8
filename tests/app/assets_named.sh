#!/usr/bin/env bash
# Every sprite set, image and clip the scenes ask for exists: a run of each scene (and a punch,
# a jump and a made box on a stage) logs no missing asset.
set -euo pipefail
exe=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

printf '1 tap ButtonEnglish\n' > "$tmp/english.txt"
"$exe" --headless --frames 3 --prefs "$tmp/prefs.txt" --input "$tmp/english.txt"
cat > "$tmp/play.txt" <<'IN'
2 tap buttonTutorialClose
10 down punch
12 up punch
30 down jump
32 up jump
80 down makebox
82 up makebox
120 down right
160 up right
200 tap buttonPause
IN
runs=(
  "--scene FirstScene"
  "--scene TitleScene"
  "--scene GameMainScene --stage 1 --input $tmp/play.txt"
  "--scene GameMainScene --stage 14 --input $tmp/play.txt"
  "--scene StageEndScene --stage 21 --input $tmp/play.txt"
  "--scene GameMainScene --stage 22 --input $tmp/play.txt"
)
i=0
for args in "${runs[@]}"; do
  # shellcheck disable=SC2086
  "$exe" --headless $args --frames 240 --prefs "$tmp/prefs.txt" --dump "$tmp/run$i.json" 2> "$tmp/err$i.txt"
  i=$((i + 1))
done
python3 - "$tmp" "${#runs[@]}" <<'PY'
import json, sys
missing = []
for i in range(int(sys.argv[2])):
    d = json.load(open(f"{sys.argv[1]}/run{i}.json"))
    missing += [f"{d['scene']}: {e}" for e in d["errors"] if e.startswith("assets:")]
if missing:
    print("\n".join(sorted(set(missing))))
    sys.exit(1)
PY
echo ok
