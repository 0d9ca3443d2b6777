#pragma once
// A box collider: `size` in local units around `offset`.

#include "platform/physics/collider_2d.h"

namespace engine {

class BoxCollider2D final : public Collider2D {
  HT_COMPONENT(BoxCollider2D, Collider2D)

 public:
  Vec2 size() const { return size_; }
  void SetSize(Vec2 size);

 protected:
  void BuildShapes(ShapeBuilder& builder) const override;

 private:
  Vec2 size_{1, 1};
};

}  // namespace engine
