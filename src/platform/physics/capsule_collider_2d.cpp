/*
 * Turns size and direction into shapes for the physics body: a box with a circle at each end, or
 * one circle when no straight part is left. The setters store their value and report it through
 * ShapeChanged.
 */
#include "platform/physics/capsule_collider_2d.h"

#include <cmath>

#include "platform/core/codec.h"
#include "platform/physics/shape_builder.h"

namespace engine {

HT_DEFINE_COMPONENT(CapsuleCollider2D)

void CapsuleCollider2D::Describe(TypeBuilder<CapsuleCollider2D>& t) {
  t.Field("size", &CapsuleCollider2D::size_).Range(0, 1e4).Field("direction", &CapsuleCollider2D::direction_);
}

void CapsuleCollider2D::SetSize(Vec2 size) {
  size_ = size;
  ShapeChanged();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D direction) {
  direction_ = direction;
  ShapeChanged();
}

void CapsuleCollider2D::BuildShapes(ShapeBuilder& builder) const {
  Vec2 s = builder.scale();
  Vec2 center = builder.Scaled(offset_);
  float across = std::fabs(size_.x * s.x);
  float along = std::fabs(size_.y * s.y);
  Vec2 axis{0, 1};
  if (direction_ == CapsuleDirection2D::Horizontal) {
    across = std::fabs(size_.y * s.y);
    along = std::fabs(size_.x * s.x);
    axis = {1, 0};
  }
  float radius = across * 0.5f;
  // Size 1 by 3, vertical, unscaled: radius 0.5 and reach 1, so the circles sit at y -1 and 1 and
  // the whole is 3 tall.
  float reach = along * 0.5f - radius;  // from the centre to each end circle's centre
  if (reach <= 0) {
    // The larger side wins: 2 across and 1 along gives a circle of radius 1.
    builder.AddCircle(center, std::max(across, along) * 0.5f);
    return;
  }
  // Full width, so that rays meet the flat sides exactly where the round ends meet them.
  Vec2 half = axis.x != 0 ? Vec2{reach, radius} : Vec2{radius, reach};
  builder.AddBox(center, half);
  builder.AddCircle(center + axis * reach, radius);
  builder.AddCircle(center - axis * reach, radius);
}

}  // namespace engine
