/*
 * Runs a walking robot that waits, wanders around its starting point and fires a turning beam.
 * Physics steps during play drive Idle and Move, and both can lead to Attack by a random draw. In
 * Attack the animation methods take over: AnimationStartAttakLaze lights the beam on the side the
 * sprite faces, FixedUpdate turns it, and AnimationEndAttakLaze puts it out and returns to Idle.
 * The beam casts its ray in its own physics step and uses the measured length for its sprite and
 * end glow.
 */
#include "enemies/enemy_robot_laze.h"

#include "core/game_playing.h"
#include "enemies/enemy_robot_hits.h"
#include "heroes/character_collision.h"
#include "platform/anim/animator.h"
#include "platform/core/codec.h"
#include "platform/core/enum_traits.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/collision_2d.h"
#include "platform/physics/physics_codecs.h"
#include "platform/render/sprite_renderer.h"

HT_DEFINE_COMPONENT(EnemyRobotLaze_Laze)
HT_DEFINE_COMPONENT(EnemyRobotLaze)

void EnemyRobotLaze_Laze::Describe(engine::TypeBuilder<EnemyRobotLaze_Laze>& t) {
  t.Field("_damageLaze", &EnemyRobotLaze_Laze::_damageLaze);
  t.Field("_heightMaxLaze", &EnemyRobotLaze_Laze::_heightMaxLaze).Range(0, 1000);
  t.Field("_contactCollision", &EnemyRobotLaze_Laze::_contactCollision);
  t.Field("_tfLateLaze", &EnemyRobotLaze_Laze::_tfLateLaze);
  t.Field("_isRight", &EnemyRobotLaze_Laze::_isRight);
  t.Field("_directionRay", &EnemyRobotLaze_Laze::_directionRay);
  t.Field("_isActi", &EnemyRobotLaze_Laze::_isActi);
  t.Field("_countCollision", &EnemyRobotLaze_Laze::_countCollision);
  t.Field("_localEntry", &EnemyRobotLaze_Laze::_localEntry);
}

void EnemyRobotLaze_Laze::Awake() {
  if (auto* sprite = GetComponent<engine::SpriteRenderer>()) _spriteRenderer = sprite->handle<engine::SpriteRenderer>();
}

void EnemyRobotLaze_Laze::Start() {
  // The resting offset is kept apart from the live position, which StartLaze changes: mirroring
  // the live one would flip it back on a second shot to the left.
  _localEntry = transform().localPosition();
  EndLaze();
}

void EnemyRobotLaze_Laze::StartLaze(bool _isRightLaze) {
  _isActi = true;
  gameObject().SetActive(true);
  _isRight = _isRightLaze;
  transform().SetLocalPosition({_isRight ? _localEntry.x : -_localEntry.x, _localEntry.y});
}

void EnemyRobotLaze_Laze::EndLaze() {
  if (engine::SpriteRenderer* sprite = _spriteRenderer.get()) sprite->SetSize({0, sprite->size().y});
  if (engine::GameObject* glow = _tfLateLaze.get()) glow->SetActive(false);
  _isActi = false;
  gameObject().SetActive(false);
}

void EnemyRobotLaze_Laze::ChangeRotation(float rotaion) { transform().SetLocalRotation(rotaion); }

void EnemyRobotLaze_Laze::PlussRotation(float rotaion) {
  transform().SetLocalRotation(transform().localRotation() + rotaion);
}

void EnemyRobotLaze_Laze::FixedUpdate() {
  // Not gated by the game status: a beam that is on keeps its length and its bite.
  if (!_isActi) return;
  // Firing left reverses the axis instead of turning the object by 180 degrees, so the same angle
  // tilts the beam the opposite way on that side.
  _directionRay = _isRight ? transform().right() : -transform().right();
  float length = enemy_robot_hits::CastBeam(gameObject(), _directionRay, _heightMaxLaze, _contactCollision,
                                            _arrayCollision, _countCollision, _damageLaze);
  ChangeLaze(length);
}

void EnemyRobotLaze_Laze::ChangeLaze(float _length) {
  if (engine::GameObject* glow = _tfLateLaze.get()) {
    // CastBeam returns the given length unchanged when nothing is hit, so an exact comparison can
    // tell a miss from a hit. A hit at exactly the full length also counts as a miss and hides the
    // glow.
    if (_length != _heightMaxLaze) {
      glow->SetActive(true);
      engine::Vec2 end = transform().position() + _directionRay * _length;
      glow->transform().SetPosition3({end.x, end.y, 0});
    } else {
      glow->SetActive(false);
    }
  }
  if (engine::SpriteRenderer* sprite = _spriteRenderer.get()) {
    // A negative width draws the beam mirrored, along -x of the child; the renderer takes the
    // width's size only, so the picture is anchored at its far edge instead.
    sprite->SetSize({_isRight ? _length : -_length, sprite->size().y});
    sprite->SetPivot({_isRight ? 0.0f : 1.0f, sprite->pivot().y});
  }
}

void EnemyRobotLaze::Describe(engine::TypeBuilder<EnemyRobotLaze>& t) {
  t.Field("_speedMove", &EnemyRobotLaze::_speedMove);
  t.Field("_rangeAction", &EnemyRobotLaze::_rangeAction);
  t.Field("_timeWaitIdle", &EnemyRobotLaze::_timeWaitIdle);
  t.Field("_speedRotaionLaze", &EnemyRobotLaze::_speedRotaionLaze);
  t.Field("_spriteRenderer", &EnemyRobotLaze::_spriteRenderer);
  t.Field("_lazeEnemy", &EnemyRobotLaze::_lazeEnemy);
  t.Field("_hp", &EnemyRobotLaze::_hp);
  t.Field("_damageCollision", &EnemyRobotLaze::_damageCollision);
  t.Field("_eventTakeDamage", &EnemyRobotLaze::_eventTakeDamage);
  t.Field("_eventDie", &EnemyRobotLaze::_eventDie);
  t.Field("_enemyStatus", &EnemyRobotLaze::_enemyStatus);
  t.Field("_isActi", &EnemyRobotLaze::_isActi);
  t.Field("_localEntry", &EnemyRobotLaze::_localEntry);
  t.Field("_localTarget", &EnemyRobotLaze::_localTarget);
  t.Field("_nextMovement", &EnemyRobotLaze::_nextMovement);
  t.Field("_timeWaitStatusCurrent", &EnemyRobotLaze::_timeWaitStatusCurrent);
  t.Field("_isWaitAttak", &EnemyRobotLaze::_isWaitAttak);
  t.Method("ActiObject", &EnemyRobotLaze::ActiObject);
  t.Method("ResetObject", &EnemyRobotLaze::ResetObject);
  t.Method("AnimationStartAttakLaze", &EnemyRobotLaze::AnimationStartAttakLaze);
  t.Method("AnimationEndAttakLaze", &EnemyRobotLaze::AnimationEndAttakLaze);
  t.Method("EndAnimationAttack", &EnemyRobotLaze::EndAnimationAttack);
}

void EnemyRobotLaze::Awake() {
  if (auto* probes = GetComponent<CharacterCollision>()) _characterCollision = probes->handle<CharacterCollision>();
  if (auto* animator = GetComponent<engine::Animator>()) _animator = animator->handle<engine::Animator>();
  if (!_spriteRenderer) {
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) {
      _spriteRenderer = sprite->handle<engine::SpriteRenderer>();
    }
  }
}

void EnemyRobotLaze::Start() {
  _localEntry = transform().position();
  // With the target on the starting point, the first Move step from there counts as an arrival and
  // draws a real target.
  _localTarget = _localEntry;
}

void EnemyRobotLaze::ActiObject() {
  _isActi = true;
  EnemyChangeStatus(Enum::EnemyStatus::Idle);
}

void EnemyRobotLaze::ResetObject() {
  _isActi = false;
  _timeWaitStatusCurrent = 0;
  EnemyChangeStatus(Enum::EnemyStatus::Idle);
}

void EnemyRobotLaze::NewTarget() {
  // The draw is centred on the starting point, not on where the robot stands, so repeated targets
  // do not drift: a start at 10 with a range of 3 gives 7 to 13.
  float r = world().random().Range(-_rangeAction, _rangeAction);
  _localTarget = {_localEntry.x + r, _localEntry.y};
}

void EnemyRobotLaze::SetBool(const std::string& name, bool value) {
  if (engine::Animator* animator = _animator.get()) animator->SetBool(name, value);
}

bool EnemyRobotLaze::FacingLeft() const {
  const engine::SpriteRenderer* sprite = _spriteRenderer.get();
  // Without a sprite the robot counts as facing right.
  return sprite && sprite->flipX();
}

void EnemyRobotLaze::EnemyChangeStatus(Enum::EnemyStatus _newStatus) {
  if (_newStatus == _enemyStatus) return;
  if (_enemyStatus == Enum::EnemyStatus::Attack) {
    SetBool(_paramesterAttack, false);
  } else if (_enemyStatus == Enum::EnemyStatus::Move) {
    SetBool(_paramesterMove, false);
  }
  _enemyStatus = _newStatus;
  if (_enemyStatus == Enum::EnemyStatus::Attack) {
    // Cleared on entry so the beam's turning waits for AnimationStartAttakLaze to set it again in
    // this attack.
    _isWaitAttak = false;
    SetBool(_paramesterAttack, true);
  } else if (_enemyStatus == Enum::EnemyStatus::Move) {
    SetBool(_paramesterMove, true);
  }
}

void EnemyRobotLaze::AnimationStartAttakLaze() {
  _isWaitAttak = true;
  EnemyRobotLaze_Laze* laze = _lazeEnemy.get();
  if (!laze) return;
  // The two sides are mirror images: a start angle a aims the beam along (-cos a, -sin a) on the
  // left and (cos a, -sin a) on the right. FixedUpdate then turns them with opposite signs to keep
  // the picture mirrored.
  if (FacingLeft()) {
    laze->StartLaze(false);
    laze->ChangeRotation(kAngleStartLaze);
  } else {
    laze->StartLaze(true);
    laze->ChangeRotation(-kAngleStartLaze);
  }
}

void EnemyRobotLaze::AnimationEndAttakLaze() {
  if (EnemyRobotLaze_Laze* laze = _lazeEnemy.get()) laze->EndLaze();
  EnemyChangeStatus(Enum::EnemyStatus::Idle);
}

void EnemyRobotLaze::EndAnimationAttack() {
  SetBool(_paramesterAttack, false);
  EnemyChangeStatus(Enum::EnemyStatus::Idle);
}

void EnemyRobotLaze::FixedUpdate() {
  if (!IsGamePlaying() || !_isActi) return;
  float dt = world().time().deltaTime;
  switch (_enemyStatus) {
    case Enum::EnemyStatus::Idle:
      StepIdle(dt);
      break;
    case Enum::EnemyStatus::Move:
      StepMove(dt);
      break;
    case Enum::EnemyStatus::Attack:
      if (_isWaitAttak) {
        if (EnemyRobotLaze_Laze* laze = _lazeEnemy.get()) {
          laze->PlussRotation(FacingLeft() ? -_speedRotaionLaze * dt : _speedRotaionLaze * dt);
        }
      }
      break;
    default:
      break;
  }
  // A diagnostic of the robot's state, below the default log level.
  engine::Log::Debug(engine::EnumName(_enemyStatus));
}

void EnemyRobotLaze::StepIdle(float dt) {
  _timeWaitStatusCurrent += dt;
  if (!(_timeWaitIdle < _timeWaitStatusCurrent)) return;
  _timeWaitStatusCurrent = 0;
  int r = world().random().Range(0, 100);
  EnemyChangeStatus(r < kChanceAttackIdle ? Enum::EnemyStatus::Attack : Enum::EnemyStatus::Move);
}

void EnemyRobotLaze::StepMove(float dt) {
  engine::Vec2 position = transform().position();
  // Moving from 0 towards the signed distance gives a step with the right direction that does not
  // pass the target: at speed 2 and a step of 0.02 s, a distance of 5 gives 0.04 and a distance of
  // -0.01 gives -0.01.
  _nextMovement.x += engine::MoveTowards(0, _localTarget.x - position.x, _speedMove * dt);
  if (_nextMovement.x != 0) {
    CharacterCollision* probes = _characterCollision.get();
    // The probe is asked about the side of travel. When it answers true, the movement is zeroed
    // before Translate so the robot stays put, and a fresh target is drawn for the next walk.
    if (probes && probes->CheckGroundedHorizontal(_nextMovement.x > 0)) {
      NewTarget();
      _nextMovement.x = 0;
      EnemyChangeStatus(Enum::EnemyStatus::Idle);
    }
  }
  // The position was read before this step's movement, so an arrival is noticed one step later. A
  // draw that does not attack leaves the robot in Move with its new target.
  if (position.x == _localTarget.x) {
    NewTarget();
    int r = world().random().Range(0, 100);
    if (r < kChanceAttackTarget) EnemyChangeStatus(Enum::EnemyStatus::Attack);
  }
  transform().Translate(_nextMovement, true);
  if (engine::SpriteRenderer* sprite = _spriteRenderer.get()) {
    // Zero movement changes nothing, so a standing robot keeps its last facing, which decides the
    // side of the next beam.
    if (_nextMovement.x < 0) sprite->SetFlipX(true);
    if (_nextMovement.x > 0) sprite->SetFlipX(false);
  }
  // The step adds to this field, so anything left in it would be walked again next time.
  _nextMovement = {0, 0};
}

void EnemyRobotLaze::TakeDamage(Enum::SourceDamage, engine::GameObject*, engine::Vec2, float _damage, bool _isTimer) {
  enemy_robot_hits::TakeHit(gameObject(), _hp, _damage, _isTimer, _eventTakeDamage, _eventDie);
}

void EnemyRobotLaze::ForceVertical(engine::GameObject* _obj, float _forceDamage) {
  // The stomp's damage lands first, and the hero is pushed off even when it kills, since TakeHit
  // deactivates the robot rather than destroying it and its position can still be read.
  enemy_robot_hits::Stomped(*this, _obj, _forceDamage);
}

void EnemyRobotLaze::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (!IsGamePlaying()) return;
  enemy_robot_hits::Bump(gameObject(), collision.gameObject, _damageCollision);
}
