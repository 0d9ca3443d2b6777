/*
 * Describes a box to the physics body and, apart from that, computes the area it covers from the
 * transform alone.
 */
#include "platform/physics/box_collider_2d.h"

#include <cmath>

#include "platform/core/codec.h"
#include "platform/physics/shape_builder.h"

namespace engine {

HT_DEFINE_COMPONENT(BoxCollider2D)

void BoxCollider2D::Describe(TypeBuilder<BoxCollider2D>& t) {
  t.Field("size", &BoxCollider2D::size_).Range(0, 1e4);
}

void BoxCollider2D::SetSize(Vec2 size) {
  size_ = size;
  ShapeChanged();
}

void BoxCollider2D::BuildShapes(ShapeBuilder& builder) const {
  Vec2 s = builder.scale();
  // Half extents: a size of 2 by 1 at scale 3 gives 3 by 1.5.
  builder.AddBox(builder.Scaled(offset_), {size_.x * s.x * 0.5f, size_.y * s.y * 0.5f});
}

Bounds2D BoxCollider2D::area() const {
  const Transform& tf = transform();
  const Vec2 scale = tf.lossyScale();
  // A mirrored scale is negative; without fabs, min and max would change places. The offset below
  // keeps the sign, so the box moves to the mirrored side.
  const Vec2 half{std::fabs(size_.x * scale.x) * 0.5f, std::fabs(size_.y * scale.y) * 0.5f};
  const Vec2 center = tf.position() + Vec2{offset().x * scale.x, offset().y * scale.y};
  return {center - half, center + half};
}

}  // namespace engine
