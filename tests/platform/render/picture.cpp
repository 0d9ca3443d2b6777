/*
 * Builds a small world with a hidden, software-drawn window, puts objects into it from JSON and
 * hands back single pixels. The constructor sets up the scene and the renderer, Add fills the
 * scene, and Capture stores the pixels that At reads. At sees only the latest Capture, so a change
 * to the world needs another one.
 */
#include "picture.h"

#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/core/object_template.h"
#include "platform/render/render_types.h"

namespace engine::test {

Project TestProject() {
  std::ifstream in(std::string(HEROTRIO_TEST_DATA) + "/project.json");
  std::stringstream s;
  s << in.rdbuf();
  return Project::FromJson(Json::parse(s.str()), "project.json");
}

Picture::Picture(const std::string& assets, int width, int height) {
  // Set before the RenderSystem is made, as SDL picks its drivers by these variables when it
  // starts.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_RENDER_DRIVER", "software", 1);
  world_ = std::make_unique<World>(TestProject(), Assets(assets));
  RegisterRenderTypes(world_->types());
  world_->CreateScene("Picture");
  WindowOptions options;
  options.width = width;
  options.height = height;
  options.vsync = false;
  options.hidden = true;
  render_ = world_->AddSystem(std::make_unique<RenderSystem>(*world_, options));
}

GameObject& Picture::Add(const Json& object, GameObject* parent) {
  GameObject* o = world_->Instantiate(ObjectTemplate::FromFile("test", std::make_shared<const Json>(object)), parent);
  if (!o) throw std::runtime_error("cannot build " + object.dump());
  return *o;
}

void Picture::Capture() { render_->ReadPixels(pixels_, width_, height_); }

// Before the first Capture the stored size is 0 x 0, so any point gives (-1, -1, -1).
Rgb Picture::At(int x, int y) const { return PixelAt(pixels_, width_, height_, x, y); }

}  // namespace engine::test
