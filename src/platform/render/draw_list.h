#pragma once
// The frame's draw order, gathered from the open scenes: world drawables sorted by sorting
// order, then depth (greater z farther, drawn first), then creation order; then screen
// layers by sorting order, then hierarchy order. Storage is kept between frames.

#include <cstdint>
#include <vector>

#include "platform/render/drawables.h"

namespace engine {

class Camera;
class Component;
class GameObject;
class World;

class DrawList final {
 public:
  struct WorldItem {
    int order;
    float z;
    uint32_t objectId;
    uint32_t index;  // component position on its object
    WorldDrawable* drawable;
    Component* component;
  };
  struct ScreenItem {
    int order;
    uint32_t sequence;  // hierarchy order
    ScreenLayer* layer;
  };

  void Collect(World& world);
  const std::vector<WorldItem>& world() const { return world_; }
  const std::vector<ScreenItem>& screens() const { return screens_; }
  // The first active camera in hierarchy order, found in the same pass (what Camera::main
  // returns); null when there is none.
  Camera* camera() const { return camera_; }

 private:
  void Visit(GameObject& object);

  std::vector<WorldItem> world_;
  std::vector<ScreenItem> screens_;
  Camera* camera_ = nullptr;
};

}  // namespace engine
