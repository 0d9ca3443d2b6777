#pragma once
// A UI scene drawn by a real RenderSystem on SDL's dummy video driver with the software
// renderer, or laid out headless (no render system), for layout and pixel tests.

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/json.h"
#include "platform/core/world.h"
#include "../render/pixels.h"
#include "platform/render/render_system.h"

namespace engine::test {

class UiPicture {
 public:
  // Width 0: headless, no window.
  explicit UiPicture(int width = 1280, int height = 720);

  World& world() { return *world_; }
  RenderSystem& render() { return *render_; }
  GameObject& Add(const Json& object, GameObject* parent = nullptr);
  void Frame() { world_->Tick(1.0f / 60.0f); }
  void Capture();
  Rgb At(int x, int y) const;
  // The bounding box of pixels differing from `background` inside [x0, x1) x [y0, y1).
  SDL_Rect Ink(Rgb background, int x0, int y0, int x1, int y1) const;

 private:
  std::unique_ptr<World> world_;
  RenderSystem* render_ = nullptr;
  std::vector<uint8_t> pixels_;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace engine::test
