#pragma once
// The green hero: a heavy walker that tilts its whole body to the slope under it (so its own
// sideways movement follows the slope), falls under gravity, jumps once per ground contact,
// stomps what it falls onto, pushes boxes and breaks crates by walking into them, and shoots.

#include "heroes/character_hero_base.h"

class CharacterHeroGreen final : public CharacterHeroBase {
  HT_COMPONENT(CharacterHeroGreen, CharacterHeroBase)

 public:
  static constexpr float kDamageHorizontal = 10;
  static constexpr float kDamageVerticle = 10;
  static constexpr float kRateIncreasePowerAtEnergyGreen = 0.5f;
  static constexpr float _distanceCheckAngleGounded = 0.5f;
  static constexpr float __speedRotationCharacter = 200;

  CharacterHeroGreen();

  void Jump() override;
  void TakeDamage(Enum::SourceDamage _sourceDamage, engine::GameObject* _obj, engine::Vec2 _velocity, float _damage,
                  bool _isTimer) override;

  // Sets the tilt target from a slope probe's angle.
  void CharacterMathRotationCharacter(float _angle);

  float rotationCharacterCurrent() const { return _rotationCharacterCurrent; }
  void SetLimitCharacterRotation(float degrees) { _limitCharacterRotation = degrees; }

 protected:
  void AfterStepStatus() override;
  Enum::PlayerStype StypeHero() const override { return Enum::PlayerStype::Green; }
  BulletHeroBase* TakeBullet() const override;
  void HeroDie() override;
  void StartStatus(Enum::PlayerStatus _status) override;

 private:
  void StepIdle() override;
  void StepMove() override;
  void StepFly() override;
  void StepJump() override;
  void StepAttack() override;
  // Walking into boxes ahead moves them and knocks on breakable ones.
  void PushAhead();
  void TiltTarget();

  float _damageHorizontal = kDamageHorizontal;
  float _damageVerticle = kDamageVerticle;
  float _limitCharacterRotation = 30;
  float _rotationCharacterCurrent = 0;
  bool _isUndying = false;
};
