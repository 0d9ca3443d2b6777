#pragma once
// The big spiked circle: its wheel always spins during play; once a checkpoint switches it on
// it rolls along the path mover on its own object, hurting a hero it runs into. Bound to the
// end event of a one-way path, EndMovePath takes it away when the path is done.

#include "core/game_interfaces.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

class ObjectMovePath;

class TrapBigCircle final : public engine::Component, public IOnActivateObject {
  HT_COMPONENT(TrapBigCircle, engine::Component)

 public:
  void Awake() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void ActiObject() override;
  void EndMovePath();

  bool isActi() const { return _isActi; }

 private:
  float _damageCollision = 0;
  float _speedRotation = 0;
  engine::Handle<engine::GameObject> tfRotaion;
  bool _isActi = false;
  engine::Handle<ObjectMovePath> _objectMovePath;
};
