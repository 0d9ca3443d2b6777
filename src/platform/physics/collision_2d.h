#pragma once
// What a solid contact tells each of the two objects: the other collider, its body and object,
// the contact points with normals pointing from the other collider towards this one, and the
// other's velocity relative to this one. An ending contact carries no points.

#include <array>

#include "platform/core/math.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

struct ContactPoint2D {
  Vec2 point{};
  Vec2 normal{};
  float separation = 0;  // negative while overlapping
};

struct Collision2D {
  static constexpr int kMaxContacts = 4;

  Collider2D* collider = nullptr;         // the other collider
  Collider2D* otherCollider = nullptr;    // this object's collider in the contact
  Rigidbody2D* rigidbody = nullptr;       // the other collider's body, if any
  Rigidbody2D* otherRigidbody = nullptr;  // this side's body, if any
  GameObject* gameObject = nullptr;       // the other collider's object
  Vec2 normal{};                          // from the other collider towards this one
  Vec2 relativeVelocity{};                // the other's velocity minus this side's
  std::array<ContactPoint2D, kMaxContacts> contacts{};
  int contactCount = 0;

  const ContactPoint2D& GetContact(int i) const { return contacts[static_cast<size_t>(i)]; }
  Transform* transform() const;
};

}  // namespace engine
