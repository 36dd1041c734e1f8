# Sourced by the build scripts: JOBS, how many jobs the build and the tests run at once, from
# KOBUSHI_JOBS (default: one a processor).
JOBS=${KOBUSHI_JOBS:-$(nproc)}
if ! [[ $JOBS =~ ^[1-9][0-9]*$ ]]; then
  echo "KOBUSHI_JOBS must be a whole number above 0, not \"$JOBS\"" >&2
  exit 2
fi
