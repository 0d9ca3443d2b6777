// A level with 50 moving objects over its own terrain: 20 platforms on three-point cycles,
// each carrying a pushable box, 5 movers hopping on jump legs and 5 spinners, while the blue
// hero rides the level's own platform. Time per frame and heap allocations per frame once
// everything runs (goal: 0).

#include <benchmark/benchmark.h>

#include <string>

#include "app/game_setup.h"
#include "app/script_player.h"
#include "level/object_move_path.h"
#include "level/platform_move.h"
#include "platform/core/object_template.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/store/key_value_store.h"
#include "support/counting_new.h"

namespace {

using Action = ObjectMovePath::ActionMove;
using Point = ObjectMovePath::PointMove;

constexpr int kPlatforms = 20;
constexpr int kJumpers = 5;
constexpr int kSpinners = 5;

engine::GameObject* Make(engine::World& world, const std::string& file, engine::Vec2 at) {
  return world.Instantiate(engine::ObjectTemplate::FromFile(file, world.TemplateData(file)), at, 0);
}

void AddMovers(engine::World& world, int& moving) {
  for (int i = 0; i < kPlatforms; ++i) {
    const engine::Vec2 at{2.0f + 3.0f * static_cast<float>(i % 10), 12.0f + 4.0f * static_cast<float>(i / 10)};
    engine::GameObject* p = Make(world, "prefabs/platform_move.json", at);
    auto* path = p->GetComponent<ObjectMovePath>();
    path->SetStypeMove(ObjectMovePath::StypeMove::ClosedLoop);
    path->listPointMoveEditor() = {Point({0, 0}, Action::Fly, 1.5f, 0.2f), Point({1, 1}, Action::Fly, 1.5f, 0.1f),
                                   Point({-1, 1}, Action::Fly, 1.5f, 0)};
    Make(world, "prefabs/box_move_push.json", at + engine::Vec2{0, 0.8f});
    moving += 2;
  }
  // The jumpers hop back and forth on a floor of their own.
  engine::GameObject& floor = world.CreateObject("JumpFloor");
  floor.SetLayer(world.project().LayerIndex("Ground"));
  floor.transform().SetPosition({16, 24.5f});
  floor.AddComponent<engine::BoxCollider2D>()->SetSize({30, 1});
  for (int i = 0; i < kJumpers; ++i) {
    engine::GameObject* j = Make(world, "prefabs/platform_move.json", {4.0f + 5.0f * static_cast<float>(i), 25.3f});
    auto* rb = j->GetComponent<engine::Rigidbody2D>();
    rb->SetBodyType(engine::RigidbodyType2D::Dynamic);
    rb->SetFreezeRotation(true);
    j->GetComponent<engine::BoxCollider2D>()->SetSize({0.5f, 0.5f});
    auto* path = j->GetComponent<ObjectMovePath>();
    path->SetStypeMove(ObjectMovePath::StypeMove::Loop);
    path->listPointMoveEditor() = {Point({0, 0}, Action::Jump, 0, 0.1f), Point({1.5f, 0}, Action::Jump, 0, 0.1f)};
    ++moving;
  }
  for (int i = 0; i < kSpinners; ++i) {
    Make(world, "prefabs/rotate_object.json", {3.0f + 6.0f * static_cast<float>(i), 8});
    ++moving;
  }
}

void BM_PathsFrame(benchmark::State& state) {
  app::SetupOptions setup;
  setup.assets = HEROTRIO_ASSETS;
  auto world = app::CreateWorld(setup, engine::KeyValueStore::Open(":memory:"));
  world->LoadScenePathNow(std::string(HEROTRIO_LEVEL_DATA) + "/paths_ride.json");
  app::ScriptPlayer player(app::LoadInputScript(std::string(HEROTRIO_LEVEL_DATA) + "/paths_ride.txt"), *world,
                           nullptr);
  int moving = 1;  // the level's own platform
  AddMovers(*world, moving);
  const float dt = 1.0f / 60.0f;
  double t = 0;
  // Switched on after their first frame, as a checkpoint would.
  player.RunDue(t);
  world->Tick(dt);
  t += dt;
  world->ForEachObject([](engine::GameObject& o) {
    if (o.name() != "PlatformMove") return;  // the level's own waits for its checkpoint
    if (auto* p = o.GetComponent<PlatformMove>()) p->ActiObject();
  });
  // Past the start: the boxes have boarded, the hero is on the platform and it is moving.
  for (int i = 0; i < 300; ++i, t += dt) {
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
  state.counters["moving_objects"] = moving;
}
// 400 frames: from 5 s, through the ride and the walk to the flag at about 12.6 s.
BENCHMARK(BM_PathsFrame)->Iterations(400)->Unit(benchmark::kMicrosecond);

}  // namespace
