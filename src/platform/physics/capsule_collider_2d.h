#pragma once
// A capsule collider: `size` across and along `direction`. The physics world has no capsule,
// so it is one box between two circles: the round ends give exact normals and slide over the
// seams between ground tiles. A capsule no longer than it is wide is a circle.

#include "platform/core/enum_traits.h"
#include "platform/physics/collider_2d.h"

namespace engine {

enum class CapsuleDirection2D { Vertical = 0, Horizontal = 1 };

class CapsuleCollider2D final : public Collider2D {
  HT_COMPONENT(CapsuleCollider2D, Collider2D)

 public:
  Vec2 size() const { return size_; }
  void SetSize(Vec2 size);
  CapsuleDirection2D direction() const { return direction_; }
  void SetDirection(CapsuleDirection2D direction);

 protected:
  void BuildShapes(ShapeBuilder& builder) const override;

 private:
  Vec2 size_{0.5f, 1};
  CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

}  // namespace engine

HT_ENUM_NAMES(engine::CapsuleDirection2D, {"Vertical", 0}, {"Horizontal", 1})
