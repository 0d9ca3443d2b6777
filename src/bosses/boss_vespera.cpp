/*
 * Runs a boss fight as a small state machine whose steps are split between Update and animation
 * events. Appear turns the hidden boss on, and the end of its entrance clip moves it to Idle. From
 * there Update lets the current status decide: Idle waits and then picks a flight or an attack,
 * Fly moves and may break off into either, and Attack waits for its clip. The clip's events create
 * the bullet, beams or hazard, and its end event returns to Idle. Idle and Fly share one status
 * timer, so where it is reset shapes the pace of the fight.
 */
#include "bosses/boss_vespera.h"

#include <algorithm>
#include <cmath>

#include "bosses/bullet_boss_vespera.h"
#include "bosses/gui_map_boss.h"
#include "bosses/limit_fly_boss_vespera.h"
#include "bosses/robot_boss_vespera.h"
#include "core/game_contain.h"
#include "core/game_level_manager.h"
#include "core/game_playing.h"
#include "core/layer_manager.h"
#include "core/math_game.h"
#include "heroes/character_collision.h"
#include "heroes/player_manager.h"
#include "platform/anim/animator.h"
#include "platform/core/codec.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/sprite_renderer.h"

HT_DEFINE_COMPONENT(BossVespera)

void BossVespera::Describe(engine::TypeBuilder<BossVespera>& t) {
  // Each string is the name under which a member is registered, so renaming a member here must
  // keep its string in step with whatever data or clip uses it. The collision, rigidbody and
  // animator handles are left out because Awake looks them up on the object itself.
  t.Field("_hp", &BossVespera::_hp)
      .Field("_damageCollision", &BossVespera::_damageCollision)
      .Field("_damageAttackRun", &BossVespera::_damageAttackRun)
      .Field("_goldReward", &BossVespera::_goldReward)
      .Field("_eventTakeDamage", &BossVespera::_eventTakeDamage)
      .Field("_eventDie", &BossVespera::_eventDie)
      .Field("_guiMapBoss", &BossVespera::_guiMapBoss)
      .Field("_speedFly", &BossVespera::_speedFly)
      .Field("_rangeLaze", &BossVespera::_rangeLaze)
      .Field("_viewDistance", &BossVespera::_viewDistance)
      .Field("_viewDirection", &BossVespera::_viewDirection)
      .Field("_viewFov", &BossVespera::_viewFov)
      .Field("_timeWaitNextStatus", &BossVespera::_timeWaitNextStatus)
      .Field("_timeBeforeTargetLost", &BossVespera::_timeBeforeTargetLost)
      .Field("_limitFlyBoss", &BossVespera::_limitFlyBoss)
      .Field("_speedMoveBullet", &BossVespera::_speedMoveBullet)
      .Field("_objBullet", &BossVespera::_objBullet)
      .Field("_pointAttackBulleRight", &BossVespera::_pointAttackBulleRight)
      .Field("_pointAttackBulleLeft", &BossVespera::_pointAttackBulleLeft)
      .Field("_eventAttackBullet", &BossVespera::_eventAttackBullet)
      .Field("_objEnemy", &BossVespera::_objEnemy)
      .Field("_eventInsEnemy", &BossVespera::_eventInsEnemy)
      .Field("_robotRight", &BossVespera::_robotRight)
      .Field("_robotLeft", &BossVespera::_robotLeft)
      .Field("_spriteRenderer", &BossVespera::_spriteRenderer)
      .Field("_enemyStatus", &BossVespera::_enemyStatus)
      .Field("_stypeAttack", &BossVespera::_stypeAttack)
      .Field("_localTarget", &BossVespera::_localTarget)
      .Field("_nextMovement", &BossVespera::_nextMovement)
      .Field("_hpCurrent", &BossVespera::_hpCurrent)
      .Field("_timeWaitNextStatusCurrent", &BossVespera::_timeWaitNextStatusCurrent)
      .Field("_timeWaitStatusCurrent", &BossVespera::_timeWaitStatusCurrent)
      .Field("_timeBeforeTargetLostCurrent", &BossVespera::_timeBeforeTargetLostCurrent)
      .Field("_isWaitAttackRobot", &BossVespera::_isWaitAttackRobot)
      .Field("_timeWaitAttackRobotCurrent", &BossVespera::_timeWaitAttackRobotCurrent)
      .Field("_isTargetPlayer", &BossVespera::_isTargetPlayer)
      .Method("Appear", &BossVespera::Appear)
      .Method("Hide", &BossVespera::Hide)
      .Method("EndAnimationAppear", &BossVespera::EndAnimationAppear)
      .Method("CharacterInsBullet", &BossVespera::CharacterInsBullet)
      .Method("CharacterStartAttackRobot", &BossVespera::CharacterStartAttackRobot)
      .Method("CharacterEndAttackRobot", &BossVespera::CharacterEndAttackRobot)
      .Method("CharacterInsEnemy", &BossVespera::CharacterInsEnemy)
      .Method("EndAnimationAttack", &BossVespera::EndAnimationAttack)
      .Method("EndAnimationDie", &BossVespera::EndAnimationDie);
}

void BossVespera::Awake() {
  ScriptBossBase::Awake();
  // A component that is absent leaves its handle empty, which is why later uses test get() first.
  if (auto* c = GetComponent<CharacterCollision>()) _characterCollision = c->handle<CharacterCollision>();
  if (auto* rb = GetComponent<engine::Rigidbody2D>()) _rigidbody = rb->handle<engine::Rigidbody2D>();
  if (auto* a = GetComponent<engine::Animator>()) _animator = a->handle<engine::Animator>();
}

void BossVespera::Start() {
  ScriptBossBase::Start();
  // The boss starts out of play and waits for Appear to switch it on.
  Hide();
}

void BossVespera::Hide() {
  if (GUIMapBoss* gui = _guiMapBoss.get()) gui->HideGUI();
  gameObject().SetActive(false);
}

// Refills health and starts the entrance clip but leaves the status alone; the fight proper begins
// when that clip calls EndAnimationAppear. Until health is filled here, TakeDamage ignores hits,
// because _hpCurrent starts at 0.
void BossVespera::Appear() {
  ScriptBossBase::Appear();
  gameObject().SetActive(true);
  _hpCurrent = _hp;
  if (GUIMapBoss* gui = _guiMapBoss.get()) gui->ShowGUIHealth(_hp, _hp);
  // EnemyDie leaves the body Dynamic, so an earlier death must be undone before the boss can hover
  // again.
  if (engine::Rigidbody2D* rb = _rigidbody.get()) rb->SetBodyType(engine::RigidbodyType2D::Kinematic);
  SetBool(kParamAppear, true);
}

void BossVespera::EndAnimationAppear() {
  SetBool(kParamAppear, false);
  BossAction();
}

// A flyer: the body stays kinematic for the whole fight.
void BossVespera::BossAction() {
  if (GUIMapBoss* gui = _guiMapBoss.get()) gui->ShowGUI();
  if (GameLevelManager* level = GameLevelManager::Instance) level->PlayingMapBoss();
  // On the first entrance the status is still Other, so this is a real change and StartStatusIdle
  // draws the first waiting time.
  EnemyChangeStatus(Enum::EnemyStatus::Idle);
}

void BossVespera::Update() {
  if (!IsGamePlaying()) return;
  UpdateStatusAction();
  // The rest counts only while the game is playing. As the status runs first, a robot attack
  // chosen in this frame already has this frame's time counted towards its rest.
  if (_isWaitAttackRobot) {
    _timeWaitAttackRobotCurrent += world().time().deltaTime;
    if (_timeWaitAttackRobotCurrent > kTimeWaitAttackRobot) {
      _timeWaitAttackRobotCurrent = 0;
      _isWaitAttackRobot = false;
    }
  }
}

void BossVespera::UpdateStatusAction() {
  BossOnStatus(_enemyStatus, Enum::EnemyStatus::Fly, [this] { StayStatusIdle(); },
               [this] { StayStatusFly(); }, [this] { StayStatusAttack(); });
}

// Leaves the old status before entering the new one: the End handler runs while _enemyStatus still
// holds the old value, the Start handler after it holds the new one. Asking for the current status
// does nothing, so its timers and animator flags are not restarted.
void BossVespera::EnemyChangeStatus(Enum::EnemyStatus _statusNext) {
  if (_statusNext == _enemyStatus) return;
  BossOnStatus(_enemyStatus, Enum::EnemyStatus::Fly, [this] { EndStatusIdle(); },
               [this] { EndStatusFly(); }, [this] { EndStatusAttack(); });
  _enemyStatus = _statusNext;
  BossOnStatus(_enemyStatus, Enum::EnemyStatus::Fly, [this] { StartStatusIdle(); },
               [this] { StartStatusFly(); }, [this] { StartStatusAttack(); });
}

// The status timer runs on into Idle: after a long flight the next decision comes at once.
void BossVespera::StartStatusIdle() {
  // With the default range of 2 to 3, Idle decides after a wait somewhere between two and three
  // seconds, measured on the shared status timer.
  _timeWaitNextStatusCurrent = world().random().Range(_timeWaitNextStatus.x, _timeWaitNextStatus.y);
  SetBool(kParamFly, false);
  SetBool(kParamAttack, false);
}

void BossVespera::StartStatusFly() {
  SetBool(kParamFly, true);
  // A free flight is timed from here, so it gets its full kTimeFlyFree even if Idle left time on
  // the clock.
  _timeWaitStatusCurrent = 0;
  engine::Random& random = world().random();
  if (random.Range(0, 100) >= 51) {
    RandomNewLocalTarget();
    return;
  }
  // Beside the hero on the boss's side, at about its height. A hero straight above or below
  // counts as on the right.
  const float dy = random.Range(-1.0f, 1.0f);
  // The goal is fixed once, at take-off, and does not follow the hero; it steers the flight only
  // while _isTargetPlayer is false. For example, with the boss at x = 5 and the hero at x = 3, the
  // goal lies between x = 4 and x = 5.
  const engine::Vec2 hero = HeroPosition();
  const float x = hero.x < transform().position().x ? hero.x + random.Range(1.0f, 2.0f)
                                                    : hero.x - random.Range(1.0f, 2.0f);
  _localTarget = {x, hero.y + dy};
}

void BossVespera::StartStatusAttack() {
  SetBool(kParamAttack, true);
  // The animator receives the attack as a float: 0 for Bullet, 1 for Robot, 2 for Enemy. The
  // events of the attack clip then do the actual work.
  SetFloat(kParamStypeAttack, static_cast<float>(_stypeAttack));
}

void BossVespera::EndStatusFly() { SetBool(kParamFly, false); }

void BossVespera::EndStatusAttack() {
  SetBool(kParamAttack, false);
  SetFloat(kParamStypeAttack, static_cast<float>(_stypeAttack));
}

void BossVespera::RandomNewLocalTarget() {
  const LimitFlyBossVespera* box = _limitFlyBoss.get();
  if (!box) {
    // Without a box the goal is the boss's own position, so a free flight counts as arrived at
    // once.
    _localTarget = transform().position();
    return;
  }
  engine::Random& random = world().random();
  const float x = random.Range(box->LocaltionLimitLeft(), box->LocaltionLimitRight());
  const float y = random.Range(box->LocaltionLimitUp(), box->LocaltionLimitDown());
  _localTarget = {x, y};
}

void BossVespera::ChooseAttack(StypeAttack _stype) {
  // The kind is stored before the status changes because StartStatusAttack reads it to set the
  // animator.
  _stypeAttack = _stype;
  EnemyChangeStatus(Enum::EnemyStatus::Attack);
}

void BossVespera::ChooseRobotOr(StypeAttack instead) {
  if (_isWaitAttackRobot) {
    ChooseAttack(instead);
    return;
  }
  ChooseAttack(StypeAttack::Robot);
  // The rest starts when the attack is chosen, not when the beams end. Update clears the flag once
  // the rest is over.
  _isWaitAttackRobot = true;
}

void BossVespera::StayStatusIdle() {
  _timeWaitStatusCurrent += world().time().deltaTime;
  // The timer may already be past the limit on entry. A free flight that ran 4.1 s and then turned
  // to Idle exceeds a drawn wait of 2.5 s at the first check.
  if (!(_timeWaitStatusCurrent > _timeWaitNextStatusCurrent)) return;
  _timeWaitStatusCurrent = 0;
  const float hx = HeroPosition().x;
  const float x = transform().position().x;
  // Turn before looking, since the view direction used by ScanForPlayerCurrent follows the
  // sprite's facing. A hero at exactly the same x leaves the facing as it is.
  if (hx > x) {
    ChangeDirectionMove(true);
  } else if (hx < x) {
    ChangeDirectionMove(false);
  }
  engine::Random& random = world().random();
  if (ScanForPlayerCurrent()) {
    if (random.Range(0, 100) >= 41) {
      ChooseAttack(StypeAttack::Bullet);
    } else {
      EnemyChangeStatus(Enum::EnemyStatus::Fly);
    }
  }
  // This decision comes last and wins: a shot chosen above may still turn into a flight.
  if (!CheckAttackLaze() || random.Range(0, 100) >= 61) {
    EnemyChangeStatus(Enum::EnemyStatus::Fly);
    return;
  }
  ChooseRobotOr(StypeAttack::Enemy);
}

void BossVespera::StayStatusFly() {
  // Refreshes _isTargetPlayer first, because GetLocalTarget and the branch below both depend on
  // it.
  ScanForPlayer();
  const bool targeting = _isTargetPlayer;
  const engine::Vec2 target = GetLocalTarget();
  const engine::Vec2 self = transform().position();
  const float reach = _speedFly * world().time().fixedDeltaTime;
  // Each axis moves at most reach and never past the goal, which lets a flight settle on its
  // target exactly. With reach 0.02 and a goal 0.5 to the right and 0.01 up, the step added is
  // (0.02, 0.01).
  ChangeNextMovementX(engine::Clamp(target.x - self.x, -reach, reach));
  ChangeNextMovementY(engine::Clamp(target.y - self.y, -reach, reach));
  if (CharacterCollision* probes = _characterCollision.get()) {
    // Only the side the boss is moving towards is probed, so it can still pull away from ground it
    // touches. The axes are stopped separately, so it can slide along a wall or ceiling.
    if ((_nextMovement.x > 0 && probes->CheckGroundedHorizontal(true)) ||
        (_nextMovement.x < 0 && probes->CheckGroundedHorizontal(false))) {
      SetNextMovementX(0);
    }
    if ((_nextMovement.y > 0 && probes->CheckGroundedVertical(true)) ||
        (_nextMovement.y < 0 && probes->CheckGroundedVertical(false))) {
      SetNextMovementY(0);
    }
  }
  if (targeting) {
    // Targeting and sight are separate: the boss can still be chasing in a frame when the hero is
    // out of view, and StayFlyTarget treats that case differently.
    StayFlyTarget(ScanForPlayerCurrent());
  } else {
    StayFlyFree();
  }
  // The step is made also in the frame that chose an attack or Idle.
  Movement();
}

void BossVespera::StayFlyTarget(bool inSight) {
  if (CheckAttackLaze() && !_isWaitAttackRobot) {
    ChooseAttack(StypeAttack::Robot);
    _isWaitAttackRobot = true;
  }
  if (!inSight) {
    // Losing sight restarts the count towards the bullet, so glimpses do not add up: 1.5 s in
    // view, a break, then 1 s gives no shot.
    _timeWaitStatusCurrent = 0;
    return;
  }
  _timeWaitStatusCurrent += world().time().deltaTime;
  if (_timeWaitStatusCurrent > kTimeSightBullet) {
    ChooseAttack(StypeAttack::Bullet);
    // Starting again from zero makes the Idle after this attack wait its full time.
    _timeWaitStatusCurrent = 0;
  }
}

void BossVespera::StayFlyFree() {
  engine::Random& random = world().random();
  // The limit is a squared distance, so 1e-10 means about 0.00001 units. That is reachable because
  // the clamped steps end on the goal. The test comes before this frame's Movement, so arrival is
  // noticed a frame after the last step.
  if ((transform().position() - _localTarget).SqrMagnitude() < kArrived) {
    if (random.Range(0, 100) >= 31) {
      EnemyChangeStatus(Enum::EnemyStatus::Idle);
    } else {
      ChooseAttack(StypeAttack::Enemy);
    }
  }
  // Not reset here: once past the limit, every later frame of the flight decides again.
  _timeWaitStatusCurrent += world().time().deltaTime;
  if (!(_timeWaitStatusCurrent > kTimeFlyFree)) return;
  // Rolls of 71 and up rest in Idle, 41 to 70 send the robots or, while they rest, a bullet, and
  // 40 or less drops a hazard. Each outcome leaves Fly.
  const int r = random.Range(0, 100);
  if (r >= 71) {
    EnemyChangeStatus(Enum::EnemyStatus::Idle);
  } else if (r >= 41) {
    ChooseRobotOr(StypeAttack::Bullet);
  } else {
    ChooseAttack(StypeAttack::Enemy);
  }
}

void BossVespera::Movement() { BossApplyMovement(transform(), _nextMovement, _spriteRenderer.get()); }

void BossVespera::ChangeDirectionMove(bool _isRight) { BossChangeDirection(_spriteRenderer.get(), _isRight); }

bool BossVespera::IsFacingRight() const { return BossIsFacingRight(_spriteRenderer.get()); }

float BossVespera::GetViewDirectionCurrent() const {
  // Turns the configured direction by half a circle when facing left: 0 stays 0 to the right and
  // becomes 180 to the left.
  return IsFacingRight() ? _viewDirection : _viewDirection + 180;
}

engine::Vec2 BossVespera::GetLocalTarget() const { return _isTargetPlayer ? HeroPosition() : _localTarget; }

bool BossVespera::ScanForPlayerCurrent() const {
  return MathGame::ScanObject(transform().position(), HeroPosition(), _viewDistance, GetViewDirectionCurrent(),
                              _viewFov);
}

void BossVespera::ScanForPlayer() {
  BossTrackTarget(ScanForPlayerCurrent(), _isTargetPlayer, _timeBeforeTargetLostCurrent, _timeBeforeTargetLost,
                  world().time().fixedDeltaTime);
}

bool BossVespera::CheckAttackLaze() const {
  // Compares squares to avoid a square root. At the default range of 4 the limit is 16, so a hero
  // 3 across and 2 up (13) is in range, while one exactly 4 away is not.
  return (HeroPosition() - transform().position()).SqrMagnitude() < _rangeLaze * _rangeLaze;
}

engine::Vec2 BossVespera::HeroPosition() const {
  const PlayerManager* roster = PlayerManager::Instance;
  // With no PlayerManager the hero is taken to stand at the origin, so callers need no check but
  // will aim and fly there.
  return roster ? roster->GetLocalPlayer() : engine::Vec2{};
}

void BossVespera::TakeDamage(Enum::SourceDamage, engine::GameObject*, engine::Vec2, float _damage, bool _isTimer) {
  // No health left: dead, or not on yet. A dead boss takes no more hits, whatever the status.
  if (_damage == 0 || !IsGamePlaying() || _hpCurrent <= 0) return;
  _hpCurrent -= _damage;
  if (_hpCurrent <= 0) {
    // Zeroed before EnemyDie so that any further hit raised during the death steps fails the guard
    // above. It also keeps overkill off the bar: 10 health minus 25 damage shows 0, not -15.
    _hpCurrent = 0;
    EnemyDie();
  } else if (!_isTimer) {
    _eventTakeDamage.Invoke();
  }
  if (GUIMapBoss* gui = _guiMapBoss.get()) gui->ShowGUIHealth(_hpCurrent, _hp);
}

void BossVespera::EnemyDie() {
  _eventDie.Invoke();
  if (GameLevelManager* level = GameLevelManager::Instance) level->GameFinish();
  if (GUIMapBoss* gui = _guiMapBoss.get()) gui->HideGUI();
  if (GameContain* wallet = GameContain::Instance) wallet->PlussGold(_goldReward);
  // The layer changes before the body starts to fall.
  gameObject().SetLayer(LayerManager::layerIgnoreEnemy);
  // The flyer falls, and lands on the ground on its now solid collider.
  if (engine::Rigidbody2D* rb = _rigidbody.get()) rb->SetBodyType(engine::RigidbodyType2D::Dynamic);
  if (auto* first = GetComponent<engine::Collider2D>()) first->SetIsTrigger(false);
  SetBool(kParamDie, true);
}

void BossVespera::OnTriggerEnter2D(engine::Collider2D& other) {
  // This runs on entering contact, so staying inside the boss does not repeat the hit each frame.
  BossHitHeroOnContact(&other.gameObject(), gameObject(), Enum::SourceDamage::Boss, kForceCollision,
                       _damageCollision);
}

// Called by the attack clip at the moment of firing. Without a template, or if no copy is made,
// nothing fires and no event is raised.
void BossVespera::CharacterInsBullet() {
  if (_objBullet.empty()) return;
  const bool right = IsFacingRight();
  const engine::GameObject* point = right ? _pointAttackBulleRight.get() : _pointAttackBulleLeft.get();
  // The facing side selects the muzzle; a muzzle that is not set falls back to the boss's own
  // position.
  const engine::Vec2 at = point ? point->transform().position() : transform().position();
  engine::GameObject* copy = world().Instantiate(_objBullet, at, 0);
  if (!copy) return;
  _eventAttackBullet.Invoke();
  // The aim is taken from the boss's position, not from the muzzle. The angle arrives in degrees
  // and is turned into radians for cos and sin, giving a direction of length 1: 45 degrees becomes
  // about (0.71, 0.71), so _speedMoveBullet alone sets the speed.
  const float a = BossAimAngle(transform().position(), HeroPosition(), right, kAngleBullet) * engine::kDegToRad;
  if (auto* bullet = copy->GetComponent<BulletBossVespera>()) {
    bullet->AddPropertyBullet(_speedMoveBullet, {std::cos(a), std::sin(a)});
  }
}

void BossVespera::CharacterStartAttackRobot() {
  // One direction, from the boss to the hero, is measured once and given to both robots, so they
  // get the same heading rather than each aiming from its own place. A hero 3 right and 4 up gives
  // (0.6, 0.8).
  const engine::Vec2 d = (HeroPosition() - transform().position()).Normalized();
  if (RobotBossVespera* robot = _robotLeft.get()) robot->StartLaze(d);
  if (RobotBossVespera* robot = _robotRight.get()) robot->StartLaze(d);
}

void BossVespera::CharacterEndAttackRobot() {
  if (RobotBossVespera* robot = _robotLeft.get()) robot->EndLaze();
  if (RobotBossVespera* robot = _robotRight.get()) robot->EndLaze();
}

void BossVespera::CharacterInsEnemy() {
  engine::Random& random = world().random();
  const engine::Vec2 self = transform().position();
  const LimitFlyBossVespera* box = _limitFlyBoss.get();
  engine::Vec2 at = self;
  // A roll of 61 or more places the hazard anywhere in the flying box, or on the boss if there is
  // no box. Otherwise it lands within 2 units of the hero on each axis.
  if (random.Range(0, 100) >= 61) {
    if (box) {
      at.x = random.Range(box->LocaltionLimitLeft(), box->LocaltionLimitRight());
      at.y = random.Range(box->LocaltionLimitUp(), box->LocaltionLimitDown());
    }
  } else {
    const float ox = random.Range(-2.0f, 2.0f);
    const float oy = random.Range(-2.0f, 2.0f);
    const engine::Vec2 hero = HeroPosition();
    at = {hero.x + ox, hero.y + oy};
    if (box) {
      // Keeps a hazard near the hero inside the box. With a right limit of 8, a hero at 7.5 and an
      // offset of 1.5, the 9 is pulled back to 8. Vertically, Down is the smaller bound and Up the
      // larger.
      at.x = std::min(std::max(at.x, box->LocaltionLimitLeft()), box->LocaltionLimitRight());
      at.y = std::min(std::max(at.y, box->LocaltionLimitDown()), box->LocaltionLimitUp());
    }
  }
  _eventInsEnemy.Invoke();
  if (!_objEnemy.empty()) world().Instantiate(_objEnemy, at, 0);
}

// The attack clip must call this, because StayStatusAttack is empty and does not end the attack by
// itself. The flag is cleared here directly, so it drops even if the status is no longer Attack.
void BossVespera::EndAnimationAttack() {
  SetBool(kParamAttack, false);
  SetFloat(kParamStypeAttack, static_cast<float>(_stypeAttack));
  EnemyChangeStatus(Enum::EnemyStatus::Idle);
}

// Only the flag is cleared; the fallen boss stays active until something calls Hide.
void BossVespera::EndAnimationDie() { SetBool(kParamDie, false); }

void BossVespera::SetBool(const char* name, bool value) {
  if (engine::Animator* animator = _animator.get()) animator->SetBool(name, value);
}

void BossVespera::SetFloat(const char* name, float value) {
  if (engine::Animator* animator = _animator.get()) animator->SetFloat(name, value);
}
