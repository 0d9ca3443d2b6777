#pragma once
// A box collider: `size` in local units around `offset`.

#include "platform/physics/collider_2d.h"

namespace engine {

class BoxCollider2D final : public Collider2D {
  HT_COMPONENT(BoxCollider2D, Collider2D)

 public:
  Vec2 size() const { return size_; }
  void SetSize(Vec2 size);
  // The box's area in world units as placed (offset and scale, not rotation), whether or not
  // it is enabled: a disabled box has no shapes, so bounds() is empty, but level data uses
  // disabled boxes to mark areas (camera limits).
  Bounds2D area() const;

 protected:
  void BuildShapes(ShapeBuilder& builder) const override;

 private:
  Vec2 size_{1, 1};
};

}  // namespace engine
