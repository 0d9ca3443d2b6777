/*
 * Builds a small UI world from the test project, adds objects written as JSON and reads back what
 * was drawn. Capture fills the pixel buffer that At and Ink read, so both show the picture as of
 * the last Capture and miss later changes.
 */
#include "ui_picture.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/core/object_template.h"
#include "platform/render/render_types.h"
#include "platform/ui/ui_types.h"

namespace engine::test {

namespace {

Project TestProject() {
  std::ifstream in(std::string(HEROTRIO_TEST_DATA) + "/project.json");
  std::stringstream s;
  s << in.rdbuf();
  return Project::FromJson(Json::parse(s.str()), "project.json");
}

}  // namespace

UiPicture::UiPicture(int width, int height) {
  world_ = std::make_unique<World>(TestProject(), Assets(HEROTRIO_TEST_DATA));
  RegisterRenderTypes(world_->types());
  RegisterUiTypes(world_->types());
  world_->CreateScene("Ui");
  // Headless: render_ stays null, so render() and Capture must not be used.
  if (width <= 0) return;
  // SDL reads both variables when it sets up video and the renderer, so they must be set before
  // the RenderSystem is made.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_RENDER_DRIVER", "software", 1);
  WindowOptions options;
  options.width = width;
  options.height = height;
  options.vsync = false;
  options.hidden = true;
  render_ = world_->AddSystem(std::make_unique<RenderSystem>(*world_, options));
}

GameObject& UiPicture::Add(const Json& object, GameObject* parent) {
  GameObject* o = world_->Instantiate(ObjectTemplate::FromFile("test", std::make_shared<const Json>(object)), parent);
  if (!o) throw std::runtime_error("cannot build " + object.dump());
  return *o;
}

void UiPicture::Capture() { render_->ReadPixels(pixels_, width_, height_); }

Rgb UiPicture::At(int x, int y) const { return PixelAt(pixels_, width_, height_, x, y); }

SDL_Rect UiPicture::Ink(Rgb bg, int x0, int y0, int x1, int y1) const {
  // The box starts inside out, so finding no pixel leaves maxX below minX.
  int minX = x1, minY = y1, maxX = x0 - 1, maxY = y0 - 1;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      Rgb c = At(x, y);
      // The difference is summed over the channels: on black, (20, 20, 20) counts and (20, 20, 19)
      // does not.
      if (std::abs(c.r - bg.r) + std::abs(c.g - bg.g) + std::abs(c.b - bg.b) < 60) continue;
      minX = std::min(minX, x), maxX = std::max(maxX, x);
      minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
  }
  if (maxX < minX) return {0, 0, 0, 0};
  return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

}  // namespace engine::test
