#pragma once
// One hit of a ray cast: the collider, where and with which surface normal, how far along the
// ray (world units) and which fraction of the cast length. A ray that starts inside a collider
// hits it at distance 0 with the normal facing back along the ray.

#include "platform/core/math.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vec2 point{};
  Vec2 normal{};
  float distance = 0;
  float fraction = 0;

  explicit operator bool() const { return collider != nullptr; }
  Rigidbody2D* rigidbody() const;
  // The hit body's transform, or the collider's own when it has no body.
  Transform* transform() const;
  GameObject* gameObject() const;
};

}  // namespace engine
