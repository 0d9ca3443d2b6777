#!/bin/sh
# The goal benchmark's runs under callgrind: instructions of the whole frame (World::Tick)
# against those inside b2World::Step, per run, from the level's start to its end. Instruction
# counts do not depend on the machine's load. Keeps the profiles for callgrind_annotate.
#   tools/bench_goal_callgrind.sh [BUILD_DIR]    env: JOBS (default 4), OUT (default build/callgrind)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
jobs=${JOBS:-4}
out=${OUT:-"$build/callgrind"}
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DHEROTRIO_WERROR=ON >/dev/null
cmake --build "$build" -j6 --target bench_goal >/dev/null
mkdir -p "$out"
# The runs the benchmark registers, as "LEVEL/PLAY".
runs=$("$build/bench/bench_goal" --benchmark_list_tests=true | sed "s#/iterations:[0-9]*##")
echo "$runs" | tr '\n' '\0' | xargs -0 -P "$jobs" -I{} sh -c '
  run="$1"; level=${run%/*}; play=${run#*/}
  file="$3/$(echo "$run" | tr " /" "__").out"
  valgrind --tool=callgrind --callgrind-out-file="$file" "$2/bench/bench_goal" --play "$level" "$play" >/dev/null 2>&1
' _ {} "$build" "$out"
printf '%-22s%16s%16s%13s\n' run "frame Ir" "box2d Ir" frame/box2d
echo "$runs" | while IFS= read -r run; do
  file="$out/$(echo "$run" | tr " /" "__").out"
  callgrind_annotate --inclusive=yes "$file" 2>/dev/null | awk -v run="$run" '
    /engine::World::Tick\(float\)/ { gsub(",", "", $1); tick = $1 }
    /b2World::Step\(float, int, int\)/ { gsub(",", "", $1); step = $1 }
    END { printf "%-22s%16d%16d%13.2f\n", run, tick, step, step ? tick / step : 0 }'
done
