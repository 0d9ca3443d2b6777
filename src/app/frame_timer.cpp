/*
 * Measures each frame from BeginFrame to EndFrame on the steady clock and writes the result as
 * text lines to a file the timer owns. EndFrame does the reporting: it compares the scene name and
 * the rasterisation total with those kept from the frame before, then looks up the watched objects
 * that have not appeared yet. BeginFrame has to come before each EndFrame, since the start time it
 * stores is what the frame is measured from.
 */
#include "app/frame_timer.h"

#include <cstdlib>

#include "platform/core/world.h"
#include "platform/render/painter.h"
#include "platform/render/render_system.h"

namespace app {

std::unique_ptr<FrameTimer> FrameTimer::FromEnvironment(const std::string& rendererName) {
  const char* file = std::getenv("HEROTRIO_FRAME_TIMES");
  if (!file || !*file) return nullptr;
  std::FILE* out = std::fopen(file, "w");
  if (!out) return nullptr;
  std::vector<std::string> watch;
  if (const char* list = std::getenv("HEROTRIO_FRAME_WATCH")) {
    std::string all = list;
    // Empty pieces are skipped, and stepping past the end stops the loop: "/A;;/B" gives "/A" and
    // "/B", then at is 7 against a size of 6.
    for (size_t at = 0; at <= all.size();) {
      size_t end = all.find(';', at);
      if (end == std::string::npos) end = all.size();
      if (end > at) watch.push_back(all.substr(at, end - at));
      at = end + 1;
    }
  }
  std::fprintf(out, "renderer %s\n", rendererName.c_str());
  return std::make_unique<FrameTimer>(out, std::move(watch));
}

FrameTimer::FrameTimer(std::FILE* out, std::vector<std::string> watch) : out_(out) {
  for (std::string& path : watch) watch_.push_back({std::move(path), false});
}

FrameTimer::~FrameTimer() { std::fclose(out_); }

void FrameTimer::BeginFrame() { begin_ = std::chrono::steady_clock::now(); }

void FrameTimer::EndFrame(const engine::World& world) {
  double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin_).count();
  const engine::Scene* scene = world.activeScene();
  std::string name = scene ? scene->name() : std::string();
  // SVG rasterisations so far, and how many of them this frame made.
  engine::RenderSystem* render = world.GetSystem<engine::RenderSystem>();
  long total = render ? static_cast<long>(render->painter().textures().rasterisations()) : 0;
  // The painter's count runs on from frame to frame, so the difference is this frame's share: 12
  // before and 15 now gives 3.
  long made = total - rasterised_;
  rasterised_ = total;
  if (name != scene_) {
    scene_ = name;
    double epoch = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    std::fprintf(out_, "scene %s frame %ld ms %.2f rast %ld total %ld epoch %.6f\n", name.c_str(), frame_, ms, made,
                 total, epoch);
  } else {
    std::fprintf(out_, "frame %ld ms %.2f rast %ld\n", frame_, ms, made);
  }
  for (Watch& w : watch_) {
    // Once reported, a path is no longer looked up.
    if (w.shown) continue;
    const engine::GameObject* o = world.FindObject(w.path);
    if (o && o->activeInHierarchy()) {
      w.shown = true;
      std::fprintf(out_, "shown %s frame %ld ms %.2f rast %ld\n", w.path.c_str(), frame_, ms, made);
    }
  }
  std::fflush(out_);
  ++frame_;
}

}  // namespace app
