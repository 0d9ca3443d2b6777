#pragma once
// The base of every 2D collider: offset, trigger flag, friction and bounciness. A collider
// joins the body of the nearest Rigidbody2D on its object or above it (placed by its transform
// relative to that body), or when there is none the static body that its object's colliders
// without one share (a tile map's ground: one body, each piece's shapes on it). Its object's layer
// decides what it touches. Enabling it starts contacts with what it already overlaps on the
// next physics step; disabling, deactivating or removing it ends them at once.

#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsSystem;
class Rigidbody2D;
class ShapeBuilder;

// Axis-aligned box in world units.
struct Bounds2D {
  Vec2 min{}, max{};
  Vec2 center() const { return (min + max) * 0.5f; }
  Vec2 size() const { return max - min; }
  Vec2 extents() const { return size() * 0.5f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

class Collider2D : public Component {
  HT_COMPONENT(Collider2D, Component)

 public:
  ~Collider2D() override;

  Vec2 offset() const { return offset_; }
  void SetOffset(Vec2 offset);
  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  float friction() const { return friction_; }
  void SetFriction(float friction);
  float bounciness() const { return bounciness_; }
  void SetBounciness(float bounciness);

  // The body this collider belongs to; null when it stands alone (static).
  Rigidbody2D* attachedRigidbody() const { return rigidbody_; }
  // World bounds of its shapes; empty at the object's position while it has none.
  Bounds2D bounds() const;
  bool OverlapPoint(Vec2 point) const;
  // True while this collider is in contact with `other` (as of the last physics step).
  bool IsTouching(const Collider2D& other) const;
  bool IsTouchingLayers(uint32_t layerMask = 0xFFFFFFFFu) const;

  // Order of creation; contacts are reported in this order.
  uint32_t serial() const { return serial_; }
  // True while the collider has shapes in the physics world.
  bool simulated() const { return !fixtures_.empty(); }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  Collider2D() = default;
  // Emits this collider's shapes, in its object's local space scaled by the builder's scale.
  virtual void BuildShapes(ShapeBuilder& builder) const = 0;
  // Call after changing what BuildShapes emits.
  void ShapeChanged();

  Vec2 offset_{};
  bool isTrigger_ = false;
  float friction_ = 0.4f;
  float bounciness_ = 0;

 private:
  friend class PhysicsSystem;
  friend class ContactTracker;
  friend class LayerFilter;

  // Its box for the trigger pass, as of the step it last moved in.
  struct SweepBox {
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    uint32_t movedStep = 0;  // the step that last found it moved
    uint32_t seenBy = 0;     // the last look around a moved collider that met it
    bool filed = false;      // among the still colliders, over stretches first..last
    bool filedTrigger = false;
    int32_t first = 0, last = 0;
  };

  PhysicsSystem* system_ = nullptr;
  uint32_t serial_ = 0;
  uint32_t objectId_ = 0;
  bool live_ = false;        // enabled and active, as the physics world knows it
  b2Body* body_ = nullptr;
  bool standalone_ = false;  // on no Rigidbody2D: on its object's static body
  Rigidbody2D* rigidbody_ = nullptr;
  GameObject* bodyObject_ = nullptr;  // its body's object, when that is not its own
  std::vector<b2Fixture*> fixtures_;
  Vec2 builtScale_{1, 1};
  uint32_t movedStep_ = 0;  // the physics step before which it last moved or changed
  int layer_ = 0;           // its object's layer, as its shapes were last filtered
  SweepBox sweep_;
};

}  // namespace engine
