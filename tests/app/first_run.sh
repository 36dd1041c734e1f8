#!/usr/bin/env bash
# A first run asks for the language; the choice is kept and later runs go straight to the title.
set -euo pipefail
exe=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

"$exe" --headless --frames 3 --prefs "$tmp/prefs.txt" --dump "$tmp/first.json"
printf '2 tap ButtonJapanese\n' > "$tmp/choose.txt"
"$exe" --headless --frames 6 --prefs "$tmp/prefs.txt" --input "$tmp/choose.txt" --dump "$tmp/chosen.json"
"$exe" --headless --frames 3 --prefs "$tmp/prefs.txt" --dump "$tmp/later.json"
python3 - "$tmp" <<'PY'
import json, sys
d = lambda n: json.load(open(f"{sys.argv[1]}/{n}.json"))
first, chosen, later = d("first"), d("chosen"), d("later")
assert first["scene"] == "FirstScene", first["scene"]
assert first["prefs"].get("LANGUAGE", 0) == 0, first["prefs"]
assert chosen["scene"] == "TitleScene", chosen["scene"]
assert chosen["prefs"]["LANGUAGE"] == 2, chosen["prefs"]
assert later["scene"] == "TitleScene", later["scene"]
PY
echo ok
