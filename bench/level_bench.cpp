// A real level played by its solution, frame by frame: time per frame and heap allocations
// per frame once the level runs (goal: 0 in steady play).

#include <benchmark/benchmark.h>

#include "app/game_setup.h"
#include "app/script_player.h"
#include "platform/core/world.h"
#include "platform/store/key_value_store.h"
#include "support/counting_new.h"

namespace {

void BM_LevelFrame(benchmark::State& state) {
  app::SetupOptions setup;
  setup.assets = HEROTRIO_ASSETS;
  auto world = app::CreateWorld(setup, engine::KeyValueStore::Open(":memory:"));
  world->LoadSceneNow("Level 1-1");
  app::ScriptPlayer player(app::LoadInputScript(std::string(HEROTRIO_ASSETS) + "/solutions/Level 1-1.txt"), *world,
                           nullptr);
  const float dt = 1.0f / 60.0f;
  double t = 0;
  // Past the start of the level: the first hero has appeared and runs right.
  for (int i = 0; i < 180; ++i, t += dt) {
    player.RunDue(t);
    world->Tick(dt);
  }
  long before = AllocationCount();
  long frames = 0;
  for (auto _ : state) {
    player.RunDue(t);
    world->Tick(dt);
    t += dt;
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      frames ? static_cast<double>(AllocationCount() - before) / static_cast<double>(frames) : 0;
}
// 400 frames: from 3 s into the level to well before its finish at about 17 s.
BENCHMARK(BM_LevelFrame)->Iterations(400)->Unit(benchmark::kMicrosecond);

}  // namespace
