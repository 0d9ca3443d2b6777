#pragma once
// A circle collider of `radius` around `offset`; a non-uniform scale takes its larger axis.

#include "platform/physics/collider_2d.h"

namespace engine {

class CircleCollider2D final : public Collider2D {
  HT_COMPONENT(CircleCollider2D, Collider2D)

 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);

 protected:
  void BuildShapes(ShapeBuilder& builder) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
