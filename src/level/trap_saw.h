#pragma once
// The saw: runs its path once a checkpoint switches it on, and cuts a hero it touches whether
// it runs or not.

#include "core/game_interfaces.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

class ObjectMovePath;

class TrapSaw final : public engine::Component, public IOnActivateObject {
  HT_COMPONENT(TrapSaw, engine::Component)

 public:
  void FixedUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void ActiObject() override;

  bool isActi() const { return _isActi; }

 private:
  float _damage = 0;
  engine::Handle<ObjectMovePath> _movePath;
  bool _isActi = false;
};
