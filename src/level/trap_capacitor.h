#pragma once
// The electric capacitor: once switched on by a checkpoint it rests `_timeWaitAttack` seconds,
// then discharges for `_timeAttack` seconds, and again. A hero in the damage area when the
// discharge starts, or stepping in during it, takes one hit per discharge.

#include "core/game_interfaces.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/handle.h"

namespace engine {
class BoxCollider2D;
}

class TrapCapacitor final : public engine::Component, public IOnActivateObject {
  HT_COMPONENT(TrapCapacitor, engine::Component)

 public:
  static constexpr float kTimeWaitAttack = 3;
  static constexpr float kTimeAttack = 1;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  void ActiObject() override;
  void StartAttack();
  void EndAttack();

  bool isAttack() const { return _isAttack; }

 private:
  float _damage = 0;
  float _timeWaitAttack = kTimeWaitAttack;
  float _timeAttack = kTimeAttack;
  engine::Handle<engine::GameObject> _objEffect;
  engine::Event<> _eventStartCapacitor;
  engine::Event<> _eventEndCapacitor;
  bool _isActi = false;
  bool _isAttack = false;
  float _timeWaitCurrent = 0;
  engine::Handle<engine::BoxCollider2D> _boxDamage;
};
