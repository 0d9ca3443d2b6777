// The engine's frame loop with many objects, and loading a large scene.
// Reports ns per object per frame and heap allocations per frame (goal: 0 in steady state).

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>

#include "platform/core/codec.h"
#include "platform/core/world.h"

// Counting allocations replaces the global operator new; GCC cannot see that the pair matches.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {

// Relaxed order is enough, since only the total matters and no other data is published through it.
// The constant initial value is in place before any dynamic initializer can allocate.
std::atomic<long> g_allocations{0};

}  // namespace

// A zero-byte request asks for one byte, because malloc(0) may return null and that would be taken
// here for running out of memory.
void* operator new(std::size_t n) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
// Memory from the replaced new comes from malloc, so both the plain and the sized form must hand
// it to free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

// A trivial frame step and physics step, as most level objects have.
class Spinner final : public engine::Component {
  HT_COMPONENT(Spinner, engine::Component)

 public:
  float angle = 0;
  float speed = 90;
  // Scaled by the frame's time: at the default speed, a deltaTime of 1/60 adds 1.5.
  void Update() override { angle += speed * world().time().deltaTime; }
  void FixedUpdate() override { angle -= 0.001f; }
};
HT_DEFINE_COMPONENT(Spinner)
void Spinner::Describe(engine::TypeBuilder<Spinner>& t) { t.Field("angle", &Spinner::angle).Field("speed", &Spinner::speed); }

std::string Name(int i) {
  std::string n = "O";
  n += std::to_string(i);
  return n;
}

// Spinner has to be registered before a scene file that names it as a component type is loaded.
std::unique_ptr<engine::World> MakeWorld(const std::string& assets) {
  auto w = std::make_unique<engine::World>(engine::Project(), engine::Assets(assets));
  w->types().Add<Spinner>();
  return w;
}

void BM_FrameLoop(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  auto world = MakeWorld(".");
  world->CreateScene("Bench");
  for (int i = 0; i < objects; ++i) world->CreateObject(Name(i)).AddComponent<Spinner>();
  for (int i = 0; i < 10; ++i) world->Tick(1.0f / 60);  // past the first frames
  // Read after the warm-up ticks, so building the objects and the first frames' allocations stay
  // out of the average.
  long before = g_allocations.load();
  long frames = 0;
  for (auto _ : state) {
    world->Tick(1.0f / 60);
    ++frames;
  }
  state.counters["allocs_per_frame"] = static_cast<double>(g_allocations.load() - before) / static_cast<double>(frames);
  // The rate divides object-frames by the measured time and the inversion turns that into seconds
  // per object-frame: 600 frames of 10000 objects in 0.6 s give 1e-7, or 100 ns.
  state.counters["ns_per_object_frame"] = benchmark::Counter(
      static_cast<double>(frames) * objects, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameLoop)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Lays the objects out in rows of 100: object 250 lands at (50, 2) with speed 5. Returns the
// folder to use as the assets root.
std::string WriteLargeScene(int objects) {
  std::filesystem::path dir = HEROTRIO_BENCH_TMP;
  std::filesystem::create_directories(dir / "scenes");
  engine::Json scene = {{"scene", "Large"}, {"objects", engine::Json::array()}};
  for (int i = 0; i < objects; ++i) {
    scene["objects"].push_back({{"name", Name(i)},
                                {"position", {i % 100, i / 100}},
                                {"components", {{{"type", "Spinner"}, {"speed", i % 7}}}}});
  }
  // The temporary stream closes at the end of this statement, so the file is complete before
  // anyone loads it.
  std::ofstream(dir / "scenes/large.json") << scene.dump();
  return dir.string();
}

// Writing the file and making the world happen before the timed loop; each iteration loads the
// scene again into the same world.
void BM_LoadScene(benchmark::State& state) {
  std::string assets = WriteLargeScene(static_cast<int>(state.range(0)));
  auto world = MakeWorld(assets);
  for (auto _ : state) world->LoadSceneFileNow("scenes/large.json");
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadScene)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
