#pragma once
// Where the world's sounds are heard from: the main camera's position, or the origin in a
// scene without a camera (a sound is then as close as its own position says).

#include "platform/core/math.h"

namespace engine {
class World;
}

engine::Vec2 SoundCameraPosition(engine::World& world);
