#!/usr/bin/env bash
# Rewrites tests/levels/data/golden.txt, the hash of each level's state dump after its
# solution, from the current build. Only after behaviour was changed on purpose (physics,
# tuning, level data): never to make a failing golden test pass without knowing why it failed.
# Usage: tools/update_golden.sh [build folder, default build]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
if [ ! -f "$build/CMakeCache.txt" ]; then
  echo "$build is not a configured build folder: run ./test first" >&2
  exit 1
fi
cmake --build "$build" -j6 --target herotrio test_levels
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software
HEROTRIO_UPDATE_GOLDEN=1 "$build/tests/levels/test_levels" --gtest_filter='Levels/LevelSolution.FinishesStartedOnItsOwnInItsRecordedState/*'
git --no-pager diff --stat -- tests/levels/data/golden.txt
