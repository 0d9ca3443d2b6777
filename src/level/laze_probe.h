#pragma once
// One beam probe: two parallel rays along a beam's axis, at either edge of its width, the
// second cast only when the first meets nothing. Shared by every beam so that they all stop
// at obstacles the same way; it allocates nothing (the physics world reuses its scratch).

#include "platform/core/asset_refs.h"
#include "platform/core/math.h"
#include "platform/physics/raycast_hit_2d.h"

namespace engine {
class PhysicsSystem;
}

struct LazeProbeResult {
  engine::RaycastHit2D hit;
  engine::Vec2 origin;  // where the ray that hit started (the second one when neither hit)
  float length = 0;     // from that origin to the hit point, or the full length
};

// `position` is the beam's root, `right` and `up` its unit axes; the beam runs along `up`.
LazeProbeResult LazeProbe(const engine::PhysicsSystem& physics, engine::Vec2 position, engine::Vec2 right,
                          engine::Vec2 up, float width, float maxLength, engine::LayerMask mask);

namespace engine {
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

// Redraws a beam `length` long from `root` along its up axis: the sprite's height becomes the
// length, and the end glow shows where the beam is stopped short of `maxLength`. Skips the
// work when the drawn length has not changed.
void LazeRedraw(const engine::Transform& root, float maxLength, float length, float& lengthLate, float& lengthCurrent,
                engine::SpriteRenderer* sprite, engine::GameObject* lateGlow);
