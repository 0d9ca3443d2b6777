#pragma once
// A bat that wanders near its post, homes in on a hero it sees and explodes on touching the
// hero, ground or a box, or when anything hurts it. It has no hit points.

#include "core/game_interfaces.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace engine {
class SpriteRenderer;
}

class EnemyBatHugBoom final : public engine::Component,
                              public IResetObject,
                              public IOnActivateObject,
                              public ITakeDamage {
  HT_COMPONENT(EnemyBatHugBoom, engine::Component)

 public:
  static constexpr float kSpeedMoveChase = 1;
  static constexpr float kSpeedMoveFree = 0.5f;
  static constexpr float kRangeAction = 2;
  static constexpr float kTimeWaitUpdateLocaltionPlayer = 2;
  static constexpr float kTimeBeforeTargetLost = 2;
  static constexpr float kDamage = 10;
  static constexpr float kRangeDamage = 1;
  static constexpr float kKnockBack = 4;
  static constexpr float kArrivedSqr = 0.1f;
  // Refresh counter value that makes the next refresh immediate.
  static constexpr float kRefreshNow = 100;
  // Colliders one blast can reach.
  static constexpr int kBlastBuffer = 32;
  // A blast may set its own bat off once more (through a bomb it fired), no deeper.
  static constexpr int kBlastDepth = 2;

  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

  void ResetObject() override;
  void ActiObject() override;
  void TakeDamage(Enum::SourceDamage _sourceDamage, engine::GameObject* _obj, engine::Vec2 _velocity, float _damage,
                  bool _isTimer) override;
  void BoomExplossion();

  bool isTargetPlayer() const { return _isTargetPlayer; }
  engine::Vec2 locationTarget() const { return _locationTarget; }
  engine::Vec2 localEntry() const { return _localEntry; }

 private:
  void NewTargetFree();
  void FlyStep(float dt);
  void SightCheck(float dt);

  float _speedMoveChase = kSpeedMoveChase;
  float _speedMoveFree = kSpeedMoveFree;
  float _speedRotation = 0;
  float _rangeAction = kRangeAction;
  float _viewDistance = 0;
  float _viewDirection = 0;
  float _viewFov = 0;
  float _timeWaitUpdateLocaltionPlayer = kTimeWaitUpdateLocaltionPlayer;
  float _timeBeforeTargetLost = kTimeBeforeTargetLost;
  engine::Handle<engine::SpriteRenderer> _spriteRenderer;
  float _damage = kDamage;
  float _rangeDamage = kRangeDamage;
  engine::Event<> _eventExplosion;
  bool _isActi = false;
  engine::Vec2 _localEntry{};
  bool _isTargetPlayer = false;
  engine::Vec2 _locationTarget{};
  float _lockRotaion = 0;
  float _timeBeforeTargetLostCurrent = 0;
  float _timeWaitUpdateLocaltionPlayerCurrent = 0;
  int _depthExplosion = 0;
};
