#!/usr/bin/env bash
# Builds a Release tree with the benchmarks and prints every performance figure of the game as
# one table, each beside its goal: the micro benchmarks, whole runs in a window (Xvfb, software
# GL) of the title, stage 1, a crowded stage, the stage with the most images and the final
# stage, and headless frames a second.
# With a file argument the table is written there too.
# KOBUSHI_BENCH_CORE (default 0) is the processor the timed runs are pinned to, KOBUSHI_BENCH_REPS
# (default 5) how many times each is repeated; medians are reported.
set -euo pipefail
OUT=""
if [ $# -gt 0 ]; then OUT=$(realpath -m -- "$1"); fi
cd "$(dirname "$0")/.."
source scripts/jobs.sh
bash scripts/setup.sh
BUILD=${KOBUSHI_BENCH_BUILD:-build-bench}
CORE=${KOBUSHI_BENCH_CORE:-0}
REPS=${KOBUSHI_BENCH_REPS:-5}
if ! [[ $REPS =~ ^[1-9][0-9]*$ ]]; then
  echo "KOBUSHI_BENCH_REPS must be a whole number above 0, not \"$REPS\"" >&2
  exit 2
fi
HEADLESS_FRAMES=20000

# The build's own output goes to stderr: stdout is the table alone.
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DKOBUSHI_TESTS=OFF -DKOBUSHI_BENCH=ON >/dev/null
cmake --build "$BUILD" -j"$JOBS" --target kobushi kobushi_bench >&2
exe=$PWD/$BUILD/app/kobushi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# The game writes its preferences into the data folder; keep that inside the scratch folder.
export HOME="$tmp/home" XDG_DATA_HOME="$tmp/data"
mkdir -p "$HOME" "$XDG_DATA_HOME"

# The frame after a solution's last event, plus a second to see the stage clear.
frames_of() { echo $(($(awk '!/^[[:space:]]*(#|$)/ {print $1}' "$1" | sort -n | tail -1) + 60)); }

echo "micro benchmarks (pinned to processor $CORE, $REPS repetitions)..." >&2
# The speed rows with their repetitions interleaved, so that a load drifting meanwhile favours
# neither side of a ratio; the memory and re-entry rows on their own, in order: interleaved, the
# 354 MB reference evicts every cache before the next row, and re-entry runs in a warm heap.
taskset -c "$CORE" "$BUILD/bench/kobushi_bench" --benchmark_filter='-Bytes|Reentry' --benchmark_repetitions="$REPS" \
  --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
  --benchmark_out="$tmp/micro.json" --benchmark_out_format=json > "$tmp/micro.txt"
taskset -c "$CORE" "$BUILD/bench/kobushi_bench" --benchmark_filter='Bytes|Reentry' --benchmark_repetitions="$REPS" \
  --benchmark_report_aggregates_only=true > "$tmp/memory.txt"

# Each whole run: NAME, then the game's arguments. Software GL, as on a machine without a GPU.
window_run() {
  local name=$1
  shift
  echo "window: $name..." >&2
  rm -f "$tmp/prefs_$name.txt"
  LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1280x720x24" \
    /usr/bin/time -o "$tmp/time_$name.txt" -f "%e %U %S" \
    "$exe" --prefs "$tmp/prefs_$name.txt" --stats "$tmp/stats_$name.json" "$@" > "$tmp/out_$name.txt" 2>&1 || {
    cat "$tmp/out_$name.txt" >&2
    echo "the windowed run $name failed" >&2
    exit 1
  }
}
window_run title --scene TitleScene --frames 300
window_run stage1 --scene GameMainScene --stage 1 --input solutions/stage_01.txt --frames "$(frames_of solutions/stage_01.txt)"
window_run stage20 --scene GameMainScene --stage 20 --input solutions/stage_20.txt --frames "$(frames_of solutions/stage_20.txt)"
window_run stage22 --scene GameMainScene --stage 22 --input solutions/stage_22.txt --frames "$(frames_of solutions/stage_22.txt)"
window_run final --scene StageEndScene --input solutions/stage_21.txt --frames "$(frames_of solutions/stage_21.txt)"

echo "headless: stage 1, $HEADLESS_FRAMES frames..." >&2
for i in $(seq "$REPS"); do
  rm -f "$tmp/prefs_headless.txt"
  start=$(date +%s.%N)
  taskset -c "$CORE" "$exe" --headless --scene GameMainScene --stage 1 --input solutions/stage_01.txt \
    --frames "$HEADLESS_FRAMES" --prefs "$tmp/prefs_headless.txt" >/dev/null
  echo "$start $(date +%s.%N)" >> "$tmp/time_headless.txt"
done

python3 - "$tmp" "$HEADLESS_FRAMES" "$OUT" <<'PY'
import json, os, statistics, sys

tmp, headless_frames, out = sys.argv[1], int(sys.argv[2]), sys.argv[3]
rows = []  # (figure, value, goal, verdict)

def row(figure, value, goal="", ok=None):
    rows.append((figure, value, goal, "" if ok is None else ("ok" if ok else "OVER")))

# Micro benchmarks: the ratios the benchmark prints, and the frame loop's medians.
for line in open(os.path.join(tmp, "memory.txt")).readlines() + open(os.path.join(tmp, "micro.txt")).readlines():
    parts = line.split()
    if len(parts) == 3 and parts[0] == "ratio":
        ratio = float(parts[2])
        row("grid ratio " + parts[1].removeprefix("BM_"), f"{ratio:.3f}", "<= 1", ratio <= 1.0)
loop = [b for b in json.load(open(os.path.join(tmp, "micro.json")))["benchmarks"]
        if ("FrameLoop" in b["name"] or "StageOneFrame" in b["name"]) and b.get("aggregate_name") == "median"]
for b in sorted(loop, key=lambda b: (b["family_index"], b["per_family_instance_index"])):
    row("frame loop " + b["run_name"].removeprefix("BM_"), f'{b["cpu_time"]:.0f} {b["time_unit"]} a step')

# Whole runs in a window. A counter at 0 where a shown frame cannot have 0 is one this build
# does not keep yet.
scenes = [("title", "title"), ("stage1", "stage 1"), ("stage20", "stage 20 (crowded)"),
          ("stage22", "stage 22 (the most images)"), ("final", "final stage")]
peak_kb = 0
for key, label in scenes:
    s = json.load(open(os.path.join(tmp, f"stats_{key}.json")))
    wall, user, system = (float(x) for x in open(os.path.join(tmp, f"time_{key}.txt")).read().split()[-3:])
    counted_draws = s["drawCallsMax"] > 0
    counted_frames = s["framesPresented"] > 0
    def counted(flag, text):
        return text if flag else "not counted"
    start_goal = "< 100" if key == "stage1" else ""
    row(f"{label}: scene start ms", counted(s["sceneStartMs"] > 0, f'{s["sceneStartMs"]:.1f}'), start_goal,
        s["sceneStartMs"] < 100.0 if key == "stage1" and s["sceneStartMs"] > 0 else None)
    row(f"{label}: worst frame ms after start", counted(counted_frames, f'{s["worstFrameMs"]:.1f}'), "<= 16.7",
        s["worstFrameMs"] <= 16.7 if counted_frames else None)
    row(f"{label}: images decoded late", counted(counted_draws, str(s["lateImageLoads"])), "0",
        s["lateImageLoads"] == 0 if counted_draws else None)
    row(f"{label}: draw calls a frame, last / max", counted(counted_draws, f'{s["drawCallsLastFrame"]} / {s["drawCallsMax"]}'),
        "<= 50", s["drawCallsMax"] <= 50 if counted_draws else None)
    mb = 1024.0 * 1024.0
    row(f"{label}: texture MB, scene max / peak",
        counted(s["textureBytesPeak"] > 0, f'{s["textureBytesPerSceneMax"] / mb:.1f} / {s["textureBytesPeak"] / mb:.1f}'),
        "<= 32 a scene", s["textureBytesPerSceneMax"] <= 32 * mb if s["textureBytesPeak"] > 0 else None)
    row(f"{label}: peak resident MB", f'{s["peakResidentKB"] / 1024.0:.1f}', "<= 150", s["peakResidentKB"] <= 150 * 1024)
    peak_kb = max(peak_kb, s["peakResidentKB"])
    row(f"{label}: CPU s a wall s" + (" (idle)" if key == "title" else ""), f"{(user + system) / wall:.2f}")
row("peak resident MB, any scene", f"{peak_kb / 1024.0:.1f}", "<= 150", peak_kb <= 150 * 1024)

times = [float(b) - float(a) for a, b in (line.split() for line in open(os.path.join(tmp, "time_headless.txt")))]
row(f"headless frames a second, stage 1 ({headless_frames} frames)", f"{headless_frames / statistics.median(times):.0f}")

widths = [max(len(r[i]) for r in rows + [("figure", "value", "goal", "")]) for i in range(4)]
lines = ["  ".join(c.ljust(w) for c, w in zip(r, widths)).rstrip() for r in [("figure", "value", "goal", "")] + rows]
lines.insert(1, "  ".join("-" * w for w in widths))
table = "\n".join(lines) + "\n"
sys.stdout.write(table)
if out:
    with open(out, "w") as f:
        f.write(table)
PY
