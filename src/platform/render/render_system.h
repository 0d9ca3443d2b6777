#pragma once
// The window and its renderer (windowed runs only; headless runs have no render system).
// Draws each frame after everything else has run: the world through the main camera, then the
// UI canvases. The picture is made at the drawable size (sharp on HiDPI screens); the world
// and the canvas scale with the window's height and widen or narrow with its aspect, so the
// art is never stretched.

#include <functional>
#include <memory>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/system.h"
#include "platform/render/draw_list.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class Painter;

struct WindowOptions {
  std::string title = "Hero Trio";
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool vsync = true;
  bool hidden = false;  // tests and screenshots
  int x = kCentred, y = kCentred;
  static constexpr int kCentred = -1 << 30;
};

class RenderSystem final : public System {
 public:
  // Opens the window; throws std::runtime_error when SDL cannot.
  RenderSystem(World& world, const WindowOptions& options = {});
  ~RenderSystem() override;
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  void EndFrame(World& world) override;
  // Draws the current state into the back buffer without showing it.
  void Render();
  // Draws the current state and reads it as RGBA bytes, rows top to bottom, at the drawable
  // size; false when SDL cannot read it (the bytes are then zero).
  bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height);
  // Writes the current picture as a PNG; false (and a warning) on failure.
  bool SaveScreenshot(const std::string& pngPath);

  // Mouse positions in window coordinates, and touches in 0..1 of the window, to canvas
  // pixels (origin bottom-left, y up).
  Vec2 WindowToCanvas(Vec2 windowPixels) const;
  Vec2 NormalizedToCanvas(Vec2 normalized) const;

  // Drawn over the canvases each frame (the keyboard focus ring).
  std::function<void(Painter&)> onDrawOverlay;

  void ToggleFullscreen();
  bool fullscreen() const;

  SDL_Window* window() { return window_; }
  SDL_Renderer* renderer() { return renderer_; }
  Painter& painter() { return *painter_; }
  // Size of the picture in pixels (larger than the window size on HiDPI screens).
  Vec2 drawableSize() const;
  Vec2 canvasSize() const;

 private:
  World& world_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<Painter> painter_;
  DrawList drawList_;
  bool ttf_ = false;
};

}  // namespace engine
