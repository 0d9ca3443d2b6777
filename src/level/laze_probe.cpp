/*
 * Measures how far a beam reaches and redraws it at that length. LazeProbe's length is meant for
 * LazeRedraw, which keeps the drawn length in the caller's variables between calls.
 */
#include "level/laze_probe.h"

#include "platform/physics/physics_system.h"

LazeProbeResult LazeProbe(const engine::PhysicsSystem& physics, engine::Vec2 position, engine::Vec2 right,
                          engine::Vec2 up, float width, float maxLength, engine::LayerMask mask) {
  LazeProbeResult r;
  // With width 0.5 and right {1, 0}, half is {0.25, 0}, so the rays start 0.25 to either side of
  // the root.
  const engine::Vec2 half = right * (width * 0.5f);
  const engine::Vec2 origins[] = {position + half, position - half};
  size_t which = 0;
  r.hit = physics.RaycastFirst(origins, up, maxLength, mask, which);
  r.origin = origins[which];
  r.length = r.hit ? (r.hit.point - r.origin).Magnitude() : maxLength;
  return r;
}

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/sprite_renderer.h"

void LazeRedraw(const engine::Transform& root, float maxLength, float length, float& lengthLate, float& lengthCurrent,
                engine::SpriteRenderer* sprite, engine::GameObject* lateGlow) {
  lengthLate = length;
  if (lengthCurrent == length) return;
  if (lateGlow) {
    // The exact comparison works because LazeProbe returns maxLength itself on a miss.
    if (length != maxLength) {
      lateGlow->SetActive(true);
      lateGlow->transform().SetPosition(root.position() + root.up() * length);
    } else {
      lateGlow->SetActive(false);
    }
  }
  if (sprite) sprite->SetSize({sprite->size().x, length});
  // Stored last and even when sprite and glow are null, so the next call with this length returns
  // early.
  lengthCurrent = lengthLate;
}
