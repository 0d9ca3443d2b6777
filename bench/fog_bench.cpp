// A hundred fog creatures with sight in one level, switched on and left to idle, wander, chase
// and strike around the hero: time per frame and heap allocations per frame once it runs
// (goals: well inside the 16.7 ms of a frame; 0 allocations).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/game_setup.h"
#include "enemies/enemy_fog.h"
#include "platform/core/game_object.h"
#include "platform/core/json.h"
#include "platform/core/object_template.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/store/key_value_store.h"
#include "support/counting_new.h"

namespace {

// range(0): fogs in all; range(1): how many of them crowd the hero's start.
void BM_FogFrame(benchmark::State& state) {
  const int fogs = static_cast<int>(state.range(0));
  const int near = static_cast<int>(state.range(1));
  app::SetupOptions setup;
  setup.assets = HEROTRIO_ASSETS;
  auto world = app::CreateWorld(setup, engine::KeyValueStore::Open(":memory:"));
  world->LoadScenePathNow(std::string(HEROTRIO_TEST_DATA) + "/fog_run.json");
  const int ground = world->project().LayerIndex("Ground");
  engine::GameObject& floor = world->CreateObject("Long Ground");
  floor.SetLayer(ground);
  floor.transform().SetPosition({250, -0.5f});
  floor.AddComponent<engine::BoxCollider2D>()->SetSize({500, 1});

  // Every fog sees all round, far: the sight test runs in full for each, every step. Their
  // strikes land but do no harm, so the hero stays in play for the whole run.
  const std::string file = "prefabs/enemy_fog.json";
  engine::Json data = *world->TemplateData(file);
  for (engine::Json& c : data["components"]) {
    if (c["type"] == "EnemyFog") {
      c.update({{"_viewDistance", 6}, {"_viewFov", 360}, {"_hp", 1000}, {"_damageCollision", 0}});
    }
  }
  for (engine::Json& child : data["children"]) {
    for (engine::Json& c : child["components"]) {
      if (c["type"] == "EnemyFogDamage") c["_damage"] = 0;
    }
  }
  const auto tmpl = engine::ObjectTemplate::FromFile(file, std::make_shared<const engine::Json>(std::move(data)));
  for (int i = 0; i < fogs; ++i) {
    // The first few crowd the hero's start; the rest spread along the long ground.
    const float x = i < near ? 3.0f + 1.2f * static_cast<float>(i) : 30.0f + 4.0f * static_cast<float>(i);
    engine::GameObject* fog = world->Instantiate(tmpl, engine::Vec2{x, 0.32f}, 0);
    fog->GetComponent<EnemyFog>()->ActiObject();
  }
  const float dt = 1.0f / 60.0f;
  // Past the level's start, long enough for the wanderers to have roamed their ranges (the
  // physics files colliders by stretches of x and grows a stretch's list the first time it
  // holds that many).
  for (int i = 0; i < 1800; ++i) world->Tick(dt);
  long before = AllocationCount();
  long frames = 0;
  for (auto _ : state) {
    world->Tick(dt);
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      frames ? static_cast<double>(AllocationCount() - before) / static_cast<double>(frames) : 0;
}
// No fogs (the scene alone), a hundred wandering away from the hero, a hundred with eight at it.
BENCHMARK(BM_FogFrame)->Args({0, 0})->Args({100, 0})->Args({100, 8})->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
