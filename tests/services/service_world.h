#pragma once
// The game's own world (every class, an in-memory store, input and silent audio) with a
// tiny scene: a camera at the origin, and whatever the test adds or loads.

#include <memory>
#include <string>

#include "platform/core/world.h"
#include "platform/input/input_system.h"
#include "platform/store/key_value_store.h"

namespace service_test {

class ServiceWorld {
 public:
  ServiceWorld();
  ~ServiceWorld();
  ServiceWorld(const ServiceWorld&) = delete;
  ServiceWorld& operator=(const ServiceWorld&) = delete;

  // An empty scene with a camera at the origin.
  void EmptyScene();
  // A scene file of this folder's data/.
  void LoadScene(const std::string& file);
  void Frames(int n = 1);
  void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
  void Tap(const std::string& control);

  engine::GameObject& Add(const std::string& name, engine::Vec2 position = {});
  engine::GameObject& Camera();
  engine::GameObject* Find(const std::string& path) { return world->FindObject(path); }
  engine::KeyValueStore& store();

  std::unique_ptr<engine::World> world;
  engine::InputSystem* input = nullptr;
};

}  // namespace service_test
