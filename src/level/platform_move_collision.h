#pragma once
// A platform that runs its path only while a hero stands on it and carries everything resting
// on top of it. It stops where it is when the hero steps off and goes on from there at the next
// landing; boxes and enemies ride along but do not start it.

#include "core/game_interfaces.h"
#include "level/platform_riders.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace engine {
class Collider2D;
}
class ObjectMovePath;

class PlatformMoveCollision final : public engine::Component, public IResetObject {
  HT_COMPONENT(PlatformMoveCollision, engine::Component)

 public:
  void ResetObject() override;

  bool isMove() const { return _isMove; }
  const PlatformRiders::List& listObjCollision() const { return _listObjCollision; }

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void OnCollisionExit2D(const engine::Collision2D& collision) override;

 private:
  engine::Vec2 _localEntry{};
  bool _isMove = false;
  engine::Handle<ObjectMovePath> _pathMove;
  engine::Vec2 _localMovementLast{};
  engine::Vec2 _localMovement{};
  PlatformRiders::List _listObjCollision;
  engine::Handle<engine::Collider2D> _collider2D;
};
