# Sourced by the windowed tests: a scratch folder ($tmp, removed on exit) holding the game's
# data folder, and the virtual display's options ($server) for the executable $exe, with the
# source tree $src for the leak suppressions.

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

if ! command -v xvfb-run > /dev/null; then
  echo "xvfb-run is missing"
  exit 1
fi

# The game writes its preferences into the data folder; keep that inside the scratch folder.
export HOME="$tmp/home" XDG_DATA_HOME="$tmp/data"
mkdir -p "$HOME" "$XDG_DATA_HOME"

# Under AddressSanitizer the display offers no GLX: Mesa's GL driver leaks from a library it
# unloads before exit, where no suppression can name it. The window then uses SDL's software
# renderer; SDL's own leaks are in the suppression file.
server="-screen 0 1280x720x24"
if grep -qa __asan_init "$exe"; then
  server="$server -extension GLX"
  if [ -n "${src:-}" ] && [ -f "$src/tests/lsan.supp" ]; then
    export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$src/tests/lsan.supp}
  fi
fi
