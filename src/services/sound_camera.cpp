#include "services/sound_camera.h"

#include "platform/core/world.h"
#include "platform/render/camera.h"

engine::Vec2 SoundCameraPosition(engine::World& world) {
  engine::Camera* camera = engine::Camera::main(world);
  return camera ? camera->transform().position() : engine::Vec2{};
}
