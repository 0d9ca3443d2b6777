// Frames of many sprites at 1280 x 720 with SDL's software renderer on the dummy video driver:
// the CPU cost of gathering, sorting and drawing a frame.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "platform/core/world.h"
#include "platform/render/draw_list.h"
#include "platform/render/render_system.h"
#include "platform/render/render_types.h"
#include "platform/render/sprite_renderer.h"

namespace engine {
namespace {

const char* const kSprites[] = {"sprites/hero_red_idle_0.svg", "sprites/hero_blue_move_1.svg",
                                "sprites/hero_green_fly_0.svg", "sprites/box_wood.svg",
                                "sprites/icon_coin.svg",        "sprites/bullet_red_2.svg",
                                "sprites/hit_blue_1.svg",       "sprites/tile_ground_top.svg"};

struct SpriteWorld {
  SpriteWorld(int count, float spread, bool flip = true) : world(Project(), Assets(HEROTRIO_ASSETS)) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    RegisterRenderTypes(world.types());
    world.CreateScene("Bench");
    WindowOptions options;
    options.vsync = false;
    options.hidden = true;
    render = world.AddSystem(std::make_unique<RenderSystem>(world, options));
    Random& rng = world.random();
    for (int i = 0; i < count; ++i) {
      GameObject& o = world.CreateObject("S");
      o.transform().SetPosition({rng.Range(-8.0f, 8.0f) * spread, rng.Range(-4.5f, 4.5f) * spread});
      auto* s = o.AddComponent<SpriteRenderer>();
      s->SetSprite({kSprites[i % 8]});
      s->SetSortingOrder(rng.Range(0, 10));
      s->SetFlipX(flip && i % 3 == 0);
    }
    render->Render();  // rasterise every sprite once
  }
  World world;
  RenderSystem* render = nullptr;
};

// Every sprite on screen.
void BM_RenderFrame(benchmark::State& state) {
  SpriteWorld w(static_cast<int>(state.range(0)), 1);
  for (auto _ : state) w.render->Render();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RenderFrame)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

// Unflipped sprites: the renderer's plain copy path.
void BM_RenderFrameNoFlips(benchmark::State& state) {
  SpriteWorld w(static_cast<int>(state.range(0)), 1, false);
  for (auto _ : state) w.render->Render();
}
BENCHMARK(BM_RenderFrameNoFlips)->Arg(2000)->Unit(benchmark::kMillisecond);

// The same sprites spread over ten screens: most are culled.
void BM_RenderFrameMostlyOffScreen(benchmark::State& state) {
  SpriteWorld w(static_cast<int>(state.range(0)), 10);
  for (auto _ : state) w.render->Render();
}
BENCHMARK(BM_RenderFrameMostlyOffScreen)->Arg(2000)->Unit(benchmark::kMillisecond);

// Gathering and sorting alone.
void BM_CollectAndSort(benchmark::State& state) {
  SpriteWorld w(static_cast<int>(state.range(0)), 1);
  DrawList list;
  for (auto _ : state) {
    list.Collect(w.world);
    benchmark::DoNotOptimize(list.world().data());
  }
}
BENCHMARK(BM_CollectAndSort)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
