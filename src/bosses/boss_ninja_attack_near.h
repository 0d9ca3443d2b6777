#pragma once
// A melee hit box on a child of a boss or minion: switched on for the strike on the side the
// owner faces, it hurts a hero once per touch.

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace engine {
class BoxCollider2D;
}

class BossNinjaAttackNear final : public engine::Component {
  HT_COMPONENT(BossNinjaAttackNear, engine::Component)

 public:
  static constexpr float kDamageAttackNear = 10;

  void Awake() override;
  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  void StartAttack(bool _isRight);
  void EndAttack();

  bool IsOn() const;

 private:
  float _damageAttackNear = kDamageAttackNear;
  engine::Handle<engine::BoxCollider2D> _collider;
  engine::Vec2 _localEntry{};
};
