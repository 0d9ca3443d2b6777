#pragma once
// A fixed laser: a beam along the object's up axis, cut short by the first obstacle, with a
// glow where it stops. It only shows the way; it hurts no one.

#include "core/game_interfaces.h"
#include "platform/core/asset_refs.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/physics/raycast_hit_2d.h"

namespace engine {
class GameObject;
class PhysicsSystem;
class SpriteRenderer;
}  // namespace engine

class TrapLaze final : public engine::Component, public IOnActivateObject {
  HT_COMPONENT(TrapLaze, engine::Component)

 public:
  void Awake() override;
  void FixedUpdate() override;

  void ActiObject() override;
  void MathLaze();
  void ChangeLaze(float _length);
  void Damage(const engine::RaycastHit2D& hit);

  float lengthCurrent() const { return _lengthCurrent; }
  bool isActi() const { return _isActi; }

 private:
  float _heightMaxLaze = 5;
  float _widthLaze = 0.2f;
  engine::Handle<engine::SpriteRenderer> _spriteLaze;
  engine::Handle<engine::GameObject> _tfLateLaze;
  engine::LayerMask _layerCollision;
  bool _isActi = false;
  engine::RaycastHit2D _hit;
  engine::Vec2 _localOrigin;
  float _lengthLate = 0;
  float _lengthCurrent = 0;

  const engine::PhysicsSystem* _physics = nullptr;
};
