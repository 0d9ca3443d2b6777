// Twenty beams in steady play: ten fixed and ten sweeping lasers from the shipped templates,
// all on, hung over the beam test level (ground, a hero walking, a crusher and a fire
// emitter). Time per frame and heap allocations per frame (goal: 0), and the cost of one beam
// probe (two rays at most) on its own.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/game_setup.h"
#include "core/game_interfaces.h"
#include "level/laze_probe.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/world.h"
#include "platform/physics/physics_system.h"
#include "platform/store/key_value_store.h"
#include "support/counting_new.h"

namespace {

constexpr int kBeams = 20;

std::unique_ptr<engine::World> BeamWorld() {
  app::SetupOptions setup;
  setup.assets = HEROTRIO_ASSETS;
  auto world = app::CreateWorld(setup, engine::KeyValueStore::Open(":memory:"));
  world->LoadScenePathNow(std::string(HEROTRIO_TEST_DATA) + "/reach_beam.json");
  engine::GameObject* traps = world->FindObject("/Traps");
  for (int i = 0; i < kBeams; ++i) {
    const std::string file = i % 2 ? "prefabs/trap_laze_rotation.json" : "prefabs/trap_laze.json";
    engine::GameObject* beam =
        world->Instantiate(engine::ObjectTemplate::FromFile(file, world->TemplateData(file)), traps);
    // Hung along the level pointing down, clear of the idle hero; some sweep over the crusher.
    beam->transform().SetPosition({4.0f + 1.4f * static_cast<float>(i), 4.5f});
    beam->transform().SetLocalRotation(i % 2 ? 165.0f : 180.0f);
    beam->GetComponentInChildren<IOnActivateObject>()->ActiObject();
  }
  return world;
}

void BM_TwentyBeamsFrame(benchmark::State& state) {
  auto world = BeamWorld();
  const float dt = 1.0f / 60.0f;
  // Past the level's start wait, into play.
  for (int i = 0; i < 120; ++i) world->Tick(dt);
  const long before = AllocationCount();
  long frames = 0;
  for (auto _ : state) {
    world->Tick(dt);
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      frames ? static_cast<double>(AllocationCount() - before) / static_cast<double>(frames) : 0;
}
BENCHMARK(BM_TwentyBeamsFrame)->Iterations(600)->Unit(benchmark::kMicrosecond);

// One probe per beam per iteration, as the beams cast them each physics step.
void BM_BeamProbe(benchmark::State& state) {
  auto world = BeamWorld();
  for (int i = 0; i < 120; ++i) world->Tick(1.0f / 60.0f);
  const auto* physics = world->GetSystem<engine::PhysicsSystem>();
  engine::LayerMask mask{0};
  for (const char* name : {"Ground", "Box", "Player"}) mask.value |= 1u << world->project().LayerIndex(name);
  std::vector<engine::Vec2> roots;
  for (int i = 0; i < kBeams; ++i) roots.push_back({4.0f + 1.4f * static_cast<float>(i), 4.5f});
  const engine::Vec2 down{0, -1}, right{-1, 0};
  float total = 0;
  // The physics world's scratch grows on the first casts.
  for (const engine::Vec2& at : roots) total += LazeProbe(*physics, at, right, down, 0.2f, 5, mask).length;
  const long before = AllocationCount();
  for (auto _ : state) {
    for (const engine::Vec2& at : roots) total += LazeProbe(*physics, at, right, down, 0.2f, 5, mask).length;
  }
  benchmark::DoNotOptimize(total);
  state.SetItemsProcessed(state.iterations() * kBeams);
  state.counters["allocs_per_probe"] =
      static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations() * kBeams);
}
BENCHMARK(BM_BeamProbe)->Unit(benchmark::kMicrosecond);

}  // namespace
