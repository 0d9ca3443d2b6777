/*
 * Runs a small state machine from the physics step: Idle waits, Move walks along x, and Attack
 * lasts until EndAnimationAttack or ResetObject ends it. Each idle or moving step calls
 * ScanForPlayer, which sets or drops _isTargetPlayer, and ends with CheckAttack, which turns a
 * targeted hero within range into an attack. EnemyChangeStatus ties the states to the animator
 * flags and the shout object, so status changes go through it. Damage, stomps and bumps do not
 * pass through the states and go straight to enemy_robot_hits.
 */
#include "enemies/enemy_singer.h"

#include "core/game_playing.h"
#include "core/math_game.h"
#include "enemies/enemy_robot_hits.h"
#include "heroes/character_collision.h"
#include "heroes/player_manager.h"
#include "platform/anim/animator.h"
#include "platform/core/codec.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/collision_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/sprite_renderer.h"

HT_DEFINE_COMPONENT(EnemySingerAttackVoice)
HT_DEFINE_COMPONENT(EnemySinger)

void EnemySingerAttackVoice::Describe(engine::TypeBuilder<EnemySingerAttackVoice>& t) {
  t.Field("_damageVoice", &EnemySingerAttackVoice::_damageVoice);
  t.Field("_eventVoice", &EnemySingerAttackVoice::_eventVoice);
}

void EnemySingerAttackVoice::Start() { EndAttack(); }

void EnemySingerAttackVoice::StartAttack() {
  // Listeners run before the area becomes active, so they come ahead of any trigger entry this
  // shout causes.
  _eventVoice.Invoke();
  gameObject().SetActive(true);
}

void EnemySingerAttackVoice::EndAttack() { gameObject().SetActive(false); }

// Passes zero velocity and a false timer flag, so the shout asks for a single hit without a push.
// A hero object without ITakeDamage is left alone.
void EnemySingerAttackVoice::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!IsGamePlaying()) return;
  engine::GameObject* hero = &other.gameObject();
  if (!PlayerManager::CheckObjectPlayer(hero)) return;
  if (ITakeDamage* victim = hero->GetComponent<ITakeDamage>()) {
    victim->TakeDamage(Enum::SourceDamage::Enemy, &gameObject(), engine::Vec2{0, 0}, _damageVoice, false);
  }
}

void EnemySinger::Describe(engine::TypeBuilder<EnemySinger>& t) {
  t.Field("_speedMoveChase", &EnemySinger::_speedMoveChase);
  t.Field("_speedMoveFree", &EnemySinger::_speedMoveFree);
  t.Field("_rangeAction", &EnemySinger::_rangeAction);
  t.Field("_meleeRange", &EnemySinger::_meleeRange);
  t.Field("_viewDistance", &EnemySinger::_viewDistance);
  t.Field("_viewDirection", &EnemySinger::_viewDirection);
  t.Field("_viewFov", &EnemySinger::_viewFov);
  t.Field("_timeWaitIdle", &EnemySinger::_timeWaitIdle);
  t.Field("_timeBeforeTargetLost", &EnemySinger::_timeBeforeTargetLost);
  t.Field("_spriteRenderer", &EnemySinger::_spriteRenderer);
  t.Field("_enemyAttack", &EnemySinger::_enemyAttack);
  t.Field("_hp", &EnemySinger::_hp);
  t.Field("_damageCollision", &EnemySinger::_damageCollision);
  t.Field("_eventTakeDamage", &EnemySinger::_eventTakeDamage);
  t.Field("_eventDie", &EnemySinger::_eventDie);
  t.Field("_enemyStatus", &EnemySinger::_enemyStatus);
  t.Field("_isActi", &EnemySinger::_isActi);
  t.Field("_isTargetPlayer", &EnemySinger::_isTargetPlayer);
  t.Field("_localEntry", &EnemySinger::_localEntry);
  t.Field("_localTarget", &EnemySinger::_localTarget);
  t.Field("_nextMovement", &EnemySinger::_nextMovement);
  t.Field("_timeWaitStatusCurrent", &EnemySinger::_timeWaitStatusCurrent);
  t.Field("_timeBeforeTargetLostCurrent", &EnemySinger::_timeBeforeTargetLostCurrent);
  t.Method("ActiObject", &EnemySinger::ActiObject);
  t.Method("ResetObject", &EnemySinger::ResetObject);
  t.Method("EndAnimationAttack", &EnemySinger::EndAnimationAttack);
}

void EnemySinger::Awake() {
  if (auto* probes = GetComponent<CharacterCollision>()) _characterCollision = probes->handle<CharacterCollision>();
  if (auto* body = GetComponent<engine::Rigidbody2D>()) _rigidbody2D = body->handle<engine::Rigidbody2D>();
  if (auto* animator = GetComponent<engine::Animator>()) _animator = animator->handle<engine::Animator>();
  // A sprite renderer that is already assigned is kept; the one on this object is only the
  // fallback.
  if (!_spriteRenderer) {
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) {
      _spriteRenderer = sprite->handle<engine::SpriteRenderer>();
    }
  }
}

void EnemySinger::Start() {
  // The post has to be stored before NewTarget, which picks its point around _localEntry.
  _localEntry = transform().position();
  NewTarget();
  EnemyChangeStatus(Enum::EnemyStatus::Idle);
}

void EnemySinger::ActiObject() { _isActi = true; }

void EnemySinger::ResetObject() {
  _isActi = false;
  transform().SetPosition3({_localEntry.x, _localEntry.y, 0});
  NewTarget();
  // This ends a shout in progress. When the status is already Idle the call returns at once, so
  // the two animator flags are also cleared directly below.
  EnemyChangeStatus(Enum::EnemyStatus::Idle);
  SetBool(_paramesterMove, false);
  SetBool(_paramesterAttack, false);
}

// With the post at x = 5 and a range of 2 the target lies between 3 and 7. StepMove compares only
// x, so the height plays no part in the walk.
void EnemySinger::NewTarget() {
  float r = world().random().Range(-_rangeAction, _rangeAction);
  _localTarget = {_localEntry.x + r, _localEntry.y};
}

void EnemySinger::SetBool(const std::string& name, bool value) {
  if (engine::Animator* animator = _animator.get()) animator->SetBool(name, value);
}

bool EnemySinger::FacingLeft() const {
  const engine::SpriteRenderer* sprite = _spriteRenderer.get();
  return sprite && sprite->flipX();
}

// Leaves the old state before entering the new one: from Move to Attack, the move flag goes false,
// then the attack flag goes true and the shout starts. Asking for the current status does nothing,
// so a repeated Attack request does not restart the shout.
void EnemySinger::EnemyChangeStatus(Enum::EnemyStatus _newStatus) {
  if (_newStatus == _enemyStatus) return;
  if (_enemyStatus == Enum::EnemyStatus::Attack) {
    SetBool(_paramesterAttack, false);
    if (EnemySingerAttackVoice* voice = _enemyAttack.get()) voice->EndAttack();
  } else if (_enemyStatus == Enum::EnemyStatus::Move) {
    SetBool(_paramesterMove, false);
  }
  _enemyStatus = _newStatus;
  if (_enemyStatus == Enum::EnemyStatus::Attack) {
    SetBool(_paramesterAttack, true);
    if (EnemySingerAttackVoice* voice = _enemyAttack.get()) voice->StartAttack();
  } else if (_enemyStatus == Enum::EnemyStatus::Move) {
    SetBool(_paramesterMove, true);
  }
}

// A hero still targeted and in range is attacked again on the next active step, since StepIdle
// calls CheckAttack without waiting for its timer.
void EnemySinger::EndAnimationAttack() { EnemyChangeStatus(Enum::EnemyStatus::Idle); }

void EnemySinger::FixedUpdate() {
  if (!IsGamePlaying() || !_isActi) return;
  float dt = world().time().deltaTime;
  if (_enemyStatus == Enum::EnemyStatus::Idle) {
    StepIdle(dt);
  } else if (_enemyStatus == Enum::EnemyStatus::Move) {
    StepMove(dt);
  }
}

void EnemySinger::StepIdle(float dt) {
  _timeWaitStatusCurrent += dt;
  // The timer is cleared only when it runs out. An attack begun 0.4 into the wait leaves 0.4 on
  // it, and the pause resumes from there.
  if (_timeWaitIdle < _timeWaitStatusCurrent) {
    _timeWaitStatusCurrent = 0;
    if (!_isTargetPlayer) NewTarget();
    EnemyChangeStatus(Enum::EnemyStatus::Move);
  }
  ScanForPlayer(dt);
  // Runs even after the switch to Move above, so a hero in reach is attacked within this same
  // step.
  CheckAttack();
}

void EnemySinger::StepMove(float dt) {
  engine::Vec2 position = transform().position();
  PlayerManager* roster = PlayerManager::Instance;
  // Without a roster there is no hero to chase.
  if (!roster) _isTargetPlayer = false;
  engine::Vec2 target = _isTargetPlayer ? roster->GetLocalPlayer() : _localTarget;
  float speed = _isTargetPlayer ? _speedMoveChase : _speedMoveFree;
  // MoveTowards limits the step to speed * dt and stops on the target: at speed 0.5 and a dt of
  // 0.02 the limit is 0.01, so a gap of 0.004 gives a step of 0.004. The exact comparison of x
  // below relies on this.
  _nextMovement.x += engine::MoveTowards(0, target.x - position.x, speed * dt);
  if (_nextMovement.x != 0) {
    CharacterCollision* probes = _characterCollision.get();
    if (probes && probes->CheckGroundedHorizontal(_nextMovement.x > 0)) {
      _nextMovement.x = 0;
      if (_isTargetPlayer) {
        EnemyChangeStatus(Enum::EnemyStatus::Attack);  // shouts at the wall between them
      } else {
        NewTarget();
      }
    }
  }
  // position was read before this step's move, so arrival is noticed one step later.
  if (!_isTargetPlayer && position.x == _localTarget.x) EnemyChangeStatus(Enum::EnemyStatus::Idle);
  // Looks along the facing left by the previous move; the sprite is flipped further down.
  ScanForPlayer(dt);
  transform().Translate(_nextMovement, true);
  if (engine::SpriteRenderer* sprite = _spriteRenderer.get()) {
    if (_nextMovement.x < 0) sprite->SetFlipX(true);
    if (_nextMovement.x > 0) sprite->SetFlipX(false);
  }
  // The step is added with +=, so a leftover would carry into the next one.
  _nextMovement = {0, 0};
  CheckAttack();
}

// Seeing the hero restarts the lost timer; out of view, the target is kept until the timer passes
// _timeBeforeTargetLost. The timer stands still during Attack, because neither step function runs
// then.
void EnemySinger::ScanForPlayer(float dt) {
  PlayerManager* roster = PlayerManager::Instance;
  if (!roster) return;
  float direction = FacingLeft() ? -_viewDirection : _viewDirection;
  if (MathGame::ScanObject(transform().position(), roster->GetLocalPlayer(), _viewDistance, direction, _viewFov)) {
    _isTargetPlayer = true;
    _timeBeforeTargetLostCurrent = 0;
  } else if (_isTargetPlayer) {
    _timeBeforeTargetLostCurrent += dt;
    if (_timeBeforeTargetLost < _timeBeforeTargetLostCurrent) _isTargetPlayer = false;
  }
}

void EnemySinger::CheckAttack() {
  PlayerManager* roster = PlayerManager::Instance;
  if (!_isTargetPlayer || !roster) return;
  engine::Vec2 toHero = roster->GetLocalPlayer() - transform().position();
  // Compares squares to avoid a root: with a range of 1, a hero at an offset of (0.6, 0.7) gives
  // 0.85 and is attacked, while exactly 1 is not close enough.
  if (toHero.SqrMagnitude() < _meleeRange * _meleeRange) EnemyChangeStatus(Enum::EnemyStatus::Attack);
}

// Source, attacker and velocity are ignored here, so hits are passed on alike whoever deals them.
void EnemySinger::TakeDamage(Enum::SourceDamage, engine::GameObject*, engine::Vec2, float _damage, bool _isTimer) {
  enemy_robot_hits::TakeHit(gameObject(), _hp, _damage, _isTimer, _eventTakeDamage, _eventDie);
}

void EnemySinger::ForceVertical(engine::GameObject* _obj, float _forceDamage) {
  enemy_robot_hits::Stomped(*this, _obj, _forceDamage);
}

void EnemySinger::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (!IsGamePlaying()) return;
  enemy_robot_hits::Bump(gameObject(), collision.gameObject, _damageCollision);
}
