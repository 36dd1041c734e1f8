#!/usr/bin/env bash
# The build scripts run as many build and test jobs as KOBUSHI_JOBS says, one a processor when
# it is unset, and refuse a count that is not a number. They run on a copy of themselves with
# stand-ins for cmake, ctest and the package query, so nothing is built or installed.
set -euo pipefail
src=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

mkdir -p "$tmp/repo/scripts" "$tmp/repo/build/app" "$tmp/bin"
cp "$src"/scripts/*.sh "$tmp/repo/scripts/"
log=$tmp/calls.txt
for tool in cmake ctest; do
  printf '#!/bin/sh\necho "%s $*" >> "%s"\n' "$tool" "$log" > "$tmp/bin/$tool"
done
printf '#!/bin/sh\necho "install ok installed"\n' > "$tmp/bin/dpkg-query"
printf '#!/bin/sh\necho 7\n' > "$tmp/bin/nproc"
printf '#!/bin/sh\necho "kobushi $*" >> "%s"\n' "$log" > "$tmp/repo/build/app/kobushi"
chmod +x "$tmp"/bin/* "$tmp/repo/build/app/kobushi"

# run SCRIPT JOBS: the calls the script made, one a line; JOBS "-" leaves KOBUSHI_JOBS unset.
run() {
  : > "$log"
  local env=(env -u KOBUSHI_JOBS -u KOBUSHI_TEST_BUILD PATH="$tmp/bin:$PATH")
  [[ $2 != - ]] && env+=(KOBUSHI_JOBS="$2")
  "${env[@]}" bash "$tmp/repo/scripts/$1" > "$tmp/out.txt" 2>&1
}
expect() {  # SCRIPT JOBS LINE...: each line was called
  local script=$1 jobs=$2
  shift 2
  run "$script" "$jobs" || { cat "$tmp/out.txt"; echo "$script with KOBUSHI_JOBS=$jobs failed"; exit 1; }
  for line in "$@"; do
    grep -qxF -- "$line" "$log" || { cat "$log"; echo "$script with KOBUSHI_JOBS=$jobs did not call: $line"; exit 1; }
  done
}

expect test.sh 3 "cmake --build build-test -j3" "ctest --test-dir build-test --output-on-failure -j3"
expect test.sh - "cmake --build build-test -j7" "ctest --test-dir build-test --output-on-failure -j7"
expect play.sh 2 "cmake --build build -j2 --target kobushi"
expect play.sh - "cmake --build build -j7 --target kobushi"

for script in test.sh play.sh; do
  for bad in 0 four -1; do
    if run "$script" "$bad"; then echo "$script accepted KOBUSHI_JOBS=$bad"; exit 1; fi
    grep -q "KOBUSHI_JOBS" "$tmp/out.txt" || { cat "$tmp/out.txt"; echo "$script: no word of KOBUSHI_JOBS"; exit 1; }
    [[ ! -s $log ]] || { cat "$log"; echo "$script built with KOBUSHI_JOBS=$bad"; exit 1; }
  done
done
echo ok
