#pragma once
// The blue hero: walks along the ground raising or lowering its step on slopes, falls under
// gravity, jumps with an impulse as the jump starts (once more in the air while energised),
// stomps what it falls onto, and shoots.

#include "heroes/character_hero_base.h"

class CharacterHeroBlue final : public CharacterHeroBase {
  HT_COMPONENT(CharacterHeroBlue, CharacterHeroBase)

 public:
  static constexpr float kDamageVerticle = 5;
  static constexpr float kDistanceSlopeRay = 0.2f;

  void Jump() override;
  void TakeDamage(Enum::SourceDamage _sourceDamage, engine::GameObject* _obj, engine::Vec2 _velocity, float _damage,
                  bool _isTimer) override;
  void ChangeHp(float _hpChange) override { CharacterStypeBase::ChangeHp(_hpChange); }
  void HeroReset() override;

  void CharacterResetNumberJump();
  // Raises or lowers the gathered step along ground at `_angleGounded` degrees (0 and 180:
  // flat, or no ground).
  void CharacterMathMoveYGroundInclined(float _angleGounded);

  int numberJump() const { return _numberJump; }

 protected:
  void StartStatus(Enum::PlayerStatus _status) override;
  Enum::PlayerStype StypeHero() const override { return Enum::PlayerStype::Blue; }
  BulletHeroBase* TakeBullet() const override;

 private:
  void StepMove() override;
  void StepFly() override;
  void StepAttack() override;
  // Wall test with the slope on; when the way is open, the slope step.
  void WalkAlongGround();

  float _damageVerticle = kDamageVerticle;
  int _numberJump = 1;
};
