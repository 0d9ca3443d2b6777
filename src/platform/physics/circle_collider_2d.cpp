/*
 * Describes one circle to the physics body, its radius scaled by a single factor because a circle
 * shape cannot stretch into an ellipse.
 */
#include "platform/physics/circle_collider_2d.h"

#include "platform/core/codec.h"
#include "platform/physics/shape_builder.h"

namespace engine {

HT_DEFINE_COMPONENT(CircleCollider2D)

void CircleCollider2D::Describe(TypeBuilder<CircleCollider2D>& t) {
  t.Field("radius", &CircleCollider2D::radius_).Range(0, 1e4);
}

void CircleCollider2D::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void CircleCollider2D::BuildShapes(ShapeBuilder& builder) const {
  builder.AddCircle(builder.Scaled(offset_), radius_ * builder.uniformScale());
}

}  // namespace engine
