#pragma once
// A platform that follows its path once the hero reaches the checkpoint that switches it on,
// carrying what rests on top of it (a platform moved by its transform lends no friction, so a
// rider would otherwise slide off or bounce on it).

#include "core/game_interfaces.h"
#include "level/platform_riders.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

class ObjectMovePath;

class PlatformMove final : public engine::Component, public IOnActivateObject, public IResetObject {
  HT_COMPONENT(PlatformMove, engine::Component)

 public:
  void ActiObject() override { _isMove = true; }
  void StopMove() { _isMove = false; }
  void ResetObject() override;

  bool isMove() const { return _isMove; }
  const PlatformRiders::List& riders() const { return _listObjCollision; }

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void OnCollisionExit2D(const engine::Collision2D& collision) override;

 private:
  engine::Vec2 _localEntry{};
  bool _isMove = false;
  engine::Handle<ObjectMovePath> _pathMove;
  PlatformRiders::List _listObjCollision;
};
