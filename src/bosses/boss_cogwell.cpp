/*
 * Runs the boss's fight as a state machine over Idle, Move and Attack. Appear fills its health,
 * EndAnimationAppear starts the fight in Idle, and from then on Update runs the current state's
 * step while the game is playing. Idle and Move choose what comes next from timers, chance and the
 * hero's place; status changes go through EnemyChangeStatus, which runs the end and start hooks.
 * The shots, the hand's damage and the return to Idle are separate methods, registered by name in
 * Describe. Much of the work is handed to shared Boss helper functions.
 */
#include "bosses/boss_cogwell.h"

#include <cmath>

#include "bosses/bullet_boss_cogwell.h"
#include "bosses/damage_hand_boss_cogwell.h"
#include "bosses/gui_map_boss.h"
#include "bosses/rocket_boss_cogwell.h"
#include "core/game_playing.h"
#include "heroes/character_collision.h"
#include "platform/anim/animator.h"
#include "platform/core/codec.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/physics/collision_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/sprite_renderer.h"

HT_DEFINE_COMPONENT(BossCogwell)

void BossCogwell::Describe(engine::TypeBuilder<BossCogwell>& t) {
  // The strings are the names these members are registered under, odd spellings such as
  // CharacterEndAniamtionAttack included, so renaming a member in C++ does not call for changing
  // its string.
  t.Field("_guiMapBoss", &BossCogwell::_guiMapBoss)
      .Field("_hp", &BossCogwell::_hp)
      .Field("_damageCollision", &BossCogwell::_damageCollision)
      .Field("_damageAttackRun", &BossCogwell::_damageAttackRun)
      .Field("_goldReward", &BossCogwell::_goldReward)
      .Field("_eventTakeDamage", &BossCogwell::_eventTakeDamage)
      .Field("_eventDie", &BossCogwell::_eventDie)
      .Field("_speedMove", &BossCogwell::_speedMove)
      .Field("_meleeRange", &BossCogwell::_meleeRange)
      .Field("_viewDistance", &BossCogwell::_viewDistance)
      .Field("_viewDirection", &BossCogwell::_viewDirection)
      .Field("_viewFov", &BossCogwell::_viewFov)
      .Field("_timeWaitNextStatus", &BossCogwell::_timeWaitNextStatus)
      .Field("_timeWaitNextStatusMove", &BossCogwell::_timeWaitNextStatusMove)
      .Field("_spriteRenderer", &BossCogwell::_spriteRenderer)
      .Field("_speedBullet", &BossCogwell::_speedBullet)
      .Field("_objBullet", &BossCogwell::_objBullet)
      .Field("_pointAttackBullet", &BossCogwell::_pointAttackBullet)
      .Field("_eventAttackBullet", &BossCogwell::_eventAttackBullet)
      .Field("_speedRocket", &BossCogwell::_speedRocket)
      .Field("_objRocket", &BossCogwell::_objRocket)
      .Field("_pointAttackRocket", &BossCogwell::_pointAttackRocket)
      .Field("_eventAttackRocket", &BossCogwell::_eventAttackRocket)
      .Field("_damageHandBossCogwell", &BossCogwell::_damageHandBossCogwell)
      .Field("_eventAttackHandBossCogwell", &BossCogwell::_eventAttackHandBossCogwell)
      .Field("_enemyStatus", &BossCogwell::_enemyStatus)
      .Field("_stypeAttack", &BossCogwell::_stypeAttack)
      .Field("_localPointBulletEntry", &BossCogwell::_localPointBulletEntry)
      .Field("_localPointRocketEntry", &BossCogwell::_localPointRocketEntry)
      .Field("_nextMovement", &BossCogwell::_nextMovement)
      .Field("_hpCurrent", &BossCogwell::_hpCurrent)
      .Field("_timeWaitNextStatusCurrent", &BossCogwell::_timeWaitNextStatusCurrent)
      .Field("_timeWaitStatusCurrent", &BossCogwell::_timeWaitStatusCurrent)
      .Field("_timeUpdateLocalPlayerCurrent", &BossCogwell::_timeUpdateLocalPlayerCurrent)
      .Field("_localTargetMove", &BossCogwell::_localTargetMove)
      .Method("Appear", &BossCogwell::Appear)
      .Method("Hide", &BossCogwell::Hide)
      .Method("EndAnimationAppear", &BossCogwell::EndAnimationAppear)
      .Method("CharacterInsBullet", &BossCogwell::CharacterInsBullet)
      .Method("CharacterInsRocket", &BossCogwell::CharacterInsRocket)
      .Method("CharacterStartEffectDamageHand", &BossCogwell::CharacterStartEffectDamageHand)
      .Method("CharacterEndEffectDamageHand", &BossCogwell::CharacterEndEffectDamageHand)
      .Method("CharacterEndAniamtionAttack", &BossCogwell::CharacterEndAniamtionAttack)
      .Method("EndAnimationDie", &BossCogwell::EndAnimationDie);
}

// Maps an attack to the number the animator is given: Bullet 0, Rocket 1, Hand 2. A value outside
// the enum falls through to 0, the same as Bullet.
float BossCogwell::AnimationAttack(StypeAttack _stype) {
  switch (_stype) {
    case StypeAttack::Rocket:
      return 1;
    case StypeAttack::Bullet:
      return 0;
    case StypeAttack::Hand:
      return 2;
  }
  return 0;
}

// Sets the status to Other whatever value the registered field was loaded with. UpdateStatusAction
// has no step for Other, so the boss stays passive until BossAction moves it to Idle.
void BossCogwell::Awake() {
  ScriptBossBase::Awake();
  if (auto* c = GetComponent<CharacterCollision>()) _characterCollision = c->handle<CharacterCollision>();
  if (auto* a = GetComponent<engine::Animator>()) _animator = a->handle<engine::Animator>();
  if (auto* rb = GetComponent<engine::Rigidbody2D>()) _rigidbody = rb->handle<engine::Rigidbody2D>();
  _enemyStatus = Enum::EnemyStatus::Other;
}

// Records where the two firing points sit locally before any attack moves them. PlacePoint works
// from these entries each time, not from the point's current place, so repeated turns do not add
// up.
void BossCogwell::Start() {
  ScriptBossBase::Start();
  if (const engine::GameObject* point = _pointAttackBullet.get()) {
    _localPointBulletEntry = point->transform().localPosition();
  }
  if (const engine::GameObject* point = _pointAttackRocket.get()) {
    _localPointRocketEntry = point->transform().localPosition();
  }
  Hide();
}

void BossCogwell::Hide() { BossHide(_guiMapBoss.get(), gameObject()); }

// Refills health but leaves the status alone; the fight begins later, when EndAnimationAppear is
// called.
void BossCogwell::Appear() {
  ScriptBossBase::Appear();
  _hpCurrent = _hp;
  BossAppear(gameObject(), _guiMapBoss.get(), _hp, _rigidbody.get(), _animator.get());
}

void BossCogwell::EndAnimationAppear() {
  SetBool(kParamAppear, false);
  BossAction();
}

void BossCogwell::BossAction() {
  BossStartFight(_guiMapBoss.get(), _rigidbody.get());
  EnemyChangeStatus(Enum::EnemyStatus::Idle);
}

// The state timers advance only inside the steps called from here, so a pause freezes them too.
void BossCogwell::Update() {
  if (IsGamePlaying()) UpdateStatusAction();
}

void BossCogwell::UpdateStatusAction() {
  switch (_enemyStatus) {
    case Enum::EnemyStatus::Idle:
      CharacterStayIdle();
      break;
    case Enum::EnemyStatus::Move:
      CharacterStayMove();
      break;
    case Enum::EnemyStatus::Attack:
      CharacterStayAttack();
      break;
    default:
      break;
  }
}

void BossCogwell::EnemyChangeStatus(Enum::EnemyStatus _statusNext) {
  // Asking for the current status does nothing: no hook runs, and the wait already under way is
  // neither reset nor drawn again.
  if (_statusNext == _enemyStatus) return;
  switch (_enemyStatus) {
    case Enum::EnemyStatus::Idle:
      CharacterEndIdle();
      break;
    case Enum::EnemyStatus::Move:
      CharacterEndMove();
      break;
    case Enum::EnemyStatus::Attack:
      CharacterEndAttack();
      break;
    default:
      break;
  }
  // Switched between the two hooks, so an end hook still sees the old status and a start hook the
  // new one.
  _enemyStatus = _statusNext;
  switch (_enemyStatus) {
    case Enum::EnemyStatus::Idle:
      CharacterStartIdle();
      break;
    case Enum::EnemyStatus::Move:
      CharacterStartMove();
      break;
    case Enum::EnemyStatus::Attack:
      CharacterStartAttack();
      break;
    default:
      break;
  }
}

// Clears both animator flags, since Idle can follow either Move or Attack, and draws a fresh
// random wait between the x and y of _timeWaitNextStatus.
void BossCogwell::CharacterStartIdle() {
  SetBool(kParamMove, false);
  SetBool(kParamAttack, false);
  _timeWaitNextStatusCurrent = world().random().Range(_timeWaitNextStatus.x, _timeWaitNextStatus.y);
  _timeWaitStatusCurrent = 0;
}

// Uses its own wait range and picks a target at once, so the first step has somewhere to go. The
// re-aiming timer is not reset here, so the first new target may come sooner than a full
// kTimeUpdateLocalPlayer.
void BossCogwell::CharacterStartMove() {
  SetBool(kParamMove, true);
  _timeWaitNextStatusCurrent = world().random().Range(_timeWaitNextStatusMove.x, _timeWaitNextStatusMove.y);
  _timeWaitStatusCurrent = 0;
  UpdateNewLocaltionMove();
}

void BossCogwell::CharacterEndMove() { SetBool(kParamMove, false); }

void BossCogwell::CharacterStartAttack() {
  SetBool(kParamAttack, true);
  SetFloat(kParamStypeAttack, AnimationAttack(_stypeAttack));
  _timeWaitStatusCurrent = 0;
  // Must come before the firing point is placed, because PlacePoint puts it on the side the boss
  // faces. Hand has no point to place; it takes the facing when its damage starts.
  FaceHero();
  if (_stypeAttack == StypeAttack::Rocket) {
    CharacterStartAttackRocket();
  } else if (_stypeAttack == StypeAttack::Bullet) {
    CharacterStartAttackBullet();
  }
}

void BossCogwell::CharacterEndAttack() { SetBool(kParamAttack, false); }

void BossCogwell::CharacterStartAttackBullet() { PlacePoint(_pointAttackBullet.get(), _localPointBulletEntry); }

void BossCogwell::CharacterStartAttackRocket() { PlacePoint(_pointAttackRocket.get(), _localPointRocketEntry); }

void BossCogwell::PlacePoint(engine::GameObject* point, engine::Vec2 entry) {
  if (point) BossPlaceHitBox(point->transform(), entry, IsFacingRight());
}

void BossCogwell::ChooseAttack(StypeAttack _stype) {
  // Stored first, because the status change calls CharacterStartAttack straight away, and that
  // reads it.
  _stypeAttack = _stype;
  EnemyChangeStatus(Enum::EnemyStatus::Attack);
}

void BossCogwell::ChooseAttackInSight() {
  // The integer Range leaves out its upper end, so the draw is 0 to 99 and 51 of the 100 values
  // give Hand, 49 Bullet.
  ChooseAttack(world().random().Range(0, 100) <= 50 ? StypeAttack::Hand : StypeAttack::Bullet);
}

// With the hero at exactly the same x, the boss keeps its present facing.
void BossCogwell::FaceHero() {
  const float hx = HeroPosition().x;
  const float x = transform().position().x;
  if (hx > x) {
    ChangeDirectionMove(true);
  } else if (hx < x) {
    ChangeDirectionMove(false);
  }
}

void BossCogwell::CharacterStayIdle() {
  _timeWaitStatusCurrent += world().time().deltaTime;
  if (!(_timeWaitStatusCurrent > _timeWaitNextStatusCurrent)) return;
  _timeWaitStatusCurrent = 0;
  // Turns before scanning, because the scan is given the sprite whose facing this sets.
  FaceHero();
  if (ScanForPlayerCurrent()) {
    ChooseAttackInSight();
    return;
  }
  // A hero more than kHeightRocket above the boss makes rockets likelier. The draw is 0 to 99 and
  // the limit counts as inside: 30 gives 31 chances in 100 to move and 69 to fire, 80 gives 81 and
  // 19.
  const int limit = HeroPosition().y > transform().position().y + kHeightRocket ? 30 : 80;
  if (world().random().Range(0, 100) <= limit) {
    EnemyChangeStatus(Enum::EnemyStatus::Move);
  } else {
    ChooseAttack(StypeAttack::Rocket);
  }
}

// Each step runs in turn whatever an earlier one chose: a wall's Idle may still be followed by
// an attack in the same frame, and the gathered step is applied last.
void BossCogwell::CharacterStayMove() {
  const float dt = world().time().deltaTime;
  _timeUpdateLocalPlayerCurrent += dt;
  // The target is refreshed at intervals, not every frame, so the boss walks towards where the
  // hero was at the last refresh.
  if (_timeUpdateLocalPlayerCurrent > kTimeUpdateLocalPlayer) {
    _timeUpdateLocalPlayerCurrent = 0;
    UpdateNewLocaltionMove();
  }
  const float reach = _speedMove * world().time().fixedDeltaTime;
  // The clamp caps the step and also stops it from overshooting: at speed 2 and a fixed step of
  // 0.02 the reach is 0.04, so a target 3 away moves the boss 0.04 and one 0.01 away moves it
  // 0.01.
  ChangeNextMovementX(engine::Clamp(_localTargetMove.x - transform().position().x, -reach, reach));
  CharacterCollision* probes = _characterCollision.get();
  if (probes && probes->CheckGroundedHorizontal(IsFacingRight())) {
    // Drops the horizontal step just gathered, which Movement would otherwise still apply at the
    // end of this call.
    SetNextMovementX(0);
    EnemyChangeStatus(Enum::EnemyStatus::Idle);
  }
  // If the wall check has just switched to Idle, CharacterStartIdle has zeroed this timer and
  // drawn a new limit, so this frame's time counts towards the Idle wait.
  _timeWaitStatusCurrent += dt;
  if (_timeWaitStatusCurrent > _timeWaitNextStatusCurrent) {
    _timeWaitStatusCurrent = 0;
    EnemyChangeStatus(Enum::EnemyStatus::Idle);
  }
  if (ScanForPlayerCurrent()) ChooseAttackInSight();
  // Closeness alone is enough here, whatever the scan says. Squares are compared to save a root:
  // with a range of 2, a hero 1.5 across and 1 up gives 3.25, under 4, and counts as near.
  if ((HeroPosition() - transform().position()).SqrMagnitude() < _meleeRange * _meleeRange) {
    ChooseAttack(StypeAttack::Hand);
  }
  Movement();
}

// Picks a random x between kStepMoveMin away and the hero, or the hero's own x when he is nearer
// than that. If the minimum were 3, a hero 10 to the right would give a target 3 to 10 to the
// right. The boss turns towards the hero as well, and keeps its facing when both share the same x.
// The y is copied, but CharacterStayMove steers by x alone.
void BossCogwell::UpdateNewLocaltionMove() {
  const engine::Vec2 hero = HeroPosition();
  const float x = transform().position().x;
  _localTargetMove = hero;
  if (hero.x > x) {
    if (hero.x - x > kStepMoveMin) _localTargetMove.x = world().random().Range(x + kStepMoveMin, hero.x);
    ChangeDirectionMove(true);
  } else if (hero.x < x) {
    // The nearer end is again passed first, which on this side makes it the larger of the two
    // bounds.
    if (hero.x - x < -kStepMoveMin) _localTargetMove.x = world().random().Range(x - kStepMoveMin, hero.x);
    ChangeDirectionMove(false);
  }
}

void BossCogwell::Movement() {
  transform().SetPosition(transform().position() + _nextMovement);
  // Emptied after use, so one frame's step is not carried into the next.
  _nextMovement = {0, 0};
}

void BossCogwell::ChangeDirectionMove(bool _isRight) { BossChangeDirection(_spriteRenderer.get(), _isRight); }

bool BossCogwell::IsFacingRight() const { return BossIsFacingRight(_spriteRenderer.get()); }

float BossCogwell::GetViewDirectionCurrent() const { return BossViewDirection(_spriteRenderer.get(), _viewDirection); }

bool BossCogwell::ScanForPlayerCurrent() const {
  return BossSeesHero(transform().position(), _spriteRenderer.get(), _viewDistance, _viewDirection, _viewFov);
}

engine::Vec2 BossCogwell::HeroPosition() const { return BossHeroPosition(); }

// The source, the object and the direction are left unnamed, so they play no part in the damage.
// Death is handed over as a callback that runs EnemyDie.
void BossCogwell::TakeDamage(Enum::SourceDamage, engine::GameObject*, engine::Vec2, float _damage, bool _isTimer) {
  BossTakeDamage(_hpCurrent, _hp, _damage, _isTimer, _eventTakeDamage, _guiMapBoss.get(), [this] { EnemyDie(); });
}

void BossCogwell::EnemyDie() {
  BossDie(_eventDie, _guiMapBoss.get(), _goldReward, gameObject(), _rigidbody.get(), _animator.get());
}

void BossCogwell::OnCollisionEnter2D(const engine::Collision2D& collision) {
  BossHitHeroOnContact(collision.gameObject, gameObject(), Enum::SourceDamage::Boss, kForceCollision, _damageCollision);
}

void BossCogwell::CharacterInsBullet() {
  if (!_objBullet.empty()) {
    const engine::GameObject* point = _pointAttackBullet.get();
    // Without a firing point the shot starts from the boss's own position.
    const engine::Vec2 at = point ? point->transform().position() : transform().position();
    if (engine::GameObject* copy = world().Instantiate(_objBullet, at, 0)) {
      // Forward and down, 0 to 59 degrees below the horizontal on the facing side.
      engine::Random& random = world().random();
      // Drawing 30 while facing right gives -30 degrees, a direction of about (0.87, -0.5);
      // drawing 210 while facing left gives about (-0.87, -0.5), its mirror image. The direction
      // has length 1, so it does not alter the speed passed beside it.
      const int a = IsFacingRight() ? -random.Range(0, 60) : random.Range(180, 240);
      const float rad = static_cast<float>(a) * engine::kDegToRad;
      if (auto* bullet = copy->GetComponent<BulletBossCogwell>()) {
        bullet->AddPropertyBullet(_speedBullet, {std::cos(rad), std::sin(rad)});
      }
    }
  }
  // Fires even when no bullet was made, so listeners learn of the attack and not of a successful
  // copy.
  _eventAttackBullet.Invoke();
}

void BossCogwell::CharacterInsRocket() {
  if (!_objRocket.empty()) {
    const engine::GameObject* point = _pointAttackRocket.get();
    const engine::Vec2 at = point ? point->transform().position() : transform().position();
    // Facing left is done by turning the copy 180 degrees. The rocket is given the hero's position
    // as of this call, and the event below fires with or without a copy.
    if (engine::GameObject* copy = world().Instantiate(_objRocket, at, IsFacingRight() ? 0.0f : 180.0f)) {
      if (auto* rocket = copy->GetComponent<RocketBossCogwell>())
        rocket->AddPropertyRocket(_speedRocket, HeroPosition());
    }
  }
  _eventAttackRocket.Invoke();
}

void BossCogwell::CharacterStartEffectDamageHand() {
  // The facing is read when the effect starts, not when the attack was chosen. A missing hand
  // skips the damage but not the event.
  if (DamageHandBossCogwell* hand = _damageHandBossCogwell.get()) hand->StartDamageHand(IsFacingRight());
  _eventAttackHandBossCogwell.Invoke();
}

// Leaving the Attack status does not call this: CharacterEndAttack just clears the animator flag,
// so the end of the hand's damage has to be signalled separately.
void BossCogwell::CharacterEndEffectDamageHand() {
  if (DamageHandBossCogwell* hand = _damageHandBossCogwell.get()) hand->EndDamageHand();
}

// Going through EnemyChangeStatus clears the attack flag and draws a new Idle wait; a call that
// arrives when the boss is already Idle changes nothing.
void BossCogwell::CharacterEndAniamtionAttack() { EnemyChangeStatus(Enum::EnemyStatus::Idle); }

void BossCogwell::EndAnimationDie() { SetBool(kParamDie, false); }

void BossCogwell::SetBool(const char* name, bool value) { BossSetBool(_animator.get(), name, value); }

void BossCogwell::SetFloat(const char* name, float value) { BossSetFloat(_animator.get(), name, value); }
