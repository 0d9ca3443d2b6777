/*
 * Steps a boss through idle, move and attack from Update while the game is playing. Appear fills
 * the health, and the end of the appear clip leads through BossAction into the first rest. A rest
 * ends in a burrow, a walk or a charge, and these come back to a rest of normal or stunned length.
 * The stay methods add their step to _nextMovement, which Movement then applies. The statuses
 * share _localTarget, one timer and the charge-ready flag, so a change to one of these reaches the
 * others.
 */
#include "bosses/boss_shellgrub.h"

#include <algorithm>
#include <cmath>

#include "bosses/damge_up_move_under_ground_boss_shellgrub.h"
#include "bosses/gui_map_boss.h"
#include "bosses/limit_down_ground_boss_shellgrub.h"
#include "core/game_contain.h"
#include "core/game_level_manager.h"
#include "core/game_playing.h"
#include "core/layer_manager.h"
#include "heroes/character_collision.h"
#include "platform/anim/animator.h"
#include "platform/core/codec.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/collision_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/sprite_renderer.h"

HT_DEFINE_COMPONENT(BossShellgrub)

void BossShellgrub::Describe(engine::TypeBuilder<BossShellgrub>& t) {
  // Members are registered under string names, separate from their C++ identifiers, so anything
  // that refers to them by name depends on these strings. The probe, body and animator handles are
  // not listed; Awake looks them up.
  t.Field("_hp", &BossShellgrub::_hp)
      .Field("_damageCollision", &BossShellgrub::_damageCollision)
      .Field("_damageAttackRun", &BossShellgrub::_damageAttackRun)
      .Field("_goldReward", &BossShellgrub::_goldReward)
      .Field("_eventAttackRun", &BossShellgrub::_eventAttackRun)
      .Field("_eventTakeDamage", &BossShellgrub::_eventTakeDamage)
      .Field("_eventDie", &BossShellgrub::_eventDie)
      .Field("_guiMapBoss", &BossShellgrub::_guiMapBoss)
      .Field("_speedMove", &BossShellgrub::_speedMove)
      .Field("_speedRunAttack", &BossShellgrub::_speedRunAttack)
      .Field("_rangUpMoveUnderGround", &BossShellgrub::_rangUpMoveUnderGround)
      .Field("_timeWaitStatusIdle", &BossShellgrub::_timeWaitStatusIdle)
      .Field("_timeWaitStatusStunned", &BossShellgrub::_timeWaitStatusStunned)
      .Field("_damageUpMoveGround", &BossShellgrub::_damageUpMoveGround)
      .Field("_limitMoveUnderGround", &BossShellgrub::_limitMoveUnderGround)
      .Field("_spriteRenderer", &BossShellgrub::_spriteRenderer)
      .Field("_enemyStatus", &BossShellgrub::_enemyStatus)
      .Field("_localTarget", &BossShellgrub::_localTarget)
      .Field("_nextMovement", &BossShellgrub::_nextMovement)
      .Field("_hpCurrent", &BossShellgrub::_hpCurrent)
      .Field("_timeWaitNextStatusCurrent", &BossShellgrub::_timeWaitNextStatusCurrent)
      .Field("_timeWaitStatusCurrent", &BossShellgrub::_timeWaitStatusCurrent)
      .Field("_stypeMove", &BossShellgrub::_stypeMove)
      .Field("_isCheckAttackRun", &BossShellgrub::_isCheckAttackRun)
      .Field("_timeWaitAttackRunCurrent", &BossShellgrub::_timeWaitAttackRunCurrent)
      .Field("_stypeMoveUnderGround", &BossShellgrub::_stypeMoveUnderGround)
      .Method("Appear", &BossShellgrub::Appear)
      .Method("Hide", &BossShellgrub::Hide)
      .Method("EndAnimationAppear", &BossShellgrub::EndAnimationAppear)
      .Method("CharacterStartMoveVerticalUnderGround", &BossShellgrub::CharacterStartMoveVerticalUnderGround)
      .Method("CharacterStartMoveUpUnderGround", &BossShellgrub::CharacterStartMoveUpUnderGround)
      .Method("CharacterEndMoveUpUnderGround", &BossShellgrub::CharacterEndMoveUpUnderGround)
      .Method("CharacterDamageAttackRun", &BossShellgrub::CharacterDamageAttackRun)
      .Method("EndAnimationAttack", &BossShellgrub::EndAnimationAttack)
      .Method("EndAnimationDie", &BossShellgrub::EndAnimationDie);
}

void BossShellgrub::Awake() {
  ScriptBossBase::Awake();
  if (auto* c = GetComponent<CharacterCollision>()) _characterCollision = c->handle<CharacterCollision>();
  if (auto* rb = GetComponent<engine::Rigidbody2D>()) _rigidbody = rb->handle<engine::Rigidbody2D>();
  if (auto* a = GetComponent<engine::Animator>()) _animator = a->handle<engine::Animator>();
}

void BossShellgrub::Start() {
  ScriptBossBase::Start();
  Hide();
}

void BossShellgrub::Hide() { BossHide(_guiMapBoss.get(), gameObject()); }

void BossShellgrub::Appear() {
  ScriptBossBase::Appear();
  // Health is 0 until this point, so TakeDamage ignores hits on a boss that has not yet appeared.
  _hpCurrent = _hp;
  _stypeMove = StypeMove::Ground;
  BossAppear(gameObject(), _guiMapBoss.get(), _hp, _rigidbody.get(), _animator.get());
}

void BossShellgrub::EndAnimationAppear() {
  BossSetBool(_animator.get(), kParamAppear, false);
  BossAction();
}

void BossShellgrub::BossAction() {
  BossStartFight(_guiMapBoss.get(), _rigidbody.get());
  // The status begins as Other, so the first call gets past the same-status check and
  // StartStatusIdle runs.
  EnemyChangeStatus(Enum::EnemyStatus::Idle);
  RandomWaitNextStatus(_timeWaitStatusIdle);
}

void BossShellgrub::Update() {
  if (!IsGamePlaying()) return;
  UpdateStatusAction();
  // The charge timer counts only while the charge is not ready. It runs after the status step, so
  // a charge that becomes ready in this frame can be chosen from the next one on.
  if (_isCheckAttackRun) return;
  _timeWaitAttackRunCurrent += world().time().deltaTime;
  if (_timeWaitAttackRunCurrent > kTimeAttackRun) {
    _isCheckAttackRun = true;
    _timeWaitAttackRunCurrent = 0;
  }
}

void BossShellgrub::UpdateStatusAction() {
  switch (_enemyStatus) {
    case Enum::EnemyStatus::Idle:
      StayStatusIdle();
      break;
    case Enum::EnemyStatus::Move:
      StayStatusMove();
      break;
    case Enum::EnemyStatus::Attack:
      StayStatusAttack();
      break;
    // Other has no step, which keeps the boss waiting while its appear clip plays the first time.
    default:
      break;
  }
}

void BossShellgrub::EnemyChangeStatus(Enum::EnemyStatus _statusNext) {
  // Asking for the current status changes nothing and does not restart its timer.
  if (_statusNext == _enemyStatus) return;
  if (_enemyStatus == Enum::EnemyStatus::Move) EndStatusMove();
  if (_enemyStatus == Enum::EnemyStatus::Attack) EndStatusAttack();
  _enemyStatus = _statusNext;
  switch (_enemyStatus) {
    case Enum::EnemyStatus::Idle:
      StartStatusIdle();
      break;
    case Enum::EnemyStatus::Move:
      StartStatusMove();
      break;
    case Enum::EnemyStatus::Attack:
      StartStatusAttack();
      break;
    default:
      break;
  }
}

// The rest's length is drawn by whoever ends the status before: a stunned rest after a charge
// or a burst, the normal one otherwise.
void BossShellgrub::StartStatusIdle() {
  BossSetBool(_animator.get(), kParamMove, false);
  BossSetBool(_animator.get(), kParamAttack, false);
  // The drawn length is left alone here, so callers may draw it before or after the change to
  // idle.
  _timeWaitStatusCurrent = 0;
}

void BossShellgrub::StartStatusMove() {
  const bool underGround = _stypeMove == StypeMove::UnderGround;
  if (underGround) {
    BossSetBool(_animator.get(), kParamMoveGround, true);
    BossSetFloat(_animator.get(), kParamStypeMoveGround, 0);
  } else {
    BossSetBool(_animator.get(), kParamMove, true);
  }
  _timeWaitStatusCurrent = 0;
  const engine::Vec2 self = transform().position();
  if (underGround) {
    // A burrow first sinks to the band's height, moving sideways only if the boss is outside the
    // band: with ends 2 and 8, a boss at 9 heads for 8. The body turns kinematic so that gravity
    // and solid ground do not act on the descent.
    _stypeMoveUnderGround = StypeMoveUnderGround::Down;
    _localTarget = {ClampToBand(self.x), Height()};
    ChangePhysicalGravity(false);
    return;
  }
  engine::Random& random = world().random();
  // A draw of 51 or more walks to where the hero is now, pulled into the band; a lower one picks
  // any point in the band. Without a band that point is the boss's own x, so the walk has already
  // arrived.
  if (random.Range(0, 100) >= 51) {
    const engine::Vec2 hero = BossHeroPosition();
    _localTarget = {ClampToBand(hero.x), hero.y};
    return;
  }
  const float x = _limitMoveUnderGround.get() ? random.Range(LimitLeft(), LimitRight()) : self.x;
  _localTarget = {x, Height()};
}

// The charge heads for the target the last walk or burrow left.
void BossShellgrub::StartStatusAttack() {
  BossSetBool(_animator.get(), kParamAttack, true);
  BossSetFloat(_animator.get(), kParamStypeAttack, 0);
  _timeWaitStatusCurrent = 0;
  // The charge probes for walls and for the hero along the facing, so the side is settled before
  // the first step.
  FaceHero();
}

void BossShellgrub::EndStatusMove() {
  // Lowers the flag that StartStatusMove raised, so _stypeMove must still hold the kind of move
  // being left.
  BossSetBool(_animator.get(), _stypeMove == StypeMove::UnderGround ? kParamMoveGround : kParamMove, false);
}

void BossShellgrub::EndStatusAttack() {
  BossSetBool(_animator.get(), kParamAttack, false);
  // However the charge ended, it must become ready again, and clearing the flag lets Update go on
  // timing.
  _isCheckAttackRun = false;
}

void BossShellgrub::StayStatusIdle() {
  _timeWaitStatusCurrent += world().time().deltaTime;
  if (!(_timeWaitStatusCurrent > _timeWaitNextStatusCurrent)) return;
  _timeWaitStatusCurrent = 0;
  const engine::Vec2 hero = BossHeroPosition();
  const engine::Vec2 self = transform().position();
  CharacterCollision* probes = _characterCollision.get();
  bool seen = false;
  // With equal x there is no side to turn to or probe, so the hero counts as unseen.
  if (hero.x != self.x) {
    const bool right = hero.x > self.x;
    ChangeDirectionMove(right);
    seen = probes && probes->CheckDirectionForward(LayerManager::layerMaskPlayer, kDistanceScan, right);
  }
  // A seen hero 1.5 away across goes straight to the charge check; one 3 away still leaves the
  // choice to the draw.
  if (seen && std::fabs(hero.x - self.x) < kNearCharge) {
    CheckAttackRun();
    return;
  }
  const int r = world().random().Range(0, 100);
  // Both limits are inclusive and apply to the same draw. A 40 walks if the hero is seen, being
  // over 25 but not over 50, and burrows if not, being under 60. A 95 goes to the charge check
  // either way.
  const int burrowUpTo = seen ? 25 : 60;
  const int walkUpTo = seen ? 50 : 90;
  if (r <= burrowUpTo) {
    Burrow();
  } else if (r <= walkUpTo) {
    Walk();
  } else {
    CheckAttackRun();
  }
}

void BossShellgrub::Burrow() {
  // Set before the status change, because StartStatusMove reads it to choose the animation, the
  // target and the body type.
  _stypeMove = StypeMove::UnderGround;
  EnemyChangeStatus(Enum::EnemyStatus::Move);
}

void BossShellgrub::Walk() {
  _stypeMove = StypeMove::Ground;
  EnemyChangeStatus(Enum::EnemyStatus::Move);
}

void BossShellgrub::CheckAttackRun() {
  if (_isCheckAttackRun) {
    EnemyChangeStatus(Enum::EnemyStatus::Attack);
  } else {
    // A charge that is not ready becomes a walk, so the rest still ends.
    Walk();
  }
}

void BossShellgrub::StayStatusMove() {
  if (_stypeMove == StypeMove::UnderGround) {
    StayStatusMoveUnderGround();
  } else {
    StayStatusMoveGround();
  }
}

void BossShellgrub::StayStatusMoveGround() {
  // The step never passes the target. With speed 1 and a fixed step of 0.02, a gap of 0.5 gives
  // 0.02 and a gap of -0.005 gives -0.005. The last step is the remaining distance, which the
  // exact comparison below relies on.
  const float reach = _speedMove * world().time().fixedDeltaTime;
  ChangeNextMovementX(engine::Clamp(_localTarget.x - transform().position().x, -reach, reach));
  // A wall cancels the step, not the walk: the boss stays there until the hero comes close or the
  // time limit runs out.
  if (WallAhead()) SetNextMovementX(0);
  if (transform().position().x == _localTarget.x) {
    EnemyChangeStatus(Enum::EnemyStatus::Idle);
    RandomWaitNextStatus(_timeWaitStatusIdle);
  }
  // A hero that comes close turns the walk into a charge, ready or not.
  if (ScanfPlayerAttackRun()) EnemyChangeStatus(Enum::EnemyStatus::Attack);
  // Entering idle or attack above has zeroed the timer, so this limit does not cut short a status
  // that has just begun.
  _timeWaitStatusCurrent += world().time().deltaTime;
  if (_timeWaitStatusCurrent > kTimeMoveGround) {
    EnemyChangeStatus(Enum::EnemyStatus::Idle);
    RandomWaitNextStatus(_timeWaitStatusIdle);
    _timeWaitStatusCurrent = 0;
  }
  Movement();
}

void BossShellgrub::StayStatusMoveUnderGround() {
  const engine::Vec2 self = transform().position();
  const float reach = _speedMove * world().time().fixedDeltaTime;
  // Each axis is capped separately, so a diagonal step is longer than a straight one: up to 0.02
  // across and 0.02 down together.
  ChangeNextMovementX(engine::Clamp(_localTarget.x - self.x, -reach, reach));
  ChangeNextMovementY(engine::Clamp(_localTarget.y - self.y, -reach, reach));
  // A squared length under 1e-10 means closer than 0.00001. It is measured before this frame's
  // step, so arrival is noticed a frame later.
  const bool arrived = (self - _localTarget).SqrMagnitude() < kArrived;
  switch (_stypeMoveUnderGround) {
    case StypeMoveUnderGround::Down:
      if (arrived) {
        CharacterStartMoveVerticalUnderGround();
        NewTargetUnderGround();
      }
      break;
    case StypeMoveUnderGround::Vertical:
      if (arrived) {
        _stypeMoveUnderGround = StypeMoveUnderGround::Vertical;
        NewTargetUnderGround();
      }
      // The burst aims at the hero's position at this moment and does not follow it afterwards.
      // FaceHero comes first because the burst's damage is started with the current facing.
      if (CheckUpMoveUnderGround()) {
        FaceHero();
        CharacterStartMoveUpUnderGround();
        _timeWaitStatusCurrent = 0;
        _localTarget = BossHeroPosition();
      }
      // Sinking adds nothing to the timer, so the limit covers the travel alone. A burst begun
      // just above has zeroed it.
      _timeWaitStatusCurrent += world().time().deltaTime;
      if (_timeWaitStatusCurrent > kTimeUnderGround) {
        // With no hero met, the boss rises straight up from where it is: from y -1 to y 1.
        _localTarget = {self.x, self.y + kHeightUpAlone};
        CharacterStartMoveUpUnderGround();
        _timeWaitStatusCurrent = 0;
      }
      break;
    case StypeMoveUnderGround::Up: {
      // Out of the ground once nothing is left below.
      CharacterCollision* probes = _characterCollision.get();
      if (probes && !probes->CheckGroundedVertical(false)) {
        CharacterEndMoveUpUnderGround();
        _timeWaitStatusCurrent = 0;
      }
      _timeWaitStatusCurrent += world().time().deltaTime;
      // The limit ends a burst that still finds ground below, and it is the only way out when
      // there is no probe component.
      if (_timeWaitStatusCurrent > kTimeMoveUp) {
        CharacterEndMoveUpUnderGround();
        _timeWaitStatusCurrent = 0;
      }
      break;
    }
  }
  Movement();
}

void BossShellgrub::NewTargetUnderGround() {
  const engine::Vec2 hero = BossHeroPosition();
  const engine::Vec2 self = transform().position();
  // The clamp keeps the travel inside the band when the hero is outside it: with ends 2 and 8, a
  // hero at 11 gives 8.
  float x = ClampToBand(hero.x);
  // With the boss at y -1 the limit is y 1, so a hero at 0.5 is followed and one at 1.5 is not.
  if (hero.y > self.y + kHeightOutOfReach) {
    x = _limitMoveUnderGround.get() ? world().random().Range(LimitLeft(), LimitRight()) : self.x;
  }
  _localTarget = {x, Height()};
}

void BossShellgrub::StayStatusAttack() {
  const float reach = _speedRunAttack * world().time().fixedDeltaTime;
  ChangeNextMovementX(engine::Clamp(_localTarget.x - transform().position().x, -reach, reach));
  if (WallAhead()) SetNextMovementX(0);
  CharacterCollision* probes = _characterCollision.get();
  // CharacterDamageAttackRun reads the probe's hit list, so it has to come right after a probe
  // that found something. The charge ends here even if the helper reports no hit.
  if (probes && probes->CheckDirectionForward(LayerManager::layerMaskPlayer, IsFacingRight())) {
    CharacterDamageAttackRun();
    EnemyChangeStatus(Enum::EnemyStatus::Idle);
    RandomWaitNextStatus(_timeWaitStatusStunned);
  }
  // If the hero is met exactly at the target, both branches run; the second status change does
  // nothing and the rest length is simply drawn again.
  if (transform().position().x == _localTarget.x) {
    EnemyChangeStatus(Enum::EnemyStatus::Idle);
    RandomWaitNextStatus(_timeWaitStatusStunned);
  }
  _timeWaitStatusCurrent += world().time().deltaTime;
  // Ends a charge held up by a wall, which would not reach its target.
  if (_timeWaitStatusCurrent > kTimeAttackRunLimit) {
    _timeWaitStatusCurrent = 0;
    EnemyChangeStatus(Enum::EnemyStatus::Idle);
    RandomWaitNextStatus(_timeWaitStatusStunned);
  }
  Movement();
}

void BossShellgrub::CharacterDamageAttackRun() {
  CharacterCollision* probes = _characterCollision.get();
  if (!probes || probes->listColliderCollision.empty()) return;
  // Only the first collider in the list is tried, and the event is raised only if the helper
  // returns true.
  engine::Collider2D* hit = probes->listColliderCollision.front().get();
  if (!hit) return;
  if (BossHitHeroOnContact(&hit->gameObject(), gameObject(), Enum::SourceDamage::Enemy, kForceCollision,
                           _damageAttackRun)) {
    _eventAttackRun.Invoke();
  }
}

void BossShellgrub::CharacterStartMoveVerticalUnderGround() {
  // This parameter follows the phase: 0 sinking, 1 travelling, 2 bursting.
  BossSetFloat(_animator.get(), kParamStypeMoveGround, 1);
  _stypeMoveUnderGround = StypeMoveUnderGround::Vertical;
}

void BossShellgrub::CharacterStartMoveUpUnderGround() {
  BossSetFloat(_animator.get(), kParamStypeMoveGround, 2);
  _stypeMoveUnderGround = StypeMoveUnderGround::Up;
  // Paired with EndDamage in CharacterEndMoveUpUnderGround; a new way out of the burst must go
  // through that method too.
  if (DamgeUpMoveUnderGroundBossShellgrub* burst = _damageUpMoveGround.get()) burst->StartDamage(IsFacingRight());
}

// Out of the ground: a body again, and a stunned rest.
void BossShellgrub::CharacterEndMoveUpUnderGround() {
  ChangePhysicalGravity(true);
  if (DamgeUpMoveUnderGroundBossShellgrub* burst = _damageUpMoveGround.get()) burst->EndDamage();
  RandomWaitNextStatus(_timeWaitStatusStunned);
  EnemyChangeStatus(Enum::EnemyStatus::Idle);
}

void BossShellgrub::RandomWaitNextStatus(engine::Vec2 _limitTime) {
  // The vector is a range, not a position: x is the lower bound and y the upper, so the default
  // {3, 4} stuns for 3 to 4 seconds.
  _timeWaitNextStatusCurrent = world().random().Range(_limitTime.x, _limitTime.y);
}

void BossShellgrub::ChangePhysicalGravity(bool _isPhysicalGravity) {
  engine::Rigidbody2D* rb = _rigidbody.get();
  if (!rb) return;
  // Cleared on both switches, since a kinematic body would otherwise keep drifting at the speed it
  // had.
  rb->SetVelocity({0, 0});
  rb->SetBodyType(_isPhysicalGravity ? engine::RigidbodyType2D::Dynamic : engine::RigidbodyType2D::Kinematic);
}

bool BossShellgrub::CheckUpMoveUnderGround() const {
  // Squares are compared to avoid a root, and height counts as well: with range 1, a hero 0.8
  // across and 0.8 up gives 1.28 and is out of range.
  return (BossHeroPosition() - transform().position()).SqrMagnitude() <
         _rangUpMoveUnderGround * _rangUpMoveUnderGround;
}

// Walk and burrow share one trigger distance, so changing _rangUpMoveUnderGround alters both.
bool BossShellgrub::ScanfPlayerAttackRun() const { return CheckUpMoveUnderGround(); }

void BossShellgrub::FaceHero() {
  const float hx = BossHeroPosition().x;
  const float x = transform().position().x;
  // At equal x the boss keeps its present facing.
  if (hx > x) {
    ChangeDirectionMove(true);
  } else if (hx < x) {
    ChangeDirectionMove(false);
  }
}

bool BossShellgrub::WallAhead() {
  CharacterCollision* probes = _characterCollision.get();
  // Without probes no wall is reported and the step goes ahead.
  return probes && probes->CheckGroundedHorizontal(IsFacingRight());
}

float BossShellgrub::LimitLeft() const {
  const LimitDownGroundBossShellgrub* band = _limitMoveUnderGround.get();
  return band ? band->GetLimitLeft() : transform().position().x;
}

float BossShellgrub::LimitRight() const {
  const LimitDownGroundBossShellgrub* band = _limitMoveUnderGround.get();
  return band ? band->GetLimitRight() : transform().position().x;
}

float BossShellgrub::Height() const {
  const LimitDownGroundBossShellgrub* band = _limitMoveUnderGround.get();
  return band ? band->GetHeight() : transform().position().y;
}

float BossShellgrub::ClampToBand(float x) const {
  if (!_limitMoveUnderGround.get()) return x;
  return std::min(std::max(x, LimitLeft()), LimitRight());
}

void BossShellgrub::Movement() { BossApplyMovement(transform(), _nextMovement, _spriteRenderer.get()); }

void BossShellgrub::ChangeDirectionMove(bool _isRight) { BossChangeDirection(_spriteRenderer.get(), _isRight); }

bool BossShellgrub::IsFacingRight() const { return BossIsFacingRight(_spriteRenderer.get()); }

// Unlike the other bosses it is hurt whatever the game status, and damage over time raises the
// hit event too; but a dead boss stays dead: no second death, bar change or gold reward.
void BossShellgrub::TakeDamage(Enum::SourceDamage, engine::GameObject*, engine::Vec2, float _damage, bool) {
  if (_damage == 0 || _hpCurrent <= 0) return;
  _hpCurrent -= _damage;
  if (_hpCurrent > 0) {
    _eventTakeDamage.Invoke();
  } else {
    // An overshoot is cut to zero so the bar gets no negative value: 8 health less 10 damage shows
    // 0, not -2.
    _hpCurrent = 0;
    EnemyDie();
  }
  if (GUIMapBoss* gui = _guiMapBoss.get()) gui->ShowGUIHealth(_hpCurrent, _hp);
}

// The collider is left as it is: the walker's body is solid already.
void BossShellgrub::EnemyDie() {
  _eventDie.Invoke();
  if (GameLevelManager* level = GameLevelManager::Instance) level->GameFinish();
  if (GUIMapBoss* gui = _guiMapBoss.get()) gui->HideGUI();
  if (GameContain* wallet = GameContain::Instance) wallet->PlussGold(_goldReward);
  gameObject().SetLayer(LayerManager::layerIgnoreEnemy);
  // A boss killed during a burrow is still kinematic; as a dynamic body it is subject to gravity
  // again.
  if (engine::Rigidbody2D* rb = _rigidbody.get()) rb->SetBodyType(engine::RigidbodyType2D::Dynamic);
  BossSetBool(_animator.get(), kParamDie, true);
}

void BossShellgrub::OnCollisionEnter2D(const engine::Collision2D& collision) {
  // Touching the body counts as Boss damage, while a charge hit is passed on as Enemy damage.
  BossHitHeroOnContact(collision.gameObject, gameObject(), Enum::SourceDamage::Boss, kForceCollision,
                       _damageCollision);
}

void BossShellgrub::EndAnimationAttack() {
  BossSetBool(_animator.get(), kParamAttack, false);
  EnemyChangeStatus(Enum::EnemyStatus::Idle);
  // A charge ended by its clip draws the normal rest, not the stunned one.
  RandomWaitNextStatus(_timeWaitStatusIdle);
}

void BossShellgrub::EndAnimationDie() { BossSetBool(_animator.get(), kParamDie, false); }
