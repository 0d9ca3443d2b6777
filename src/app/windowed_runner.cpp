#include "app/windowed_runner.h"

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/frame_timer.h"
#include "app/game_startup.h"
#include "app/script_player.h"
#include "app/window_state.h"
#include "platform/core/load_error.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/input/input_system.h"
#include "platform/render/painter.h"
#include "platform/render/raster_cache.h"
#include "platform/render/render_system.h"
#include "platform/store/store_service.h"
#include "platform/ui/raster_preload.h"

namespace app {
namespace {

#ifdef __EMSCRIPTEN__
// Runs `step` once a browser frame until it returns false or throws.
template <typename Step>
[[noreturn]] void WebMainLoop(Step& step) {
  auto frame = [](void* arg) {
    try {
      if ((*static_cast<Step*>(arg))()) return;
    } catch (const std::exception& e) {
      std::fprintf(stderr, "herotrio: %s\n", e.what());
    }
    emscripten_cancel_main_loop();
  };
  emscripten_set_main_loop_arg(frame, &step, 0, /*simulate_infinite_loop=*/1);
  std::abort();  // not reached: the call above never returns
}
#endif

constexpr double kPreloadSliceSeconds = 0.004;

std::string DefaultStorePath() {
  char* pref = SDL_GetPrefPath("herotrio", "herotrio");
  if (!pref) return (std::filesystem::temp_directory_path() / "herotrio-store.sqlite").string();
  std::string path = std::string(pref) + "store.sqlite";
  SDL_free(pref);
  return path;
}

// A designer's error in level data: shown to whoever is playing, then back to the first scene.
void ShowLoadError(const engine::LoadError& e, SDL_Window* window) {
  engine::Log::Error(e.what());
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "herotrio: level data error", e.what(), window);
}

}  // namespace

int RunWindowed(const Options& o) {
  if (!o.screenshot.empty()) SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
    std::fprintf(stderr,
                 "herotrio: no display (%s).\nTo play a level without one, run it by script:\n"
                 "  build/herotrio --headless --scene \"Level 1-1\" --input \"assets/solutions/Level 1-1.txt\" "
                 "--dump /tmp/dump.json\n",
                 SDL_GetError());
    return 1;
  }
  int status = 0;
  try {
    GameStartup startup(o, /*headless=*/false, DefaultStorePath);
    engine::World* world = &startup.world();

    engine::WindowOptions window;
    window.fullscreen = o.fullscreen;
    window.vsync = o.screenshot.empty();
    const bool keepWindow = o.screenshot.empty();
    if (keepWindow) ReadWindowState(engine::StoreOf(*world), window);
    auto* render = world->AddSystem(std::make_unique<engine::RenderSystem>(*world, window));
    auto* input = world->GetSystem<engine::InputSystem>();
    if (input) {
      input->onToggleFullscreen = [render] { render->ToggleFullscreen(); };
      render->onDrawOverlay = [input, world](engine::Painter& painter) {
        input->focus().DrawRing(painter, static_cast<float>(world->time().unscaledTime));
      };
    }
    // Rasters kept from earlier runs; screenshots stay reproducible without them unless a
    // cache folder is named on purpose.
    const bool ownCache = std::getenv("HEROTRIO_CACHE_DIR") != nullptr;
    if (auto dir = engine::RasterCache::DefaultDir(); (o.screenshot.empty() || ownCache) && !dir.empty()) {
      render->painter().textures().UseDiskCache(std::make_unique<engine::RasterCache>(dir));
    }

    const std::string first = startup.firstScene();
    bool failed = false;
    world->onLoadError = [&](const engine::LoadError& e) {
      ShowLoadError(e, render->window());
      failed = true;
    };
    try {
      startup.LoadFirstScene();
    } catch (const engine::LoadError& e) {
      ShowLoadError(e, render->window());
      world->LoadSceneNow(first);
    }

    // The first scene's pictures: those shown before its first frame, the hidden rest a
    // slice a frame after it.
    std::unique_ptr<engine::RasterPreload> preload = engine::RasterPreload::ForOpenScenes(*world);
    if (preload) preload->FinishShown();
    const engine::Scene* preloaded = world->activeScene();

    // A script plays in the window too: a bug report replayed where it can be seen.
    ScriptPlayer player = startup.TakeScriptPlayer(nullptr);
    double scriptTime = 0;
    const long screenshotFrame = o.frames ? *o.frames : 1;
    Uint64 last = SDL_GetPerformanceCounter();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(render->renderer(), &info);
    std::unique_ptr<FrameTimer> timer = FrameTimer::FromEnvironment(info.name ? info.name : "unknown");
    long frame = 0;
    // One frame; false once the game is done (quit, or the screenshot taken).
    auto step = [&]() -> bool {
      if (world->quitRequested()) return false;
      if (timer) timer->BeginFrame();
      SDL_Event e;
      while (SDL_PollEvent(&e)) {
        if (input) input->HandleSdlEvent(e);
        else if (e.type == SDL_QUIT) world->Quit();
      }
      Uint64 now = SDL_GetPerformanceCounter();
      // Screenshots step a fixed 1/60 s so the same frame count gives the same picture.
      float dt = o.screenshot.empty() ? static_cast<float>(static_cast<double>(now - last) / freq) : 1.0f / 60.0f;
      last = now;
      player.RunDue(scriptTime);
      scriptTime += dt;
      world->Tick(dt);
      if (timer) timer->EndFrame(*world);
      if (preload && (world->activeScene() != preloaded || preload->Step(kPreloadSliceSeconds))) preload.reset();
      if (failed) {
        failed = false;
        world->LoadScene(first);
      }
      if (keepWindow && world->quitRequested()) WriteWindowState(engine::StoreOf(*world), *render);
      if (!o.screenshot.empty() && ++frame >= screenshotFrame) {
        if (!render->SaveScreenshot(o.screenshot)) status = 1;
        return false;
      }
      return true;
    };
#ifdef __EMSCRIPTEN__
    // The browser calls each frame; this call does not return, and everything above stays
    // alive on the stack while the page runs.
    WebMainLoop(step);
#else
    while (step()) {
    }
#endif
  } catch (const engine::LoadError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    status = 2;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "herotrio: %s\n", e.what());
    status = 1;
  }
  SDL_Quit();
  return status;
}

}  // namespace app
