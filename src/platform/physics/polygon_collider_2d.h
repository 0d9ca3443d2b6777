#pragma once
// A polygon collider: an outline of `points` (convex or not, either winding) around `offset`.
// The physics world only takes small convex polygons, so the outline is split into convex
// pieces of at most 8 points, all belonging to this one collider.

#include <vector>

#include "platform/physics/collider_2d.h"

namespace engine {

class PolygonCollider2D final : public Collider2D {
  HT_COMPONENT(PolygonCollider2D, Collider2D)

 public:
  const std::vector<Vec2>& points() const { return points_; }
  void SetPoints(std::vector<Vec2> points);

 protected:
  void BuildShapes(ShapeBuilder& builder) const override;

 private:
  std::vector<Vec2> points_;
};

}  // namespace engine
