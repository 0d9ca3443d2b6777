#pragma once
// The red hero: hovers at a fixed height over the ground, glides left and right, jumps in an
// arc when its jump clip says so, and shoots. Its body only hovers, jumps and takes
// knock-back; the physics step caps its speed and lets sideways drift die out.

#include "heroes/character_hero_base.h"

namespace engine {
class PhysicsSystem;
}

class CharacterHeroRed final : public CharacterHeroBase {
  HT_COMPONENT(CharacterHeroRed, CharacterHeroBase)

 public:
  static constexpr float kGravity = 9;
  static constexpr float kLimitVelocity = 3;
  static constexpr float kVelocityDecayX = 4;
  static constexpr float kKnockBackShare = 0.2f;
  // How far under its hover height the hero may have sunk while play was stopped before it
  // rises back to it.
  static constexpr float kHoverSlack = 0.2f;

  void Jump() override;
  void Attack() override;
  // In Jump only: a push along `_directionJump`.
  void Jump(float _foreJump, engine::Vec2 _directionJump, bool _isResetVelocity);
  void TakeDamage(Enum::SourceDamage _sourceDamage, engine::GameObject* _obj, engine::Vec2 _velocity, float _damage,
                  bool _isTimer) override;
  void ChangeHp(float _hpChange) override { CharacterStypeBase::ChangeHp(_hpChange); }

  // Called by the jump clip: the jump impulse.
  void CharacerJump();

  engine::Vec2 limitAction() const { return _limitAction; }

  void FixedUpdate() override;

 protected:
  float FlyActionValue() const override { return 1; }
  Enum::PlayerStype StypeHero() const override { return Enum::PlayerStype::Red; }
  BulletHeroBase* TakeBullet() const override;

 private:
  void StepConversion() override;
  void StepIdle() override;
  void StepFly() override;
  void StepAttack() override;
  void Hover();
  void LimitVelocity(float _deltaTime);

  float _gravity = kGravity;
  engine::Vec2 _limitAction{1, 5};
  bool _hoverAfterStop = true;  // play was stopped since the last hover step
  engine::Vec2 _localOriginCheck{};
};
