/*
 * Holds an outline and turns it into fixtures on demand: BuildShapes scales the points, has
 * DecomposePolygon cut them into convex pieces and passes each piece to the ShapeBuilder.
 * SetPoints replaces the outline and then calls ShapeChanged.
 */
#include "platform/physics/polygon_collider_2d.h"

#include "platform/core/codec.h"
#include "platform/core/log.h"
#include "platform/physics/polygon_decomposition.h"
#include "platform/physics/shape_builder.h"

namespace engine {

HT_DEFINE_COMPONENT(PolygonCollider2D)

void PolygonCollider2D::Describe(TypeBuilder<PolygonCollider2D>& t) { t.Field("points", &PolygonCollider2D::points_); }

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  ShapeChanged();
}

void PolygonCollider2D::BuildShapes(ShapeBuilder& builder) const {
  if (points_.size() < 3) return;
  std::vector<Vec2> scaled;
  scaled.reserve(points_.size());
  // Scaling comes before the split, so the weld and flatness limits there apply to scaled lengths.
  for (Vec2 p : points_) scaled.push_back(builder.Scaled(p + offset_));
  std::vector<std::vector<Vec2>> pieces = DecomposePolygon(scaled);
  if (pieces.empty()) Log::Warning("PolygonCollider2D on " + gameObject().path() + " has no usable outline");
  for (const auto& piece : pieces) builder.AddPolygon(piece);
}

}  // namespace engine
