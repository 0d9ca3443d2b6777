// Twenty robot beams on at once (ten chest beams, five bats' two eyes each), every one casting
// its ray each physics step against the ground: time per frame and heap allocations per frame
// (goal: 0).

#include <benchmark/benchmark.h>

#include <string>

#include "app/game_setup.h"
#include "core/enum.h"
#include "core/game_manager.h"
#include "core/layer_manager.h"
#include "enemies/enemy_robot_bat.h"
#include "enemies/enemy_robot_laze.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/store/key_value_store.h"
#include "support/counting_new.h"

namespace {

engine::GameObject* Spawn(engine::World& world, const std::string& file, engine::Vec2 at) {
  return world.Instantiate(engine::ObjectTemplate::FromFile(file, world.TemplateData(file)), at, 0);
}

void BM_TwentyBeams(benchmark::State& state) {
  app::SetupOptions setup;
  setup.assets = HEROTRIO_ASSETS;
  auto world = app::CreateWorld(setup, engine::KeyValueStore::Open(":memory:"));
  world->CreateScene("Beams");
  LayerManager::ResolveLayers(world->project());
  engine::GameObject& ground = world->CreateObject("Ground");
  ground.SetLayer(world->project().LayerIndex("Ground"));
  ground.transform().SetPosition({20, -0.5f});
  ground.AddComponent<engine::BoxCollider2D>()->SetSize({60, 1});
  std::vector<EnemyRobotLaze*> robots;
  std::vector<EnemyRobotBat_EyesLaze*> eyes;
  for (int i = 0; i < 10; ++i) {
    robots.push_back(Spawn(*world, "prefabs/enemy_robot_laze.json", {i * 4.0f, 0.55f})->GetComponent<EnemyRobotLaze>());
  }
  for (int i = 0; i < 5; ++i) {
    engine::GameObject* bat = Spawn(*world, "prefabs/enemy_robot_bat.json", {i * 8.0f, 2.5f});
    for (const char* name : {"EyesI", "EyesII"}) eyes.push_back(bat->FindChild(name)->GetComponent<EnemyRobotBat_EyesLaze>());
  }
  GameManager::ChangeStatusGame(Enum::GameStatus::Playing);
  const float dt = 1.0f / 60.0f;
  world->Tick(dt);
  for (EnemyRobotLaze* robot : robots) {
    robot->ActiObject();
    robot->EnemyChangeStatus(Enum::EnemyStatus::Attack);
    robot->AnimationStartAttakLaze();
  }
  for (size_t i = 0; i < eyes.size(); ++i) {
    eyes[i]->StartLaze();
    eyes[i]->ChangeRotation(i % 2 ? -100.0f : -80.0f);  // down at the ground
  }
  for (int i = 0; i < 30; ++i) world->Tick(dt);
  long before = AllocationCount();
  long frames = 0;
  for (auto _ : state) {
    world->Tick(dt);
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      frames ? static_cast<double>(AllocationCount() - before) / static_cast<double>(frames) : 0;
  GameManager::ChangeStatusGame(Enum::GameStatus::MenuGame);
}
// 90 frames: the chest beams sweep for the whole run (45 degrees at 30 degrees per second).
BENCHMARK(BM_TwentyBeams)->Iterations(90)->Unit(benchmark::kMicrosecond);

}  // namespace
