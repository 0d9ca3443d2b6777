/*
 * Stores only local values and works out world values by recursing through the parents on every
 * call, so no cached pose can go stale. The world setters convert their argument to the parent's
 * space and end in the local setters. Those report to the world through Changed, after the new
 * value is stored.
 */
#include "platform/core/transform.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace engine {

Transform* Transform::parent() const {
  GameObject* p = owner_.parent();
  return p ? &p->transform() : nullptr;
}

void Transform::Changed() { owner_.world().NotifyTransformChanged(owner_); }

void Transform::SetLocalPosition3(Vec3 p) {
  // Setting an equal value returns early, so it sends no change notice.
  if (local_ == p) return;
  local_ = p;
  Changed();
}

void Transform::SetLocalRotation(float degrees) {
  if (localRotation_ == degrees) return;
  localRotation_ = degrees;
  Changed();
}

void Transform::SetLocalScale(Vec2 s) {
  if (localScale_ == s) return;
  localScale_ = s;
  Changed();
}

// The order is scale, rotate, then move, and the parent repeats it on the result. With scale (2,
// 3), no rotation and position (10, 0), the point (1, 1) becomes (12, 3).
Vec2 Transform::TransformPoint(Vec2 local) const {
  Vec2 p{local.x * localScale_.x, local.y * localScale_.y};
  p = p.Rotated(localRotation_) + localPosition();
  const Transform* par = parent();
  return par ? par->TransformPoint(p) : p;
}

// Undoes TransformPoint in reverse, outermost parent first: (12, 3) in the example there goes back
// to (2, 3), then (1, 1). An axis with zero scale yields 0 instead of dividing by zero.
Vec2 Transform::InverseTransformPoint(Vec2 world) const {
  const Transform* par = parent();
  Vec2 p = par ? par->InverseTransformPoint(world) : world;
  p = (p - localPosition()).Rotated(-localRotation_);
  return {localScale_.x != 0 ? p.x / localScale_.x : 0, localScale_.y != 0 ? p.y / localScale_.y : 0};
}

Vec2 Transform::position() const {
  const Transform* par = parent();
  return par ? par->TransformPoint(localPosition()) : localPosition();
}

Vec3 Transform::position3() const {
  const Transform* par = parent();
  float z = local_.z + (par ? par->position3().z : 0);
  return {position(), z};
}

// Angles are summed without wrapping, so 350 under a parent at 20 reads 370.
float Transform::rotation() const {
  const Transform* par = parent();
  return localRotation_ + (par ? par->rotation() : 0);
}

Vec2 Transform::lossyScale() const {
  const Transform* par = parent();
  if (!par) return localScale_;
  Vec2 ps = par->lossyScale();
  return {ps.x * localScale_.x, ps.y * localScale_.y};
}

void Transform::SetPosition(Vec2 p) {
  const Transform* par = parent();
  SetLocalPosition(par ? par->InverseTransformPoint(p) : p);
}

void Transform::SetPosition3(Vec3 p) {
  const Transform* par = parent();
  Vec2 local = par ? par->InverseTransformPoint(p.xy()) : p.xy();
  // Depth is a plain offset, untouched by scale: z 7 under a parent at z 5 is stored as 2.
  SetLocalPosition3({local, p.z - (par ? par->position3().z : 0)});
}

void Transform::SetRotation(float degrees) {
  const Transform* par = parent();
  SetLocalRotation(degrees - (par ? par->rotation() : 0));
}

void Transform::Translate(Vec2 delta, bool selfSpace) {
  if (selfSpace) delta = delta.Rotated(rotation());
  SetPosition(position() + delta);
}

}  // namespace engine
