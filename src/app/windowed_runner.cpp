#include "app/windowed_runner.h"

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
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
#ifdef __EMSCRIPTEN__
#include "core/game_manager.h"
#include "platform/core/game_object.h"
#include "platform/input/button.h"
#include "platform/ui/rect_transform.h"
#endif

namespace app {
namespace {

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

// What a windowed run keeps from frame to frame. Held on the heap: in the browser each frame is
// called after RunWindowed's stack has been unwound and reused.
class WindowedRun final {
 public:
  // Throws engine::LoadError as GameStartup does.
  explicit WindowedRun(const Options& o)
      : o_(o), startup_(o_, /*headless=*/false, DefaultStorePath), world_(&startup_.world()) {
    engine::WindowOptions window;
    window.fullscreen = o_.fullscreen;
    window.vsync = o_.screenshot.empty();
    if (keepWindow_) ReadWindowState(engine::StoreOf(*world_), window);
    render_ = world_->AddSystem(std::make_unique<engine::RenderSystem>(*world_, window));
    input_ = world_->GetSystem<engine::InputSystem>();
    if (input_) {
      input_->onToggleFullscreen = [render = render_] { render->ToggleFullscreen(); };
      render_->onDrawOverlay = [input = input_, world = world_](engine::Painter& painter) {
        input->focus().DrawRing(painter, static_cast<float>(world->time().unscaledTime));
      };
    }
    // Rasters kept from earlier runs; screenshots stay reproducible without them unless a
    // cache folder is named on purpose.
    const bool ownCache = std::getenv("HEROTRIO_CACHE_DIR") != nullptr;
    if (auto dir = engine::RasterCache::DefaultDir(); (o_.screenshot.empty() || ownCache) && !dir.empty()) {
      render_->painter().textures().UseDiskCache(std::make_unique<engine::RasterCache>(dir));
    }

    first_ = startup_.firstScene();
    world_->onLoadError = [this](const engine::LoadError& e) {
      ShowLoadError(e, render_->window());
      failed_ = true;
    };
    try {
      startup_.LoadFirstScene();
    } catch (const engine::LoadError& e) {
      ShowLoadError(e, render_->window());
      world_->LoadSceneNow(first_);
    }

    // The first scene's pictures: those shown before its first frame, the hidden rest a
    // slice a frame after it.
    preload_ = engine::RasterPreload::ForOpenScenes(*world_);
    if (preload_) preload_->FinishShown();
    preloaded_ = world_->activeScene();

    // A script plays in the window too: a bug report replayed where it can be seen.
    player_.emplace(startup_.TakeScriptPlayer(nullptr));
    screenshotFrame_ = o_.frames ? *o_.frames : 1;
    last_ = SDL_GetPerformanceCounter();
    freq_ = static_cast<double>(SDL_GetPerformanceFrequency());
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(render_->renderer(), &info);
    timer_ = FrameTimer::FromEnvironment(info.name ? info.name : "unknown");
  }

  // One frame; false once the game is done (quit, or the screenshot taken).
  bool Step() {
    if (world_->quitRequested()) return false;
    if (timer_) timer_->BeginFrame();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (input_) input_->HandleSdlEvent(e);
      else if (e.type == SDL_QUIT) world_->Quit();
    }
    Uint64 now = SDL_GetPerformanceCounter();
    // Screenshots step a fixed 1/60 s so the same frame count gives the same picture.
    float dt = o_.screenshot.empty() ? static_cast<float>(static_cast<double>(now - last_) / freq_) : 1.0f / 60.0f;
    last_ = now;
    player_->RunDue(scriptTime_);
    scriptTime_ += dt;
    world_->Tick(dt);
    if (timer_) timer_->EndFrame(*world_);
    if (preload_ && (world_->activeScene() != preloaded_ || preload_->Step(kPreloadSliceSeconds))) preload_.reset();
    if (failed_) {
      failed_ = false;
      world_->LoadScene(first_);
    }
    if (keepWindow_ && world_->quitRequested()) WriteWindowState(engine::StoreOf(*world_), *render_);
    if (!o_.screenshot.empty() && ++frame_ >= screenshotFrame_) {
      if (!render_->SaveScreenshot(o_.screenshot)) status_ = 1;
      return false;
    }
    return true;
  }

  int status() const { return status_; }
  engine::World& world() { return *world_; }
  engine::RenderSystem& render() { return *render_; }

 private:
  const Options o_;  // a copy: the startup keeps a reference to it
  GameStartup startup_;
  engine::World* world_;
  const bool keepWindow_ = o_.screenshot.empty();  // screenshots neither read nor write it
  engine::RenderSystem* render_ = nullptr;
  engine::InputSystem* input_ = nullptr;
  std::string first_;
  bool failed_ = false;
  std::unique_ptr<engine::RasterPreload> preload_;
  const engine::Scene* preloaded_ = nullptr;
  std::optional<ScriptPlayer> player_;
  double scriptTime_ = 0;
  long screenshotFrame_ = 1;
  Uint64 last_ = 0;
  double freq_ = 1;
  std::unique_ptr<FrameTimer> timer_;
  long frame_ = 0;
  int status_ = 0;
};

#ifdef __EMSCRIPTEN__
// The browser calls each frame until the run is done or throws; this call does not return.
[[noreturn]] void WebMainLoop(std::unique_ptr<WindowedRun> run) {
  auto frame = [](void* arg) {
    try {
      if (static_cast<WindowedRun*>(arg)->Step()) return;
    } catch (const std::exception& e) {
      std::fprintf(stderr, "herotrio: %s\n", e.what());
    }
    emscripten_cancel_main_loop();
  };
  // The run lives as long as the page; the page's scripts reach it as Module.herotrioRun.
  WindowedRun* live = run.release();
  EM_ASM({ Module.herotrioRun = $0; }, live);
  emscripten_set_main_loop_arg(frame, live, 0, /*simulate_infinite_loop=*/1);
  std::abort();  // not reached: the call above never returns
}
#endif

}  // namespace

#ifdef __EMSCRIPTEN__
// Where something is on the page, for scripts driving the game as a finger would (the browser
// test): `target` is a control name or an object path, as in input scripts. Writes its
// rectangle in page fractions (x, y from the top left, w, h) and returns 1 when it is shown.
extern "C" EMSCRIPTEN_KEEPALIVE int herotrio_rect(void* run, const char* target, float* out) {
  engine::World& world = static_cast<WindowedRun*>(run)->world();
  engine::Rect r;
  if (target[0] == '/') {
    const engine::GameObject* o = world.FindObject(target);
    const engine::RectTransform* t = o && o->activeInHierarchy() ? o->GetComponent<engine::RectTransform>() : nullptr;
    if (!t) return 0;
    r = t->CanvasRect();
  } else {
    const auto* input = world.GetSystem<engine::InputSystem>();
    const engine::Button* b = input ? input->FindControl(target) : nullptr;
    if (!b || !b->HitRect(r)) return 0;
  }
  const engine::Vec2 canvas = static_cast<WindowedRun*>(run)->render().canvasSize();
  out[0] = r.x / canvas.x;
  out[1] = 1 - (r.y + r.h) / canvas.y;
  out[2] = r.w / canvas.x;
  out[3] = r.h / canvas.y;
  return 1;
}

// The game's clock (seconds of frames played, unscaled), to time such a script's touches.
extern "C" EMSCRIPTEN_KEEPALIVE double herotrio_time(void* run) {
  return static_cast<WindowedRun*>(run)->world().time().unscaledTime;
}

// One frame now, outside the browser's frame loop: a hidden page gets no more frames, so the
// page runs one to let the game see it hidden, pause and save (tools/web/pre.js).
extern "C" EMSCRIPTEN_KEEPALIVE void herotrio_frame(void* run) { static_cast<WindowedRun*>(run)->Step(); }

// The game's status (Enum::GameStatus), to follow a run from the menu to a level's end.
extern "C" EMSCRIPTEN_KEEPALIVE int herotrio_status() { return static_cast<int>(GameManager::gameStatus); }
#endif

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
    auto run = std::make_unique<WindowedRun>(o);
#ifdef __EMSCRIPTEN__
    WebMainLoop(std::move(run));
#else
    while (run->Step()) {
    }
    status = run->status();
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
