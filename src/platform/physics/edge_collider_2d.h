#pragma once
// An edge collider: an open chain of segments through `points` (offset by `offset`),
// solid from both sides (terrain outlines).

#include <vector>

#include "platform/physics/collider_2d.h"

namespace engine {

class EdgeCollider2D final : public Collider2D {
  HT_COMPONENT(EdgeCollider2D, Collider2D)

 public:
  const std::vector<Vec2>& points() const { return points_; }
  void SetPoints(std::vector<Vec2> points);

 protected:
  void BuildShapes(ShapeBuilder& builder) const override;

 private:
  std::vector<Vec2> points_{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace engine
