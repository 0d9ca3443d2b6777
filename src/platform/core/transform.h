#pragma once
// Position (x, y, z), rotation about z in degrees and scale of a scene object, relative to its
// parent. World values are derived through the parent chain.

#include "platform/core/math.h"

namespace engine {

class GameObject;

class Transform final {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }
  Transform* parent() const;

  Vec2 localPosition() const { return {local_.x, local_.y}; }
  Vec3 localPosition3() const { return local_; }
  float localRotation() const { return localRotation_; }
  Vec2 localScale() const { return localScale_; }
  void SetLocalPosition(Vec2 p) { SetLocalPosition3({p.x, p.y, local_.z}); }
  void SetLocalPosition3(Vec3 p);
  void SetLocalRotation(float degrees);
  void SetLocalScale(Vec2 s);

  Vec2 position() const;
  Vec3 position3() const;
  float rotation() const;
  Vec2 lossyScale() const;
  void SetPosition(Vec2 p);
  void SetPosition3(Vec3 p);
  void SetRotation(float degrees);

  // Own axes in world space (right is +x rotated by the world rotation).
  Vec2 right() const { return Vec2{1, 0}.Rotated(rotation()); }
  Vec2 up() const { return Vec2{0, 1}.Rotated(rotation()); }
  // Moves along world axes, or along own axes when selfSpace is true.
  void Translate(Vec2 delta, bool selfSpace = false);
  void Rotate(float degrees) { SetLocalRotation(localRotation_ + degrees); }

  Vec2 TransformPoint(Vec2 local) const;
  Vec2 InverseTransformPoint(Vec2 world) const;
  Vec2 TransformDirection(Vec2 local) const { return local.Rotated(rotation()); }

 private:
  friend class GameObject;
  friend class SceneBuilder;
  friend class World;

  void Changed();

  GameObject& owner_;
  Vec3 local_{};
  float localRotation_ = 0;
  Vec2 localScale_{1, 1};
};

}  // namespace engine
