// The frame-cost goal on real levels, every level of the project that ships a solution played
// headless by it (its city bought, as the level tests play it), and Levels 1-1 and 1-2 by a
// seeded random script too: the whole frame (game logic, engine and physics) against the time the same run spends
// inside b2World::Step, frames per second of real time, and heap allocations per frame once the
// level runs with input.
//
//   bench_goal [Google Benchmark flags]
//   bench_goal --write-script FILE [SEED]   writes the random script of that seed and exits
//   bench_goal --play LEVEL [solution|random]   plays that one run once, untimed (for profilers)

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <utility>

#include <sys/resource.h>

#include "app/game_setup.h"
#include "app/input_script.h"
#include "app/script_player.h"
#include "core/enum.h"
#include "core/game_manager.h"
#include "platform/core/json.h"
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

std::string SolutionFile(const std::string& level) {
  return std::string(HEROTRIO_ASSETS) + "/solutions/" + level + ".txt";
}

// A level as its player meets it: the world with the level's city bought, the level loaded.
struct LevelRun {
  std::unique_ptr<engine::World> world;
  engine::PhysicsSystem* physics = nullptr;
  std::unique_ptr<app::ScriptPlayer> player;
  long frame = 0;

  LevelRun(const std::string& level, int city, Play play) {
    app::SetupOptions setup;
    setup.assets = HEROTRIO_ASSETS;
    setup.headless = true;
    setup.seed = 1;
    auto store = engine::KeyValueStore::Open(":memory:");
    if (city > 1) app::ApplyStoreSettings(*store, {"City_" + std::to_string(city) + "=1"});
    world = app::CreateWorld(setup, std::move(store));
    physics = world->GetSystem<engine::PhysicsSystem>();
    world->LoadSceneNow(level);
    std::vector<app::ScriptCommand> script = play == Play::Solution
                                                 ? app::LoadInputScript(SolutionFile(level))
                                                 : app::ParseInputScript(RandomScript(1, kRandomSeconds), "random");
    player = std::make_unique<app::ScriptPlayer>(std::move(script), *world, nullptr);
  }

  void Tick() {
    player->RunDue(static_cast<double>(frame) * kFrame);
    world->Tick(static_cast<float>(kFrame));
    ++frame;
  }
};

constexpr long kRandomFrames = static_cast<long>(kRandomSeconds * 60);

// Plays a run from the level's start: a solution until it finishes the level (or its script
// quits, within a limit), the random play for its whole script. Returns its frames.
long PlayThrough(const std::string& level, int city, Play play) {
  constexpr long kLimit = 240 * 60;
  LevelRun run(level, city, play);
  if (play == Play::Random) {
    while (run.frame < kRandomFrames) run.Tick();
    return run.frame;
  }
  // The status is process-wide: the last run's finish is still in it before the level starts.
  while (run.frame < kLimit && !run.world->quitRequested() &&
         (run.frame <= kWarmUpFrames || GameManager::gameStatus != Enum::GameStatus::GameFinish)) {
    run.Tick();
  }
  return run.frame;
}

// One iteration is one frame; the frames counted start after the warm-up.
void BM_Goal(benchmark::State& state, const std::string& level, int city, Play play) {
  LevelRun run(level, city, play);
  for (int i = 0; i < kWarmUpFrames; ++i) run.Tick();

  // The machine is shared: a frame the thread was switched out in is left out of the times
  // (allocations count them all).
  const long allocsBefore = AllocationCount();
  double frameNs = 0, stepNs = 0;
  long clean = 0;
  long switches = ContextSwitches();
  for (auto _ : state) {
    const auto stepBefore = run.physics->box2dStepTime();
    const auto start = std::chrono::steady_clock::now();
    run.Tick();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    const auto inStep = run.physics->box2dStepTime() - stepBefore;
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

// Every "Level C-L" of the project with a solution, by city and level number.
std::vector<std::pair<std::string, int>> SolvedLevels() {
  static const std::regex name(R"(Level (\d+)-(\d+))");
  std::ifstream in(std::string(HEROTRIO_ASSETS) + "/project.json");
  const engine::Json project = engine::Json::parse(in);
  std::map<std::pair<int, int>, std::string> levels;
  for (const auto& [scene, file] : project["scenes"].items()) {
    std::smatch m;
    if (std::regex_match(scene, m, name) && std::filesystem::exists(SolutionFile(scene))) {
      levels[{std::stoi(m[1]), std::stoi(m[2])}] = scene;
    }
  }
  std::vector<std::pair<std::string, int>> out;
  for (const auto& [key, scene] : levels) out.emplace_back(scene, key.first);
  return out;
}

// Frames measured: from the end of the warm-up to the frame each solution finishes its level
// in (found by playing it once first); the random play runs its whole script.
void RegisterRun(const std::string& name, const std::string& level, int city, Play play, long frames) {
  if (frames <= 0) return;
  benchmark::RegisterBenchmark(name.c_str(), [level, city, play](benchmark::State& s) { BM_Goal(s, level, city, play); })
      ->Iterations(frames)
      ->Unit(benchmark::kMicrosecond);
}

bool WithRandomPlay(const std::string& level) { return level == "Level 1-1" || level == "Level 1-2"; }

void RegisterAll() {
  for (const auto& [level, city] : SolvedLevels()) {
    RegisterRun(level + "/solution", level, city, Play::Solution,
                PlayThrough(level, city, Play::Solution) - kWarmUpFrames);
    if (WithRandomPlay(level)) RegisterRun(level + "/random", level, city, Play::Random, kRandomFrames - kWarmUpFrames);
  }
}

// One run once, start to end, for a profiler (tools/bench_goal.sh callgrind).
int PlayOne(const std::string& level, const std::string& play) {
  for (const auto& [scene, city] : SolvedLevels()) {
    if (scene != level) continue;
    const long frames = PlayThrough(level, city, play == "random" ? Play::Random : Play::Solution);
    std::printf("%s/%s: %ld frames\n", level.c_str(), play.c_str(), frames);
    return 0;
  }
  std::fprintf(stderr, "no level \"%s\" with a solution\n", level.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::strcmp(argv[1], "--write-script") == 0) {
    const unsigned seed = argc >= 4 ? static_cast<unsigned>(std::strtoul(argv[3], nullptr, 10)) : 1;
    std::ofstream out(argv[2], std::ios::trunc);
    out << RandomScript(seed, kRandomSeconds);
    return out ? 0 : 1;
  }
  engine::Log::SetMinLevel(engine::LogLevel::Error);  // random taps on absent controls warn
  if (argc >= 3 && std::strcmp(argv[1], "--play") == 0) return PlayOne(argv[2], argc >= 4 ? argv[3] : "solution");
  RegisterAll();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
