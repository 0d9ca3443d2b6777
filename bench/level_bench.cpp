// A real level played by its solution, frame by frame: time per frame and heap allocations
// per frame once the level runs (goal: 0 in steady play). Then every shipped level played by
// seeded random scripts that try to get out: no hero may leave the level's box (the ground's
// walls, the ceiling, the kill zones under the pits) or get past the finish line.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "app/game_setup.h"
#include "app/input_script.h"
#include "app/script_player.h"
#include "core/game_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/render/tile_map.h"
#include "platform/store/key_value_store.h"
#include "support/counting_new.h"

namespace {

// Level 1-1 by `script`, timed and counted frame by frame from 3 s in.
void PlayLevelFrames(benchmark::State& state, const std::string& script) {
  app::SetupOptions setup;
  setup.assets = HEROTRIO_ASSETS;
  auto world = app::CreateWorld(setup, engine::KeyValueStore::Open(":memory:"));
  world->LoadSceneNow("Level 1-1");
  app::ScriptPlayer player(app::LoadInputScript(script), *world, nullptr);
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

void BM_LevelFrame(benchmark::State& state) {
  PlayLevelFrames(state, std::string(HEROTRIO_ASSETS) + "/solutions/Level 1-1.txt");
}
// 400 frames: from 3 s into the level to well before its finish at about 17 s.
BENCHMARK(BM_LevelFrame)->Iterations(400)->Unit(benchmark::kMicrosecond);

// The same road driven by the keyboard: keys go through the focus's checks, and the touch pad
// fades while they drive. Goal: 0 allocations per frame here too.
void BM_LevelFrameByKeys(benchmark::State& state) {
  std::istringstream solution([] {
    std::ifstream f(std::string(HEROTRIO_ASSETS) + "/solutions/Level 1-1.txt");
    std::stringstream all;
    all << f.rdbuf();
    return all.str();
  }());
  std::ostringstream keys;
  for (std::string line; std::getline(solution, line);) {
    std::istringstream words(line);
    double at;
    std::string verb, target;
    if (!(words >> at >> verb >> target)) continue;
    if (verb == "hold" && target == "right") keys << at << " key-down Right\n";
    if (verb == "tap" && target == "jump") keys << at << " key-down Space\n" << at + 0.05 << " key-up Space\n";
  }
  const std::string path = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/herotrio_keys_bench.txt";
  std::ofstream(path) << keys.str();
  PlayLevelFrames(state, path);
}
BENCHMARK(BM_LevelFrameByKeys)->Iterations(400)->Unit(benchmark::kMicrosecond);

// ---- no way out ----------------------------------------------------------------------------

constexpr double kEscapeSeconds = 240;  // longer than the 195 s the red hero once took to climb out
constexpr unsigned kEscapeSeeds = 6;

// A player set on getting out: long runs one way into the walls, jumps pressed again and again
// (the red hero jumps in the air, so it climbs), hero switches and shots now and then.
std::string EscapeScript(unsigned seed) {
  std::mt19937 rng(seed);
  auto pick = [&rng](unsigned n) { return static_cast<unsigned>(rng() % n); };
  std::ostringstream out;
  auto line = [&out](double t, const char* command) {
    char time[32];
    std::snprintf(time, sizeof time, "%.2f", t);
    out << time << ' ' << command << '\n';
  };
  static const char* const kHeroes[] = {"tap hero-red", "tap hero-blue", "tap hero-green"};
  bool right = true;
  line(1.0, "hold right");
  for (double t = 1.0; t < kEscapeSeconds; t += 0.15 + 0.05 * pick(6)) {
    const unsigned roll = pick(40);
    if (roll == 0) {
      line(t, right ? "release right" : "release left");
      right = !right;
      line(t, right ? "hold right" : "hold left");
    } else if (roll < 30) {
      line(t, "tap jump");
    } else if (roll < 33) {
      line(t, "tap attack");
    } else if (roll < 35) {
      line(t, kHeroes[pick(3)]);
    }
  }
  return out.str();
}

struct LevelBox {
  float left, right, bottom, top;
  float finishRight;  // past this a hero would have left the level without finishing it
};

LevelBox BoxOf(const engine::World& world) {
  LevelBox box{};
  if (const engine::GameObject* ground = world.FindObject("/Ground")) {
    if (const auto* map = ground->GetComponent<engine::TileMap>()) {
      const engine::Vec2 o = ground->transform().position() + map->origin();
      box = {o.x, o.x + static_cast<float>(map->columns()) * map->cellSize(), o.y,
             o.y + static_cast<float>(map->rows().size()) * map->cellSize(), 0};
    }
  }
  box.finishRight = box.right;
  if (const engine::GameObject* finish = world.FindObject("/CheckPoints/FinishLine")) {
    if (const auto* c = finish->GetComponent<engine::BoxCollider2D>()) {
      box.finishRight = finish->transform().position().x + c->offset().x + 0.5f * c->size().x;
    }
  }
  return box;
}

// Frames in which an active hero stood outside the box or past the finish line.
long FramesOutside(const std::string& level, unsigned seed, float& highest) {
  app::SetupOptions setup;
  setup.assets = HEROTRIO_ASSETS;
  setup.headless = true;
  setup.seed = seed;
  auto world = app::CreateWorld(setup, engine::KeyValueStore::Open(":memory:"));
  world->LoadSceneNow(level);
  const LevelBox box = BoxOf(*world);
  app::ScriptPlayer player(app::ParseInputScript(EscapeScript(seed), "escape"), *world, nullptr);
  static const char* const kHeroes[] = {"/PlayerManager/HeroRed", "/PlayerManager/HeroBlue",
                                        "/PlayerManager/HeroGreen"};
  const float dt = 1.0f / 60.0f;
  long outside = 0;
  for (long frame = 0; frame * dt < kEscapeSeconds; ++frame) {
    player.RunDue(static_cast<double>(frame) * dt);
    world->Tick(dt);
    const bool finished = GameManager::gameStatus == Enum::GameStatus::GameFinish;
    for (const char* path : kHeroes) {
      const engine::GameObject* hero = world->FindObject(path);
      if (!hero || !hero->activeInHierarchy()) continue;
      const engine::Vec2 p = hero->transform().position();
      highest = std::max(highest, p.y);
      const bool out = p.x < box.left || p.x > box.right || p.y < box.bottom || p.y > box.top;
      if (out || (!finished && p.x > box.finishRight)) ++outside;
    }
  }
  return outside;
}

void BM_LevelClosed(benchmark::State& state, const std::string& level) {
  engine::Log::SetMinLevel(engine::LogLevel::Error);  // taps on controls a dialog hides warn
  long outside = 0;
  float highest = -1e9f;
  for (auto _ : state) {
    for (unsigned seed = 1; seed <= kEscapeSeeds; ++seed) outside += FramesOutside(level, seed, highest);
  }
  state.counters["frames_outside"] = static_cast<double>(outside);
  state.counters["highest_y"] = highest;
  if (outside > 0) state.SkipWithError("a hero left the level");
}
// Every level the project ships, however many there are.
const bool kEveryLevelClosed = [] {
  std::ifstream in(std::string(HEROTRIO_ASSETS) + "/project.json");
  const engine::Json project = engine::Json::parse(in);
  for (const auto& [scene, file] : project["scenes"].items()) {
    if (scene.rfind("Level ", 0) != 0) continue;
    benchmark::RegisterBenchmark(("BM_LevelClosed/" + scene).c_str(), BM_LevelClosed, scene)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
