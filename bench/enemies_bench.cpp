// A level with 100 woken enemies: 52 bomb bats wandering and looking out for the hero every
// step, 20 walkers and 20 flyers on their paths and two rings of four birds spinning, while
// the blue hero stands at the start. Time per frame and heap allocations per frame once
// everything runs (goal: 0).

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/game_setup.h"
#include "core/game_interfaces.h"
#include "level/object_move_path.h"
#include "platform/core/object_template.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/store/key_value_store.h"
#include "support/counting_new.h"

namespace {

using Action = ObjectMovePath::ActionMove;
using Point = ObjectMovePath::PointMove;

constexpr int kBats = 52;
constexpr int kWalkers = 20;
constexpr int kFlyers = 20;
constexpr int kRings = 2;

engine::GameObject* Make(engine::World& world, const std::string& file, engine::Vec2 at) {
  return world.Instantiate(engine::ObjectTemplate::FromFile(file, world.TemplateData(file)), at, 0);
}

void OnPath(engine::GameObject* o, Action action, engine::Vec2 to) {
  auto* path = o->GetComponent<ObjectMovePath>();
  path->SetStypeMove(ObjectMovePath::StypeMove::Loop);
  path->listPointMoveEditor() = {Point({0, 0}, action, 1, 0.1f), Point(to, action, 1, 0.1f)};
}

int AddEnemies(engine::World& world, std::vector<engine::GameObject*>& woken) {
  int count = 0;
  // Far above the hero, out of its sight: they wander and look every step.
  for (int i = 0; i < kBats; ++i) {
    woken.push_back(Make(world, "prefabs/enemy_bat_hug_boom.json",
                         {2.0f + 4.0f * static_cast<float>(i % 10), 30.0f + 4.0f * static_cast<float>(i / 10)}));
    ++count;
  }
  engine::GameObject& floor = world.CreateObject("WalkFloor");
  floor.SetLayer(world.project().LayerIndex("Ground"));
  floor.transform().SetPosition({30, 19.5f});
  floor.AddComponent<engine::BoxCollider2D>()->SetSize({70, 1});
  for (int i = 0; i < kWalkers; ++i) {
    engine::GameObject* w = Make(world, "prefabs/enemy_move_land_no_attack.json", {2.0f + 3.0f * i, 20.4f});
    OnPath(w, Action::Move, {1.5f, 0});
    woken.push_back(w);
    ++count;
  }
  for (int i = 0; i < kFlyers; ++i) {
    engine::GameObject* f = Make(world, "prefabs/enemy_bird_fly.json", {2.0f + 3.0f * i, 14});
    OnPath(f, Action::Fly, {1, 1.5f});
    woken.push_back(f);
    ++count;
  }
  for (int i = 0; i < kRings; ++i) {
    Make(world, "prefabs/enemy_bird_fly_circle.json", {10.0f + 20.0f * i, 50});
    count += 4;
  }
  return count;
}

void BM_EnemiesFrame(benchmark::State& state) {
  app::SetupOptions setup;
  setup.assets = HEROTRIO_ASSETS;
  auto world = app::CreateWorld(setup, engine::KeyValueStore::Open(":memory:"));
  world->LoadScenePathNow(std::string(HEROTRIO_ENEMY_DATA) + "/enemies_base.json");
  std::vector<engine::GameObject*> woken;
  const int enemies = AddEnemies(*world, woken);
  const float dt = 1.0f / 60.0f;
  world->Tick(dt);
  // Switched on after their first frame, as a checkpoint would.
  for (engine::GameObject* o : woken) o->GetComponent<IOnActivateObject>()->ActiObject();
  // Past the start: the hero is in, every enemy is on its way and the buffers have grown.
  for (int i = 0; i < 300; ++i) world->Tick(dt);
  long before = AllocationCount();
  long frames = 0;
  for (auto _ : state) {
    world->Tick(dt);
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      frames ? static_cast<double>(AllocationCount() - before) / static_cast<double>(frames) : 0;
  state.counters["enemies"] = enemies;
}
BENCHMARK(BM_EnemiesFrame)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
