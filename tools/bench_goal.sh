#!/bin/sh
# Builds Release and prints the frame-cost goal per level: the whole headless frame against
# the time inside b2World::Step of the same run, frames per second and allocations per frame
# (medians of several runs, pinned to one core).
#   tools/bench_goal.sh [BUILD_DIR]    env: CORE (default 2), REPS (default 5)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
core=${CORE:-2}
reps=${REPS:-5}
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DHEROTRIO_WERROR=ON >/dev/null
cmake --build "$build" -j6 --target bench_goal >/dev/null
out=$(mktemp)
trap 'rm -f "$out"' EXIT
taskset -c "$core" "$build/bench/bench_goal" --benchmark_repetitions="$reps" \
  --benchmark_report_aggregates_only=true --benchmark_format=json >"$out"
python3 - "$out" <<'PY'
import json, re, sys
runs = [b for b in json.load(open(sys.argv[1]))["benchmarks"] if b.get("aggregate_name") == "median"]
print(f"{'run':<22}{'frame us':>10}{'box2d us':>10}{'frame/box2d':>13}{'fps':>9}{'allocs/frame':>14}")
for b in runs:
    print(f"{re.sub(r'/iterations:[0-9]+', '', b['run_name']):<22}{b['frame_us']:>10.1f}{b['box2d_us']:>10.1f}{b['frame/box2d']:>13.2f}"
          f"{b['fps']:>9.0f}{b['allocs/frame']:>14.2f}")
PY
