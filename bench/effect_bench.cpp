// Named effects in steady play: the five effects of the level catalogue played through their
// EffectGame2D components every tenth of a second, as the level data's events do, once the
// pool has grown to the overlaps. Time per frame and heap allocations per frame (goal: 0).

#include <benchmark/benchmark.h>

#include <string>

#include "app/game_setup.h"
#include "platform/core/event.h"
#include "platform/core/world.h"
#include "platform/store/key_value_store.h"
#include "support/counting_new.h"

namespace {

const char* const kEmitters[] = {"Sparkle", "Hit", "Heal", "Dust", "Explosion"};

void BM_EffectFrame(benchmark::State& state) {
  app::SetupOptions setup;
  setup.assets = HEROTRIO_ASSETS;
  auto world = app::CreateWorld(setup, engine::KeyValueStore::Open(":memory:"));
  world->LoadScenePathNow(std::string(HEROTRIO_TEST_DATA) + "/effects_scene.json");
  engine::GameObject* emitters[5] = {};
  engine::Value names[5];
  for (int i = 0; i < 5; ++i) {
    emitters[i] = world->FindObject(std::string("/Emitters/") + kEmitters[i]);
    names[i] = engine::Value(std::string(kEmitters[i]));
  }
  const std::string method = "PlayEffect";
  const float dt = 1.0f / 60.0f;
  long frame = 0;
  auto step = [&] {
    if (frame % 6 == 0) {
      for (int i = 0; i < 5; ++i) engine::InvokeByName(*emitters[i], method, names[i]);
    }
    world->Tick(dt);
    ++frame;
  };
  // Long enough for the longest clip to overlap itself: the pool reaches its size.
  for (int i = 0; i < 120; ++i) step();
  const long before = AllocationCount();
  long frames = 0;
  for (auto _ : state) {
    step();
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      frames ? static_cast<double>(AllocationCount() - before) / static_cast<double>(frames) : 0;
  // The copies the pool grew to, all five names together.
  state.counters["copies"] = static_cast<double>(world->FindObject("/PoolEffectGameSystem")->children().size());
}
BENCHMARK(BM_EffectFrame)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
