/*
 * Finds the main camera's position for the sound components, either afresh or through a handle the
 * caller keeps.
 */
#include "services/sound_camera.h"

#include "platform/core/world.h"
#include "platform/render/camera.h"

engine::Vec2 SoundCameraPosition(engine::World& world) {
  engine::Camera* camera = engine::Camera::main(world);
  return camera ? camera->transform().position() : engine::Vec2{};
}

engine::Vec2 SoundCameraPosition(engine::World& world, engine::Handle<engine::Camera>& cached) {
  engine::Camera* camera = cached.get();
  if (!camera || !camera->isActiveAndEnabled()) {
    camera = engine::Camera::main(world);
    // An empty handle makes the next call search again, so a camera that appears later is found.
    cached = camera ? camera->handle<engine::Camera>() : engine::Handle<engine::Camera>();
  }
  return camera ? camera->transform().position() : engine::Vec2{};
}
