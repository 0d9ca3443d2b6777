#pragma once
// The crusher: once switched on it slams down a fixed stroke and rises again, for ever. A hero
// caught between it and the bottom of the stroke is crushed; anything else caught there
// props it up until it goes.

#include <vector>

#include "core/game_interfaces.h"
#include "platform/core/asset_refs.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/handle.h"
#include "platform/physics/raycast_hit_2d.h"

namespace engine {
class BoxCollider2D;
class PhysicsSystem;
}  // namespace engine

class TrapGiantHand final : public engine::Component, public IOnActivateObject {
  HT_COMPONENT(TrapGiantHand, engine::Component)

 public:
  static constexpr float kLenghtMove = 2.5f;
  static constexpr float kDamage = 10000;
  static constexpr float kSpeedMove = 0.5f;
  // The way back up runs at this share of the way down.
  static constexpr float kRateMoveUp = 0.75f;
  // The probes run this far inside the hand's bottom and above the stroke's bottom.
  static constexpr float kProbeInset = 0.02f;
  static constexpr float kArrivedSqr = 9.9999994e-11f;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

  void ActiObject() override;
  void CheckCollision();

  bool isMoveUp() const { return _isMoveUp; }
  bool isActi() const { return _isActi; }

 private:
  void MoveTo(engine::Vec2 p);

  float _lenghtMove = kLenghtMove;
  float _damage = kDamage;
  float _speedMove = kSpeedMove;
  engine::LayerMask _layerMaskCollision;
  engine::Event<> _eventCollisionGround;
  engine::Vec2 _localEntry;
  engine::Vec2 _localTarget;
  engine::Vec2 _nextMovement;
  bool _isActi = false;
  bool _isMoveUp = false;
  engine::Handle<engine::BoxCollider2D> _collider;
  std::vector<engine::RaycastHit2D> _arrayhitUp;
  std::vector<engine::RaycastHit2D> _arrayhitDown;
  engine::Vec2 _localOrigin;

  const engine::PhysicsSystem* _physics = nullptr;
};
