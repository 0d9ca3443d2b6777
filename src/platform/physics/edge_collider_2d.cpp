/*
 * Turns a chain of points into edge shapes, each point offset first, then scaled by the builder.
 */
#include "platform/physics/edge_collider_2d.h"

#include "platform/core/codec.h"
#include "platform/physics/shape_builder.h"

namespace engine {

HT_DEFINE_COMPONENT(EdgeCollider2D)

void EdgeCollider2D::Describe(TypeBuilder<EdgeCollider2D>& t) { t.Field("points", &EdgeCollider2D::points_); }

void EdgeCollider2D::SetPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  ShapeChanged();
}

void EdgeCollider2D::BuildShapes(ShapeBuilder& builder) const {
  // Three points give two edges; an empty list or a single point gives none.
  for (size_t i = 1; i < points_.size(); ++i) {
    builder.AddEdge(builder.Scaled(points_[i - 1] + offset_), builder.Scaled(points_[i] + offset_));
  }
}

}  // namespace engine
