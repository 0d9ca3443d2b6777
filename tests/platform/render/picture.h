#pragma once
// A world drawn by a real RenderSystem on SDL's dummy video driver with the software renderer
// (pixel-identical everywhere), for tests that check pixels.

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/json.h"
#include "platform/core/world.h"
#include "pixels.h"
#include "platform/render/render_system.h"

namespace engine::test {

class Picture {
 public:
  // `assets` is the assets folder; the project's layers come from the render test data.
  explicit Picture(const std::string& assets, int width = 1280, int height = 720);

  World& world() { return *world_; }
  RenderSystem& render() { return *render_; }
  // Builds an object from level data in the open scene.
  GameObject& Add(const Json& object, GameObject* parent = nullptr);
  void Frame() { world_->Tick(1.0f / 60.0f); }
  // Draws the current state and keeps its pixels.
  void Capture();
  Rgb At(int x, int y) const;

 private:
  std::unique_ptr<World> world_;
  RenderSystem* render_ = nullptr;
  std::vector<uint8_t> pixels_;
  int width_ = 0;
  int height_ = 0;
};

Project TestProject();

}  // namespace engine::test
