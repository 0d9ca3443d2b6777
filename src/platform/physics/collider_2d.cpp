/*
 * Keeps the settings 2D colliders share and passes their lifecycle on to PhysicsSystem. Awake
 * looks the system up; until then, or when the world has none, setters only store their value.
 * Offset and trigger changes are reported through ShapeChanged, while friction and bounciness are
 * written straight to the existing fixtures. Bounds and point tests read those fixtures, and touch
 * queries ask the contact tracker.
 */
#include "platform/physics/collider_2d.h"

#include <box2d/box2d.h>

#include "platform/core/codec.h"
#include "platform/core/world.h"
#include "platform/physics/contact_tracker.h"
#include "platform/physics/physics_system.h"

namespace engine {

HT_DEFINE_ABSTRACT_COMPONENT(Collider2D)

void Collider2D::Describe(TypeBuilder<Collider2D>& t) {
  t.Field("offset", &Collider2D::offset_)
      .Field("isTrigger", &Collider2D::isTrigger_)
      .Field("friction", &Collider2D::friction_)
      .Field("bounciness", &Collider2D::bounciness_);
}

// OnDestroy may have reported this collider already, so ColliderDestroyed must bear a second call.
// The derived part is gone by now, so nothing reached from here may call BuildShapes.
Collider2D::~Collider2D() {
  if (system_) system_->ColliderDestroyed(*this);
}

void Collider2D::Awake() {
  system_ = world().GetSystem<PhysicsSystem>();
  if (system_) system_->ColliderAwake(*this);
}

void Collider2D::OnEnable() {
  if (system_) system_->ColliderEnabled(*this);
}

void Collider2D::OnDisable() {
  if (system_) system_->ColliderDisabled(*this);
}

void Collider2D::OnDestroy() {
  if (system_) system_->ColliderDestroyed(*this);
}

void Collider2D::ShapeChanged() {
  if (system_) system_->ColliderShapeChanged(*this);
}

void Collider2D::SetOffset(Vec2 offset) {
  offset_ = offset;
  ShapeChanged();
}

void Collider2D::SetIsTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  ShapeChanged();
}

void Collider2D::SetFriction(float friction) {
  friction_ = friction;
  // Box2D mixes friction when a contact is created, so contacts that already exist keep their old
  // value.
  for (b2Fixture* f : fixtures_) f->SetFriction(friction);
}

void Collider2D::SetBounciness(float bounciness) {
  bounciness_ = bounciness;
  for (b2Fixture* f : fixtures_) f->SetRestitution(bounciness);
}

Bounds2D Collider2D::bounds() const {
  if (fixtures_.empty()) {
    Vec2 p = transform().position();
    return {p, p};
  }
  b2AABB box;
  for (size_t i = 0; i < fixtures_.size(); ++i) {
    b2AABB one;
    fixtures_[i]->GetShape()->ComputeAABB(&one, body_->GetTransform(), 0);
    // A b2AABB starts uninitialised, so the first shape's box has to replace it rather than be
    // combined with it.
    if (i == 0) box = one;
    else box.Combine(one);
  }
  return {{box.lowerBound.x, box.lowerBound.y}, {box.upperBound.x, box.upperBound.y}};
}

bool Collider2D::OverlapPoint(Vec2 point) const {
  for (const b2Fixture* f : fixtures_) {
    if (f->TestPoint({point.x, point.y})) return true;
  }
  return false;
}

bool Collider2D::IsTouching(const Collider2D& other) const {
  return system_ && system_->tracker_->Touching(*this, other);
}

bool Collider2D::IsTouchingLayers(uint32_t layerMask) const {
  return system_ && system_->tracker_->TouchingLayers(*this, layerMask);
}

}  // namespace engine
