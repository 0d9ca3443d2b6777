/*
 * Supplies the green hero's own rules: a single jump from the ground, pushing what stands ahead,
 * its death sequence and the tilt of its body. Tilting is split in two: the state steps below only
 * store a target angle from the ground probe, and AfterStepStatus then turns the body towards it
 * at a limited speed. While walking, objects ahead are pushed before the wall test, since that
 * test can zero the movement the push passes on.
 */
#include "heroes/character_hero_green.h"

#include <cmath>

#include "core/game_interfaces.h"
#include "core/game_playing.h"
#include "heroes/hero_probes.h"
#include "heroes/hero_screens.h"
#include "heroes/player_manager.h"
#include "items/bullet_hero.h"
#include "items/pool_bullet_hero.h"
#include "platform/core/codec.h"
#include "platform/core/world.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/sprite_renderer.h"

HT_DEFINE_COMPONENT(CharacterHeroGreen)

void CharacterHeroGreen::Describe(engine::TypeBuilder<CharacterHeroGreen>& t) {
  HT_HERO_FIELD(CharacterHeroGreen, _damageHorizontal);
  HT_HERO_FIELD(CharacterHeroGreen, _damageVerticle);
  HT_HERO_FIELD(CharacterHeroGreen, _jumpX);
  HT_HERO_FIELD(CharacterHeroGreen, _speedMove);
  HT_HERO_FIELD(CharacterHeroGreen, _forceJump);
  HT_HERO_FIELD(CharacterHeroGreen, _limitCharacterRotation);
  // Registered under a name of this colour although the member belongs to the base, which the
  // macro cannot do.
  t.Field("_listPropertyBulletHeroGreen", &CharacterHeroGreen::_listPropertyBullet);
  HT_HERO_FIELD(CharacterHeroGreen, _tfAttackBullet);
  HT_HERO_FIELD(CharacterHeroGreen, _spriteRenderer);
  HT_HERO_FIELD(CharacterHeroGreen, _rateIncreasePowerAtEnergy);
  HT_HERO_FIELD(CharacterHeroGreen, _eventStartIdle);
  HT_HERO_FIELD(CharacterHeroGreen, _eventStayIdle);
  HT_HERO_FIELD(CharacterHeroGreen, _eventEndIdle);
  HT_HERO_FIELD(CharacterHeroGreen, _eventStartMove);
  HT_HERO_FIELD(CharacterHeroGreen, _eventStayMove);
  HT_HERO_FIELD(CharacterHeroGreen, _eventEndMove);
  HT_HERO_FIELD(CharacterHeroGreen, _eventStartFly);
  HT_HERO_FIELD(CharacterHeroGreen, _eventStayFly);
  HT_HERO_FIELD(CharacterHeroGreen, _eventEndFly);
  HT_HERO_FIELD(CharacterHeroGreen, _eventStartJump);
  HT_HERO_FIELD(CharacterHeroGreen, _eventStayJump);
  HT_HERO_FIELD(CharacterHeroGreen, _eventEndJump);
  HT_HERO_FIELD(CharacterHeroGreen, _eventStartAttack);
  HT_HERO_FIELD(CharacterHeroGreen, _eventStayAttack);
  HT_HERO_FIELD(CharacterHeroGreen, _eventEndAttack);
  HT_HERO_FIELD(CharacterHeroGreen, _eventStartDie);
  HT_HERO_FIELD(CharacterHeroGreen, _eventStayDie);
  HT_HERO_FIELD(CharacterHeroGreen, _eventEndDie);
  HT_HERO_FIELD(CharacterHeroGreen, _eventTakeDamage);
  HT_HERO_FIELD(CharacterHeroGreen, _eventTakeDamageTime);
  HT_HERO_FIELD(CharacterHeroGreen, _playerStatus);
  HT_HERO_FIELD(CharacterHeroGreen, _listStypeUndying);
  HT_HERO_FIELD(CharacterHeroGreen, _ratePowerCharacter);
  HT_HERO_FIELD(CharacterHeroGreen, _nextMovement);
  HT_HERO_FIELD(CharacterHeroGreen, _rotationCharacterCurrent);
  HT_HERO_FIELD(CharacterHeroGreen, _isEnergy);
  HT_HERO_FIELD(CharacterHeroGreen, _isUndying);
  HT_HERO_FIELD(CharacterHeroGreen, _isEffectTakeDamageTime);
  HT_HERO_FIELD(CharacterHeroGreen, _timeWaitEffectTakeDamageTimeCurrent);
  t.Method("CharacterMathRotationCharacter", &CharacterHeroGreen::CharacterMathRotationCharacter);
}

// The rate is a base member with its own initialiser, so the larger green default has to be
// assigned here, after the base is built.
CharacterHeroGreen::CharacterHeroGreen() { _rateIncreasePowerAtEnergy = kRateIncreasePowerAtEnergyGreen; }

BulletHeroBase* CharacterHeroGreen::TakeBullet() const { return PoolBulletHero::GetBulletHeroGreen(); }

// ---- input -------------------------------------------------------------------------------

void CharacterHeroGreen::Jump() {
  // Fly is left out, so there is no jump in the air and no counter is needed.
  if (_playerStatus == Enum::PlayerStatus::Idle || _playerStatus == Enum::PlayerStatus::Move) {
    CharacterChangeStatus(Enum::PlayerStatus::Jump);
  }
}

void CharacterHeroGreen::StartStatus(Enum::PlayerStatus _status) {
  CharacterHeroBase::StartStatus(_status);
  // The impulse belongs to the state's start, so it is given once per jump and not on every frame
  // of it.
  if (_status == Enum::PlayerStatus::Jump) JumpImpulse();
}

// ---- damage and death --------------------------------------------------------------------

void CharacterHeroGreen::TakeDamage(Enum::SourceDamage, engine::GameObject*, engine::Vec2 _velocity, float _damage,
                                    bool _isTimer) {
  // Without hit points the hero is not even knocked back. The check is made once on entry, so a
  // hit whose events take the last points still moves it.
  if (!IsGamePlaying() || _hpCurrent <= 0) return;
  if (_damage > 0) TakeDamageEvents(_damage, _isTimer);
  if (!IsZeroVelocity(_velocity)) ChangeVelocity(_velocity);
}

void CharacterHeroGreen::HeroDie() {
  // The roster may be absent; the event, the animation and the control lock go ahead without it.
  if (PlayerManager* roster = PlayerManager::Instance) roster->HeroDie(Enum::PlayerStype::Green);
  _eventStartDie.Invoke();
  SetAnimBool(_paramesterDie, true);
  HeroScreens::AllLockUIControl(world());
}

// ---- tilt --------------------------------------------------------------------------------

void CharacterHeroGreen::CharacterMathRotationCharacter(float _angle) {
  float a = _angle;
  // Folds the probe's angle into the range above -90 up to 90, since a surface and its reverse
  // have the same slope: 200 becomes 20, 160 becomes -20, and 340 becomes 160 and then -20.
  if (a >= 180) a -= 180;
  if (a > 90) a -= 180;
  // Ground steeper than the limit is not clamped to it: with a limit of 30, a slope of 20 tilts
  // the body by 20, but one of 45 sets it upright.
  _rotationCharacterCurrent = std::fabs(a) > _limitCharacterRotation ? 0.0f : a;
}

void CharacterHeroGreen::TiltTarget() {
  // Sets the target only; the body does not turn here. Flat ground gives a target of 0.
  CharacterMathRotationCharacter(
      HeroProbes::AngleBelow(_characterCollision.get(), _distanceCheckAngleGounded, false));
}

void CharacterHeroGreen::AfterStepStatus() {
  float angle = transform().localRotation();
  // Compares along the shorter way round, so 350 and -10 count as equal. Within a thousandth of a
  // degree the transform is left unwritten.
  if (std::fabs(engine::DeltaAngle(angle, _rotationCharacterCurrent)) < 1e-3f) return;
  // The speed is in degrees per second: a frame of 0.02 s turns the body by at most 4 degrees, so
  // a full tilt of 30 takes about 0.15 s.
  float step = world().time().deltaTime * __speedRotationCharacter;
  transform().SetLocalRotation(engine::MoveTowardsAngle(angle, _rotationCharacterCurrent, step));
}

// ---- frame steps -------------------------------------------------------------------------

void CharacterHeroGreen::StepIdle() {
  CharacterHeroBase::StepIdle();
  TiltTarget();
}

void CharacterHeroGreen::PushAhead() {
  bool right = _nextMovement.x > 0;
  const HeroProbes::Found* found = HeroProbes::PushTargets(_characterCollision.get(), right);
  if (!found) return;
  float force = right ? 1.0f : _damageHorizontal;
  for (const engine::Handle<engine::Collider2D>& h : *found) {
    engine::Collider2D* c = h.get();
    // Each handle is resolved only at its turn, so a collider that has gone since the probe is
    // skipped.
    if (!c) continue;
    engine::GameObject& target = c->gameObject();
    if (IMovementHorizontal* box = target.GetComponent<IMovementHorizontal>()) {
      box->MovementForward(&gameObject(), _nextMovement);
    }
    // Tested apart from the box interface, so an object that has both gets both calls.
    if (IForceHorizontal* crate = target.GetComponent<IForceHorizontal>()) crate->ForceHorizontal(&gameObject(), force);
  }
}

void CharacterHeroGreen::StepMove() {
  _eventStayMove.Invoke();
  if (_nextMovement.x == 0) {
    LeaveStatus(Enum::PlayerStatus::Move);
  } else {
    // Must come before StopAtWall: a box ahead can also block the way, and after x is zeroed
    // PushAhead would have neither a direction nor a movement to pass on.
    PushAhead();
    StopAtWall(true);
  }
  MoveLeavesWhenAirborne();
  CharacterMovement();
  TiltTarget();
}

void CharacterHeroGreen::StepFly() {
  FlyStomping(_damageVerticle);
  // In the air the target is still renewed, so the body can turn to a slope within the probe's
  // reach before it lands.
  TiltTarget();
}

void CharacterHeroGreen::StepJump() {
  CharacterHeroBase::StepJump();
  TiltTarget();
}

void CharacterHeroGreen::StepAttack() {
  _eventStayAttack.Invoke();
  // Shooting while walking stops at walls but does not push, as PushAhead is called from StepMove
  // alone.
  StopAtWall(true);
  CharacterMovement();
  TiltTarget();
}
