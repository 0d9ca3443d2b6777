// The frame-cost goal on real levels, played headless by their solution and by a seeded random
// script: the whole frame (game logic, engine and physics) against the time the same run spends
// inside b2World::Step, frames per second of real time, and heap allocations per frame once the
// level runs with input.
//
//   bench_goal [Google Benchmark flags]
//   bench_goal --write-script FILE [SEED]   writes the random script of that seed and exits

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include <sys/resource.h>

#include "app/game_setup.h"
#include "app/input_script.h"
#include "app/script_player.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/physics_system.h"
#include "platform/store/key_value_store.h"
#include "support/counting_new.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kWarmUpFrames = 180;  // 3 s: the first hero has appeared and the level runs
constexpr double kRandomSeconds = 30.0;

// A player mashing the touch pad: mostly running right and jumping, sometimes turning back,
// attacking or switching heroes. Same seed, same script, on every machine (no std
// distributions, whose results the standard leaves to the library).
std::string RandomScript(unsigned seed, double seconds) {
  std::mt19937 rng(seed);
  auto pick = [&rng](unsigned n) { return static_cast<unsigned>(rng() % n); };
  std::ostringstream out;
  out << "# random play, seed " << seed << "\n";
  const char* held = nullptr;
  auto line = [&out](double t, const char* command) {
    char time[32];
    std::snprintf(time, sizeof time, "%.2f", t);
    out << time << ' ' << command << '\n';
  };
  auto hold = [&](double t, const char* dir) {
    if (held && std::strcmp(held, dir) == 0) return;
    if (held) line(t, held[0] == 'r' ? "release right" : "release left");
    line(t, dir[0] == 'r' ? "hold right" : "hold left");
    held = dir;
  };
  static const char* const kHeroes[] = {"tap hero-red", "tap hero-blue", "tap hero-green"};
  for (double t = 1.0; t < seconds; t += 0.1 + 0.05 * pick(12)) {
    const unsigned roll = pick(20);
    if (roll < 6) hold(t, "right");
    else if (roll < 8) hold(t, "left");
    else if (roll < 9 && held) {
      line(t, held[0] == 'r' ? "release right" : "release left");
      held = nullptr;
    } else if (roll < 16) line(t, "tap jump");
    else if (roll < 19) line(t, "tap attack");
    else line(t, kHeroes[pick(3)]);
  }
  return out.str();
}

enum class Play { Solution, Random };

// Times this thread was switched out, willingly or not.
long ContextSwitches() {
  rusage u{};
  getrusage(RUSAGE_THREAD, &u);
  return u.ru_nvcsw + u.ru_nivcsw;
}

std::vector<app::ScriptCommand> ScriptFor(const std::string& level, Play play) {
  if (play == Play::Solution) return app::LoadInputScript(std::string(HEROTRIO_ASSETS) + "/solutions/" + level + ".txt");
  return app::ParseInputScript(RandomScript(1, kRandomSeconds), "random");
}

// One iteration is one frame; the frames counted start after the warm-up.
void BM_Goal(benchmark::State& state, const std::string& level, Play play) {
  engine::Log::SetMinLevel(engine::LogLevel::Error);  // random taps on absent controls warn
  app::SetupOptions setup;
  setup.assets = HEROTRIO_ASSETS;
  setup.headless = true;
  setup.seed = 1;
  auto world = app::CreateWorld(setup, engine::KeyValueStore::Open(":memory:"));
  auto* physics = world->GetSystem<engine::PhysicsSystem>();
  world->LoadSceneNow(level);
  app::ScriptPlayer player(ScriptFor(level, play), *world, nullptr);
  long frame = 0;
  auto tick = [&] {
    player.RunDue(static_cast<double>(frame) * kFrame);
    world->Tick(static_cast<float>(kFrame));
    ++frame;
  };
  for (int i = 0; i < kWarmUpFrames; ++i) tick();

  // The machine is shared: a frame the thread was switched out in is left out of the times
  // (allocations count them all).
  const long allocsBefore = AllocationCount();
  double frameNs = 0, stepNs = 0;
  long clean = 0;
  long switches = ContextSwitches();
  for (auto _ : state) {
    const auto stepBefore = physics->box2dStepTime();
    const auto start = std::chrono::steady_clock::now();
    tick();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    const auto inStep = physics->box2dStepTime() - stepBefore;
    const long now = ContextSwitches();
    if (now != switches) {
      switches = now;
      continue;
    }
    frameNs += static_cast<double>(std::chrono::nanoseconds(elapsed).count());
    stepNs += static_cast<double>(inStep.count());
    ++clean;
  }
  const long allocs = AllocationCount() - allocsBefore;

  const double frames = static_cast<double>(state.iterations());
  const double frameUs = clean ? frameNs / 1e3 / static_cast<double>(clean) : 0;
  const double stepUs = clean ? stepNs / 1e3 / static_cast<double>(clean) : 0;
  state.counters["frame_us"] = frameUs;
  state.counters["box2d_us"] = stepUs;
  state.counters["frame/box2d"] = stepUs > 0 ? frameUs / stepUs : 0;
  state.counters["fps"] = frameUs > 0 ? 1e6 / frameUs : 0;
  state.counters["allocs/frame"] = static_cast<double>(allocs) / frames;
  state.counters["switched_out"] = 1.0 - static_cast<double>(clean) / frames;
}

// Frames measured: from the end of the warm-up to about when each solution reaches the flag;
// the random play runs its whole script.
void RegisterAll() {
  struct Run {
    const char* name;
    const char* level;
    Play play;
    long frames;
  };
  static const Run kRuns[] = {
      {"Level 1-1/solution", "Level 1-1", Play::Solution, 17 * 60 - kWarmUpFrames},
      {"Level 1-1/random", "Level 1-1", Play::Random, static_cast<long>(kRandomSeconds * 60) - kWarmUpFrames},
      {"Level 1-2/solution", "Level 1-2", Play::Solution, 34 * 60 - kWarmUpFrames},
      {"Level 1-2/random", "Level 1-2", Play::Random, static_cast<long>(kRandomSeconds * 60) - kWarmUpFrames},
  };
  for (const Run& r : kRuns) {
    std::string level = r.level;
    Play play = r.play;
    benchmark::RegisterBenchmark(r.name, [level, play](benchmark::State& s) { BM_Goal(s, level, play); })
        ->Iterations(r.frames)
        ->Unit(benchmark::kMicrosecond);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::strcmp(argv[1], "--write-script") == 0) {
    const unsigned seed = argc >= 4 ? static_cast<unsigned>(std::strtoul(argv[3], nullptr, 10)) : 1;
    std::ofstream out(argv[2], std::ios::trunc);
    out << RandomScript(seed, kRandomSeconds);
    return out ? 0 : 1;
  }
  RegisterAll();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
