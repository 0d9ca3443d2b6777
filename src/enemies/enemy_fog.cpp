/*
 * Runs a ground enemy as a state machine of Idle, Move, Jump and Attack. Each fixed step
 * FixedUpdate hands control to the handler of the current state, then eases the body towards the
 * slope angle. Idle picks a wander point or spots the hero, Move walks and looks, and CheckAttack
 * turns a close, sighted hero into a leap or a tongue strike, both of which lead back to Idle.
 * State changes go through EnemyChangeStatus, which clears what the old state left on. Idle, Jump
 * and Attack share one wait timer, so each zeroes it as its wait ends.
 */
#include "enemies/enemy_fog.h"

#include <cmath>

#include "core/game_playing.h"
#include "core/math_game.h"
#include "enemies/enemy_fog_damage.h"
#include "heroes/character_collision.h"
#include "heroes/player_manager.h"
#include "platform/anim/animator.h"
#include "platform/core/codec.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/capsule_collider_2d.h"
#include "platform/physics/collision_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/sprite_renderer.h"

HT_DEFINE_COMPONENT(EnemyFog)

void EnemyFog::Describe(engine::TypeBuilder<EnemyFog>& t) {
  t.Field("_forceJump", &EnemyFog::_forceJump);
  t.Field("_speedMoveChase", &EnemyFog::_speedMoveChase).Range(0, 1000);
  t.Field("_speedMoveFree", &EnemyFog::_speedMoveFree).Range(0, 1000);
  t.Field("_rangeAction", &EnemyFog::_rangeAction).Range(0, 10000);
  t.Field("_meleeRange", &EnemyFog::_meleeRange).Range(0, 10000);
  t.Field("_viewDistance", &EnemyFog::_viewDistance).Range(0, 10000);
  t.Field("_viewDirection", &EnemyFog::_viewDirection);
  t.Field("_viewFov", &EnemyFog::_viewFov).Range(0, 360);
  t.Field("_timeWaitNextStatus", &EnemyFog::_timeWaitNextStatus);
  t.Field("_timeWaitIdle", &EnemyFog::_timeWaitIdle);
  t.Field("_timeWaitAttack", &EnemyFog::_timeWaitAttack);
  t.Field("_timeWaitJump", &EnemyFog::_timeWaitJump);
  t.Field("_timeBeforeTargetLost", &EnemyFog::_timeBeforeTargetLost);
  t.Field("_scriptdamageTongue", &EnemyFog::_scriptdamageTongue);
  t.Field("_scriptdamageJump", &EnemyFog::_scriptdamageJump);
  t.Field("_spriteRenderer", &EnemyFog::_spriteRenderer);
  t.Field("_hp", &EnemyFog::_hp);
  t.Field("_damageCollision", &EnemyFog::_damageCollision).Range(0, 100000);
  t.Field("_eventTakeDamage", &EnemyFog::_eventTakeDamage);
  t.Field("_eventDie", &EnemyFog::_eventDie);
  // From here the fields are run-time state rather than tuning. The four component handles filled
  // in Awake are not registered.
  t.Field("_enemyStatus", &EnemyFog::_enemyStatus);
  t.Field("_isActi", &EnemyFog::_isActi);
  t.Field("_localEntry", &EnemyFog::_localEntry);
  t.Field("_localTarget", &EnemyFog::_localTarget);
  t.Field("_nextMovement", &EnemyFog::_nextMovement);
  t.Field("_timeWaitNextStatusCurrent", &EnemyFog::_timeWaitNextStatusCurrent);
  t.Field("_timeWaitStatusCurrent", &EnemyFog::_timeWaitStatusCurrent);
  t.Field("_timeBeforeTargetLostCurrent", &EnemyFog::_timeBeforeTargetLostCurrent);
  t.Field("_isTargetPlayer", &EnemyFog::_isTargetPlayer);
  t.Field("isStatusJump", &EnemyFog::isStatusJump);
  t.Field("_isStatusAttack", &EnemyFog::_isStatusAttack);
  t.Field("_localOriginCheck", &EnemyFog::_localOriginCheck);
  t.Field("_rotationCharacterCurrent", &EnemyFog::_rotationCharacterCurrent);
  t.Method("ActiObject", &EnemyFog::ActiObject);
  t.Method("ResetObject", &EnemyFog::ResetObject);
  t.Method("CharacterStartAttackTongeFog", &EnemyFog::CharacterStartAttackTongeFog);
  t.Method("CharacterEndAttackTongeFog", &EnemyFog::CharacterEndAttackTongeFog);
  t.Method("EndAnimationAttack", &EnemyFog::EndAnimationAttack);
}

void EnemyFog::Awake() {
  if (auto* c = GetComponent<engine::CapsuleCollider2D>()) _capsuleCollider = c->handle<engine::CapsuleCollider2D>();
  if (auto* c = GetComponent<CharacterCollision>()) _characterCollision = c->handle<CharacterCollision>();
  if (auto* rb = GetComponent<engine::Rigidbody2D>()) _rigidbody2D = rb->handle<engine::Rigidbody2D>();
  if (auto* a = GetComponent<engine::Animator>()) _animator = a->handle<engine::Animator>();
}

void EnemyFog::Start() {
  _localEntry = _localTarget = transform().position();
  // The status defaults to Other, so this change is not dropped as a repeat and the entry steps of
  // Idle run.
  EnemyChangeStatus(Enum::EnemyStatus::Idle);
}

// ---- state machine ---------------------------------------------------------------------

void EnemyFog::EnemyChangeStatus(Enum::EnemyStatus _newStatus) {
  // Asking for the current state again does nothing, so its flags and animation carry on
  // undisturbed.
  if (_newStatus == _enemyStatus) return;
  switch (_enemyStatus) {
    case Enum::EnemyStatus::Attack:
      // Switches the tongue area off however the attack ends, even if the clip never reached
      // CharacterEndAttackTongeFog.
      if (EnemyFogDamage* tongue = _scriptdamageTongue.get()) tongue->StopDamage();
      break;
    case Enum::EnemyStatus::Jump:
      SetAnimBool(_paramesterJump, false);
      if (EnemyFogDamage* leap = _scriptdamageJump.get()) leap->StopDamage();
      break;
    case Enum::EnemyStatus::Move:
      SetAnimBool(_paramesterMove, false);
      break;
    default:
      break;
  }
  _enemyStatus = _newStatus;
  switch (_enemyStatus) {
    case Enum::EnemyStatus::Idle:
      // Drawn as designed, though nothing waits on it.
      _timeWaitNextStatusCurrent = world().random().Range(_timeWaitNextStatus.x, _timeWaitNextStatus.y);
      SetAnimBool(_paramesterMove, false);
      SetAnimBool(_paramesterAttack, false);
      SetAnimBool(_paramesterJump, false);
      break;
    case Enum::EnemyStatus::Move:
      SetAnimBool(_paramesterMove, true);
      break;
    case Enum::EnemyStatus::Jump:
      // False marks the wait before take-off; StepJump sets it once the leap has been launched.
      isStatusJump = false;
      break;
    case Enum::EnemyStatus::Attack:
      _isStatusAttack = false;
      break;
    default:
      break;
  }
}

void EnemyFog::FixedUpdate() {
  // An inactive fog neither walks nor turns, yet the damage and collision methods do not look at
  // _isActi, so it can still hurt and be hurt.
  if (!IsGamePlaying() || !_isActi) return;
  const float dt = world().time().deltaTime;
  switch (_enemyStatus) {
    case Enum::EnemyStatus::Idle:
      StepIdle(dt);
      break;
    case Enum::EnemyStatus::Move:
      StepMove(dt);
      break;
    case Enum::EnemyStatus::Jump:
      StepJump();
      break;
    case Enum::EnemyStatus::Attack:
      StepAttack(dt);
      break;
    default:
      break;
  }
  // Comes after the state step so that a slope just measured by StepMove counts at once. It runs
  // in the other states too, so a turn begun while walking finishes while standing.
  UpdateRotation(dt);
}

void EnemyFog::StepIdle(float dt) {
  _timeWaitStatusCurrent += dt;
  // The wait must be exceeded, not just reached: with a wait of 1 and steps of 0.25, the fourth
  // step (1.0) still waits and the fifth (1.25) goes on.
  if (!(_timeWaitIdle < _timeWaitStatusCurrent)) return;
  _timeWaitStatusCurrent = 0;
  ScanForPlayer(dt);
  if (!_isTargetPlayer) {
    // Measured from the starting point, not from where the fog stands, so strolls do not drift
    // away: entry x 5 and range 2 give a target between 3 and 7.
    _localTarget = {_localEntry.x + world().random().Range(-_rangeAction, _rangeAction), _localEntry.y};
  }
  EnemyChangeStatus(Enum::EnemyStatus::Move);
}

void EnemyFog::StepMove(float dt) {
  // Both tests are needed, because ScanForPlayer leaves _isTargetPlayer as it was when there is no
  // hero. A chase that ends here falls back to the last _localTarget.
  const bool chasing = _isTargetPlayer && HasHero();
  const engine::Vec2 target = chasing ? HeroPosition() : _localTarget;
  const float x = transform().position().x;
  const float speed = chasing ? _speedMoveChase : _speedMoveFree;
  // The step is capped at the distance left, so the fog does not overshoot. At speed 0.5 and dt
  // 0.02 the cap is 0.01; with 0.004 to go it moves 0.004.
  _nextMovement.x += engine::MoveTowards(0, target.x - x, speed * dt);
  if (_nextMovement.x != 0) {
    const bool right = _nextMovement.x > 0;
    CharacterCollision* probes = _characterCollision.get();
    const bool blocked = !EnemyCheckBelow(right) || (probes && probes->CheckGroundedHorizontal(right, true));
    if (blocked) {
      // A chase holds at the edge, facing the hero; a stroll ends there after this step.
      if (chasing) {
        _nextMovement.x = 0;
      } else {
        EnemyChangeStatus(Enum::EnemyStatus::Idle);
      }
    }
  }
  // Here x is the position before this step's move, so arrival is noticed one step after the fog
  // gets there.
  if (!chasing && x == target.x) EnemyChangeStatus(Enum::EnemyStatus::Idle);
  if (_nextMovement.x < 0) SetFacingRight(false);
  if (_nextMovement.x > 0) SetFacingRight(true);
  transform().Translate(_nextMovement, true);
  _nextMovement = {0, 0};
  // Looks from the new position and with the new facing, and before CheckAttack, which acts only
  // on a hero marked as target.
  ScanForPlayer(dt);
  CheckAttack();
  MathRotationCharacter();
}

void EnemyFog::StepJump() {
  if (!isStatusJump) {
    _timeWaitStatusCurrent += world().time().deltaTime;
    if (!(_timeWaitJump < _timeWaitStatusCurrent)) return;
    _timeWaitStatusCurrent = 0;
    const bool right = facingRight();
    if (engine::Rigidbody2D* rb = _rigidbody2D.get()) {
      // _forceJump is used directly as a velocity, with x mirrored by facing: {3, 5} becomes {-3,
      // 5} to the left.
      rb->SetVelocity({right ? _forceJump.x : -_forceJump.x, _forceJump.y});
    }
    // The leap area stays on until the Jump state is left, where EnemyChangeStatus stops it.
    if (EnemyFogDamage* leap = _scriptdamageJump.get()) leap->StartDamage(right);
    SetAnimBool(_paramesterJump, true);
    isStatusJump = true;
    return;
  }
  const engine::Rigidbody2D* rb = _rigidbody2D.get();
  // Zero vertical velocity is taken as having landed. With no rigidbody there is nothing to wait
  // for, so the state ends on the step after take-off.
  if (!rb || rb->velocity().y == 0) EnemyChangeStatus(Enum::EnemyStatus::Idle);
}

// Only waits and starts the clip. After that the state stands still: the clip's calls switch the
// tongue on and off, and EndAnimationAttack brings the fog back to Idle.
void EnemyFog::StepAttack(float dt) {
  if (_isStatusAttack) return;
  _timeWaitStatusCurrent += dt;
  if (!(_timeWaitAttack < _timeWaitStatusCurrent)) return;
  _timeWaitStatusCurrent = 0;
  SetAnimBool(_paramesterAttack, true);
  _isStatusAttack = true;
}

void EnemyFog::UpdateRotation(float dt) {
  const float angle = transform().localRotation();
  if (std::fabs(engine::DeltaAngle(angle, _rotationCharacterCurrent)) < 1e-3f) return;
  // Turns at most 200 degrees a second: at dt 0.02 that is 4 degrees a step, so a 30 degree slope
  // takes eight steps.
  transform().SetLocalRotation(engine::MoveTowardsAngle(angle, _rotationCharacterCurrent, kSpeedRotation * dt));
}

void EnemyFog::MathRotationCharacter() {
  CharacterCollision* probes = _characterCollision.get();
  float a = probes ? probes->MathAngleGroundBelow(kDistanceCheckAngleGrounded, false) : 0.0f;
  // These two lines fold an angle from 0 to 360 into a tilt above -90 and up to 90, since a
  // surface and its reverse have the same slope: 200 becomes 20, and 350 becomes 170, then -10.
  if (a >= 180) a -= 180;
  if (a > 90) a -= 180;
  // Ground steeper than 45 degrees is not followed; the fog stands upright instead.
  _rotationCharacterCurrent = std::fabs(a) > kLimitRotation ? 0.0f : a;
}

// ---- sight and strikes -------------------------------------------------------------------

void EnemyFog::ScanForPlayer(float dt) {
  if (!HasHero()) return;
  // The view direction is given for facing right and turned half a circle for facing left, so 0
  // becomes 180.
  const float direction = _viewDirection + (facingRight() ? 0.0f : 180.0f);
  if (MathGame::ScanObject(transform().position(), HeroPosition(), _viewDistance, direction, _viewFov)) {
    _isTargetPlayer = true;
    _timeBeforeTargetLostCurrent = 0;
    return;
  }
  if (!_isTargetPlayer) return;
  // Time out of sight adds up only on steps that scan: each Move step and the last step of an Idle
  // wait. One sighting sets it back to zero.
  _timeBeforeTargetLostCurrent += dt;
  if (_timeBeforeTargetLost < _timeBeforeTargetLostCurrent) _isTargetPlayer = false;
}

void EnemyFog::CheckAttack() {
  if (!_isTargetPlayer || !HasHero()) return;
  const engine::Vec2 hero = HeroPosition();
  const engine::Vec2 self = transform().position();
  // Squares are compared to avoid a root. With range 1, a hero offset by (0.6, 0.7) gives 0.85 and
  // is in reach; being 0.7 higher, past the 0.3 limit, it is leapt at.
  if (!((hero - self).SqrMagnitude() < _meleeRange * _meleeRange)) return;
  if (hero.y > self.y + kHeightJump) {
    Jump();
  } else {
    EnemyChangeStatus(Enum::EnemyStatus::Attack);
  }
}

void EnemyFog::Jump() {
  const bool right = HeroPosition().x > transform().position().x;
  const engine::CapsuleCollider2D* body = _capsuleCollider.get();
  const float halfWidth = body ? body->size().x * 0.5f : 0.0f;
  // Looks for ground one unit beyond the body's edge on the hero's side: a body 0.8 wide probes
  // 1.4 from its centre. With no ground there the fog uses its tongue rather than leap off a
  // ledge.
  const bool landing = GroundAt(right ? halfWidth + 1 : -(halfWidth + 1));
  EnemyChangeStatus(landing ? Enum::EnemyStatus::Jump : Enum::EnemyStatus::Attack);
  // Facing is not changed again during the wait, so the strike goes to the side where the hero was
  // at this moment.
  SetFacingRight(right);
}

// Tests under the leading edge of the body, so a walk is stopped before its centre passes the
// ledge.
bool EnemyFog::EnemyCheckBelow(bool _isRight) {
  const engine::CapsuleCollider2D* body = _capsuleCollider.get();
  const float halfWidth = body ? body->size().x * 0.5f : 0.0f;
  return GroundAt(_isRight ? halfWidth : -halfWidth);
}

bool EnemyFog::GroundAt(float _x) {
  CharacterCollision* probes = _characterCollision.get();
  // Without the probes ground is never reported: StepMove then counts each step as blocked, and
  // Jump picks the tongue.
  if (!probes) return false;
  const engine::CapsuleCollider2D* body = _capsuleCollider.get();
  _localOriginCheck = {_x, body ? -body->size().y * 0.5f : 0.0f};
  return probes->CheckGrounded(_localOriginCheck, -transform().up(), kDistanceCheckBelow);
}

void EnemyFog::CharacterStartAttackTongeFog() {
  if (EnemyFogDamage* tongue = _scriptdamageTongue.get()) tongue->StartDamage(facingRight());
}

void EnemyFog::CharacterEndAttackTongeFog() {
  if (EnemyFogDamage* tongue = _scriptdamageTongue.get()) tongue->StopDamage();
}

void EnemyFog::EndAnimationAttack() {
  // Cleared here as well as on entering Idle, because the change below does nothing if the fog is
  // idle already.
  SetAnimBool(_paramesterAttack, false);
  EnemyChangeStatus(Enum::EnemyStatus::Idle);
}

// ---- damage ------------------------------------------------------------------------------

void EnemyFog::TakeDamage(Enum::SourceDamage, engine::GameObject*, engine::Vec2, float _damage, bool _isTimer) {
  // A fog already down takes no second death from a hit landing in the same step.
  if (!(_damage > 0) || !IsGamePlaying() || _hp <= 0) return;
  // From 10 hp, a hit of 4 leaves 6 and raises _eventTakeDamage; a further 7 leaves -1 and kills.
  // Timed damage skips that event but can still kill.
  _hp -= _damage;
  if (_hp <= 0) {
    _eventDie.Invoke();
    gameObject().SetActive(false);
  } else if (!_isTimer) {
    _eventTakeDamage.Invoke();
  }
}

void EnemyFog::ForceVertical(engine::GameObject* _obj, float _forceDamage) {
  if (!PlayerManager::CheckObjectPlayer(_obj)) return;
  TakeDamage(Enum::SourceDamage::Player, _obj, engine::Vec2{0, 0}, _forceDamage, false);
  if (ITakeDamage* hero = _obj->GetComponent<ITakeDamage>()) {
    // The stomping hero gets a hit of zero damage that carries only the knock-back, whether or not
    // the fog survived.
    hero->TakeDamage(Enum::SourceDamage::Enemy, &gameObject(), KnockBackTo(*_obj), 0, false);
  }
}

void EnemyFog::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (!IsGamePlaying()) return;
  engine::GameObject* other = collision.gameObject;
  if (!PlayerManager::CheckObjectPlayer(other)) return;
  if (ITakeDamage* hero = other->GetComponent<ITakeDamage>()) {
    hero->TakeDamage(Enum::SourceDamage::Enemy, &gameObject(), KnockBackTo(*other), _damageCollision, false);
  }
}

engine::Vec2 EnemyFog::KnockBackTo(const engine::GameObject& hero) const {
  // The push points from fog to hero and has length 4 at any distance: an offset of (3, 4) gives
  // (2.4, 3.2).
  return (hero.transform().position() - transform().position()).Normalized() * kForceKnockBack;
}

// ---- activation and reset ----------------------------------------------------------------

void EnemyFog::ActiObject() { _isActi = true; }

void EnemyFog::ResetObject() {
  transform().SetPosition3({_localEntry.x, _localEntry.y, 0});
  _isActi = false;
  _isStatusAttack = _isTargetPlayer = isStatusJump = false;
  _timeWaitStatusCurrent = _timeBeforeTargetLostCurrent = 0;
  // Leaving Attack or Jump this way also switches off a strike area that was still on.
  EnemyChangeStatus(Enum::EnemyStatus::Idle);
  // Repeated because a fog already in Idle gets no entry steps from the call above.
  SetAnimBool(_paramesterMove, false);
  SetAnimBool(_paramesterAttack, false);
  SetAnimBool(_paramesterJump, false);
}

// ---- helpers -----------------------------------------------------------------------------

bool EnemyFog::facingRight() const {
  const engine::SpriteRenderer* sr = _spriteRenderer.get();
  // The sprite's flip is the only record of facing; with no sprite the fog counts as facing right.
  return !(sr && sr->flipX());
}

void EnemyFog::SetFacingRight(bool _isRight) {
  if (engine::SpriteRenderer* sr = _spriteRenderer.get()) sr->SetFlipX(!_isRight);
}

void EnemyFog::SetAnimBool(const char* _paramester, bool _value) {
  if (engine::Animator* a = _animator.get()) a->SetBool(_paramester, _value);
}

bool EnemyFog::HasHero() const { return PlayerManager::Instance.live() != nullptr; }

engine::Vec2 EnemyFog::HeroPosition() const {
  const PlayerManager* roster = PlayerManager::Instance.live();
  // The zero vector is only a fallback, so callers check HasHero before using the position.
  return roster ? roster->GetLocalPlayer() : engine::Vec2{};
}
