#pragma once
// Where the world's sounds are heard from: the main camera's position, or the origin in a
// scene without a camera (a sound is then as close as its own position says).

#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace engine {
class Camera;
class World;
}  // namespace engine

engine::Vec2 SoundCameraPosition(engine::World& world);
// The same, for a per-frame caller: the camera found is kept in `cached` and searched for
// again only once it is gone or switched off.
engine::Vec2 SoundCameraPosition(engine::World& world, engine::Handle<engine::Camera>& cached);
