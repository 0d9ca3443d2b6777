/*
 * Declares a minion with two working states, Idle and Fly, plus the target, speeds and timers they
 * share. Most tunable values start from the constants and can be replaced by level data, since the
 * fields are described in the source file.
 */
#pragma once
// The howler's flying minion: it hovers, then flies at where the hero is or, now and then, to a
// point of its box. It hurts a hero it touches; bullets and stomps hurt it.

#include "core/enum.h"
#include "core/game_interfaces.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine
class LimitFlyEnemyBossHowler;

// The two interfaces let other objects hurt or stomp it without knowing this class.
class EnemyFlyBossHowler final : public engine::Component, public ITakeDamage, public IForceVertical {
  HT_COMPONENT(EnemyFlyBossHowler, engine::Component)

 public:
  static constexpr float kHp = 100;
  static constexpr float kDamageCollision = 10;
  static constexpr float kSpeedMoveChase = 1;
  static constexpr float kSpeedMoveFree = 0.5f;
  // Used directly rather than through a field, so level data cannot change it.
  static constexpr float kForceCollision = 4;
  // A flight ends this close (squared) to its target.
  static constexpr float kArrivedSqr = 1e-10f;

  static constexpr const char* kParamMove = "isMove";

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  void TakeDamage(Enum::SourceDamage _sourceDamage, engine::GameObject* _obj, engine::Vec2 _velocity, float _damage,
                  bool _isTimer) override;
  void ForceVertical(engine::GameObject* _obj, float _forceDamage) override;

  void AddProperty(LimitFlyEnemyBossHowler* _limitFly);
  void EnemyDie();
  void EnemyChangeStatus(Enum::EnemyStatus _statusNext);
  void ChangeCharacterDirection(bool _isRight);

  Enum::EnemyStatus enemyStatus() const { return _enemyStatus; }
  float hp() const { return _hp; }
  // Picks the speed of the flight: chase when true, free when false.
  bool isMovePlayer() const { return _isMovePlayer; }
  engine::Vec2 localMoveTarget() const { return _localMoveTarget; }
  const LimitFlyEnemyBossHowler* limitFly() const { return _limitFly.get(); }

 private:
  void StayStatusIdle();
  void StayStatusFly();

  float _timeExits = 0;
  float _hp = kHp;
  float _damageCollision = kDamageCollision;
  engine::Event<> _eventTakeDamage;
  engine::Event<> _eventDie;
  float _speedMoveChase = kSpeedMoveChase;
  float _speedMoveFree = kSpeedMoveFree;
  // Shortest and longest hover in seconds, as x and y.
  engine::Vec2 _timeWaitNextStatusIDle{3, 4};
  engine::Handle<engine::SpriteRenderer> _spriteRenderer;
  // Other has no handler in FixedUpdate, so nothing moves until Start switches to Idle.
  Enum::EnemyStatus _enemyStatus = Enum::EnemyStatus::Other;
  engine::Handle<LimitFlyEnemyBossHowler> _limitFly;
  // In the same space as transform().position(), not an offset from the minion or its box.
  engine::Vec2 _localMoveTarget{};
  bool _isMovePlayer = false;
  // Length of the current hover, drawn on entering Idle; the next field counts up towards it.
  float _timeWaitNextStatusCurrent = 0;
  float _timeWaitStatusCurrent = 0;
  engine::Handle<engine::Animator> _animator;
};
