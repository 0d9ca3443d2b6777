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
  Vec2 s = builder.scale();
  auto scaled = [&](Vec2 p) { return Vec2{(p.x + offset_.x) * s.x, (p.y + offset_.y) * s.y}; };
  for (size_t i = 1; i < points_.size(); ++i) builder.AddEdge(scaled(points_[i - 1]), scaled(points_[i]));
}

}  // namespace engine
