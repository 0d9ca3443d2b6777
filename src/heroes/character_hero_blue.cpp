/*
 * Supplies the blue hero's own rules on top of the shared controller. Jump input only changes the
 * state; the push comes when the Jump state starts, and a counter refilled in the ground states
 * limits how many jumps follow. Each frame the current state's step adjusts the gathered movement,
 * first against walls and then for the slope, and hands it to CharacterMovement. That order
 * matters because the vertical part is computed from the horizontal part left after the wall test.
 */
#include "heroes/character_hero_blue.h"

#include <cmath>

#include "core/game_interfaces.h"
#include "core/game_playing.h"
#include "heroes/hero_probes.h"
#include "items/bullet_hero.h"
#include "items/pool_bullet_hero.h"
#include "platform/core/codec.h"
#include "platform/render/sprite_renderer.h"

HT_DEFINE_COMPONENT(CharacterHeroBlue)

void CharacterHeroBlue::Describe(engine::TypeBuilder<CharacterHeroBlue>& t) {
  // The macro turns the member's identifier into the registered name, so renaming a member also
  // changes the name its data is found under.
  HT_HERO_FIELD(CharacterHeroBlue, _damageVerticle);
  HT_HERO_FIELD(CharacterHeroBlue, _jumpX);
  HT_HERO_FIELD(CharacterHeroBlue, _speedMove);
  HT_HERO_FIELD(CharacterHeroBlue, _forceJump);
  // The list is a base member registered under a name of this colour, so it is written out: the
  // macro would register it as _listPropertyBullet.
  t.Field("_listPropertyBulletHeroBlue", &CharacterHeroBlue::_listPropertyBullet);
  HT_HERO_FIELD(CharacterHeroBlue, _tfAttackBullet);
  HT_HERO_FIELD(CharacterHeroBlue, _spriteRenderer);
  HT_HERO_FIELD(CharacterHeroBlue, _rateIncreasePowerAtEnergy);
  HT_HERO_FIELD(CharacterHeroBlue, _eventStartIdle);
  HT_HERO_FIELD(CharacterHeroBlue, _eventStayIdle);
  HT_HERO_FIELD(CharacterHeroBlue, _eventEndIdle);
  HT_HERO_FIELD(CharacterHeroBlue, _eventStartMove);
  HT_HERO_FIELD(CharacterHeroBlue, _eventStayMove);
  HT_HERO_FIELD(CharacterHeroBlue, _eventEndMove);
  HT_HERO_FIELD(CharacterHeroBlue, _eventStartFly);
  HT_HERO_FIELD(CharacterHeroBlue, _eventStayFly);
  HT_HERO_FIELD(CharacterHeroBlue, _eventEndFly);
  HT_HERO_FIELD(CharacterHeroBlue, _eventStartJump);
  HT_HERO_FIELD(CharacterHeroBlue, _eventStayJump);
  HT_HERO_FIELD(CharacterHeroBlue, _eventEndJump);
  HT_HERO_FIELD(CharacterHeroBlue, _eventStartAttack);
  HT_HERO_FIELD(CharacterHeroBlue, _eventStayAttack);
  HT_HERO_FIELD(CharacterHeroBlue, _eventEndAttack);
  HT_HERO_FIELD(CharacterHeroBlue, _eventStartDie);
  HT_HERO_FIELD(CharacterHeroBlue, _eventTakeDamage);
  HT_HERO_FIELD(CharacterHeroBlue, _eventTakeDamageTime);
  HT_HERO_FIELD(CharacterHeroBlue, _playerStatus);
  HT_HERO_FIELD(CharacterHeroBlue, _listStypeUndying);
  HT_HERO_FIELD(CharacterHeroBlue, _ratePowerCharacter);
  HT_HERO_FIELD(CharacterHeroBlue, _nextMovement);
  HT_HERO_FIELD(CharacterHeroBlue, _isEnergy);
  HT_HERO_FIELD(CharacterHeroBlue, _numberJump);
  HT_HERO_FIELD(CharacterHeroBlue, _isEffectTakeDamageTime);
  HT_HERO_FIELD(CharacterHeroBlue, _timeWaitEffectTakeDamageTimeCurrent);
  t.Method("CharacterResetNumberJump", &CharacterHeroBlue::CharacterResetNumberJump);
}

BulletHeroBase* CharacterHeroBlue::TakeBullet() const { return PoolBulletHero::GetBulletHeroBlue(); }

// ---- input -------------------------------------------------------------------------------

void CharacterHeroBlue::Jump() {
  // A ground jump ignores the counter but still uses one up. Energised, Idle or Move sets it to 2,
  // the ground jump leaves 1, a jump during Fly leaves 0 and the next press in the air is refused.
  if (_playerStatus == Enum::PlayerStatus::Idle || _playerStatus == Enum::PlayerStatus::Move) {
    CharacterChangeStatus(Enum::PlayerStatus::Jump);
    --_numberJump;
  } else if (_isEnergy && _numberJump > 0 && _playerStatus == Enum::PlayerStatus::Fly) {
    CharacterChangeStatus(Enum::PlayerStatus::Jump);
    --_numberJump;
  }
}

void CharacterHeroBlue::CharacterResetNumberJump() { _numberJump = _isEnergy ? 2 : 1; }

void CharacterHeroBlue::HeroReset() {
  CharacterHeroBase::HeroReset();
  // Set after the base reset, so the count ends at one whatever that reset did to it.
  _numberJump = 1;
}

// Starting Jump must not refill the counter, or the decrement in Jump() would never use the jumps
// up.
void CharacterHeroBlue::StartStatus(Enum::PlayerStatus _status) {
  CharacterHeroBase::StartStatus(_status);
  if (_status == Enum::PlayerStatus::Idle || _status == Enum::PlayerStatus::Move) CharacterResetNumberJump();
  if (_status == Enum::PlayerStatus::Jump) JumpImpulse();
}

void CharacterHeroBlue::CharacterMathMoveYGroundInclined(float _angleGounded) {
  // A flat or absent ground leaves the vertical part as it was.
  if (_angleGounded == 0 || _angleGounded == 180) return;
  float radians = _angleGounded * 0.017453292f;
  // The rise is x times the tangent of the angle. With x = 0.1, 30 degrees adds about 0.058 and
  // 150 degrees takes off the same; walking the other way flips both signs.
  _nextMovement += engine::Vec2{0, _nextMovement.x * std::sin(radians) / std::cos(radians)};
}

// ---- damage ------------------------------------------------------------------------------

void CharacterHeroBlue::TakeDamage(Enum::SourceDamage, engine::GameObject*, engine::Vec2 _velocity, float _damage,
                                   bool _isTimer) {
  if (!IsGamePlaying()) return;
  if (_damage > 0 && _hpCurrent > 0) TakeDamageEvents(_damage, _isTimer);
  // The blue hero is knocked back in full, even with no hit points left.
  if (!IsZeroVelocity(_velocity)) ChangeVelocity(_velocity);
}

// ---- frame steps -------------------------------------------------------------------------

void CharacterHeroBlue::WalkAlongGround() {
  // A blocked way has zeroed x, which leaves no step to fit to the slope.
  if (StopAtWall(true)) return;
  CharacterMathMoveYGroundInclined(
      HeroProbes::AngleBelow(_characterCollision.get(), kDistanceSlopeRay, _nextMovement.x > 0));
}

void CharacterHeroBlue::StepMove() {
  _eventStayMove.Invoke();
  // Tested before the wall check, so a wall that zeroes x in this step does not end Move here.
  if (_nextMovement.x == 0) {
    LeaveStatus(Enum::PlayerStatus::Move);
  } else {
    WalkAlongGround();
  }
  MoveLeavesWhenAirborne();
  CharacterMovement();
}

void CharacterHeroBlue::StepFly() { FlyStomping(_damageVerticle); }

void CharacterHeroBlue::StepAttack() {
  _eventStayAttack.Invoke();
  // Standing still while shooting needs neither probe; CharacterMovement runs in both cases.
  if (_nextMovement.x != 0) WalkAlongGround();
  CharacterMovement();
}
