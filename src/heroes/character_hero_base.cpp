/*
 * Runs the part of a hero that all heroes share: entering and leaving, input, status changes,
 * untouchability, firing, damage and movement. Input only gathers movement or asks for a status;
 * Update then runs the step of the current status, which probes for ground and walls and shifts
 * the transform. Conversion is the status between others, from which the next step picks Fly, Move
 * or Idle. Physics steps re-arm the timed damage event and hold an idle hero on a slope. Enabling
 * the object resets the hero, and controls are bound only once EventEndAnimationAppear runs.
 */
#include "heroes/character_hero_base.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>

#include "core/game_contain.h"
#include "core/game_interfaces.h"
#include "core/game_playing.h"
#include "core/layer_manager.h"
#include "heroes/carried_power_ups.h"
#include "heroes/character_collision.h"
#include "heroes/hero_probes.h"
#include "heroes/hero_screens.h"
#include "heroes/player_manager.h"
#include "items/bullet_hero.h"
#include "platform/anim/animator.h"
#include "platform/core/codec.h"
#include "platform/core/world.h"
#include "platform/physics/capsule_collider_2d.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/sprite_renderer.h"
#include "services/camera_game_level.h"

HT_DEFINE_ABSTRACT_COMPONENT(CharacterHeroBase)

void CharacterHeroBase::Describe(engine::TypeBuilder<CharacterHeroBase>& t) {
  t.Method("EventEndAnimationAppear", &CharacterHeroBase::EventEndAnimationAppear);
  t.Method("EventEndAnimationDisappear", &CharacterHeroBase::EventEndAnimationDisappear);
  t.Method("CharacterAtttack", &CharacterHeroBase::CharacterAtttack);
  t.Method("CharacterChangeStatusConversion", &CharacterHeroBase::CharacterChangeStatusConversion);
  t.Method("EffectUndying", &CharacterHeroBase::EffectUndying);
  t.Method("Move", &CharacterHeroBase::Move);
  // The cast picks the Jump overload that takes no arguments; the bare name would be ambiguous.
  t.Method("Jump", static_cast<void (CharacterHeroBase::*)()>(&CharacterHeroBase::Jump));
  t.Method("Attack", &CharacterHeroBase::Attack);
}

void CharacterHeroBase::Awake() {
  _characterCollision = HeroProbes::Find(gameObject());
  if (auto* rb = GetComponent<engine::Rigidbody2D>()) _rigidbody2D = rb->handle<engine::Rigidbody2D>();
  if (auto* cap = GetComponent<engine::CapsuleCollider2D>()) _collider2D = cap->handle<engine::CapsuleCollider2D>();
  if (auto* a = GetComponent<engine::Animator>()) _animator = a->handle<engine::Animator>();
  // A renderer that is already set is kept; the one on this object is only the fallback.
  if (!_spriteRenderer) {
    if (auto* sr = GetComponent<engine::SpriteRenderer>()) _spriteRenderer = sr->handle<engine::SpriteRenderer>();
  }
  FillHpAtCreation();
}

void CharacterHeroBase::OnEnable() { Appear(); }

// A hero off screen (a dead one too) no longer speaks to the status bar.
void CharacterHeroBase::OnDisable() {
  _eventHpHero.Clear();
  ShowBlink(0, false);  // a blink cut short by leaving ends here
}

// ---- entering and leaving ----------------------------------------------------------------

void CharacterHeroBase::Appear() {
  // Cleared before adding, so that enabling the hero again does not leave the roster subscribed
  // twice.
  _eventHpHero.Clear();
  if (PlayerManager* roster = PlayerManager::Instance) {
    // The listener holds a handle, not a pointer, so a roster that is gone by the time health
    // changes is skipped.
    engine::Handle<PlayerManager> chained = roster->handle<PlayerManager>();
    _eventHpHero.Add(*roster, [chained](float current, float max) {
      if (PlayerManager* r = chained.get()) r->eventHpHero().Invoke(current, max);
    });
  }
  // The reset must come before the appear bool is raised, since it lowers that same bool, and
  // after the roster has subscribed, so that health reported during the reset can reach it.
  HeroReset();
  SetAnimBool(_paramesterAppear, true);
}

void CharacterHeroBase::EventEndAnimationAppear() {
  HeroScreens::AllUnLockUIControl(world());
  SetAnimBool(_paramesterAppear, false);
  // The controls outlive this call, so each one goes through a handle and does nothing once the
  // hero is gone.
  engine::Handle<CharacterHeroBase> self = handle<CharacterHeroBase>();
  HeroScreens::BindHeroControls(
      world(),
      [self](float axis) {
        if (CharacterHeroBase* h = self.get()) h->Move(axis);
      },
      [self] {
        if (CharacterHeroBase* h = self.get()) h->Jump();
      },
      [self] {
        if (CharacterHeroBase* h = self.get()) h->Attack();
      });
}

// Starts the leaving: the controls are locked and health reports stop at once, while the object
// stays active until EventEndAnimationDisappear switches it off.
void CharacterHeroBase::Disappear() {
  SetAnimBool(_paramesterDisappear, true);
  HeroScreens::AllLockUIControl(world());
  _eventHpHero.Clear();
}

void CharacterHeroBase::EventEndAnimationDisappear() {
  ResetControls();
  SetAnimBool(_paramesterDisappear, false);
  if (PlayerManager* roster = PlayerManager::Instance) roster->NextChangeStypeHero();
  // Switched off last, once the controls are unbound, the animator bool is down and the roster has
  // moved on.
  gameObject().SetActive(false);
}

void CharacterHeroBase::ResetControls() { HeroScreens::UnbindHeroControls(world()); }

// ---- placing and reset -------------------------------------------------------------------

engine::Vec2 CharacterHeroBase::GetLocalCharacter() const { return transform().position(); }

// Puts the hero at the given point with z forced to 0. Without the reset flag the body keeps its
// velocity and carries on from the new place.
void CharacterHeroBase::SetLocalCharacter(engine::Vec2 _local, bool _isResetPhysical) {
  transform().SetPosition3({_local.x, _local.y, 0});
  if (_isResetPhysical) ChangeVelocity({0, 0});
}

void CharacterHeroBase::SetStatusCharacter(Enum::PlayerStatus) {
  throw std::logic_error("SetStatusCharacter is not implemented");
}

// Replaces the velocity when _reset is true and adds to it otherwise: (0, 5) given to a body
// moving at (1, 2) makes (0, 5) or (1, 7).
void CharacterHeroBase::SetVelocity(engine::Vec2 _velocity, bool _reset) {
  engine::Vec2 v = _reset ? engine::Vec2{0, 0} : Velocity();
  ChangeVelocity(v + _velocity);
}

void CharacterHeroBase::HeroReset() {
  _isEnergy = false;
  _isEffectTakeDamageTime = true;
  _timeWaitEffectTakeDamageTimeCurrent = 0;
  UpdateActionHpHero();
  _ratePowerCharacter = 0;
  // Set directly rather than through CharacterChangeStatus, so the status being dropped raises no
  // end event; the animator bools it may have left up are lowered below.
  _playerStatus = Enum::PlayerStatus::Conversion;
  ChangeVelocity({0, 0});
  // Drops every reason for being untouchable and puts the object back on the player layer, so one
  // left over from an earlier stay does not carry on.
  CharacterUndying(Enum::StatusUndying::All, false);
  SetAnimBool(_paramesterDie, false);
  SetAnimBool(_paramesterJump, false);
  SetAnimBool(_paramesterAttack, false);
  SetAnimFloat(_paramesterAction, 0);
  SetAnimFloat(_paramesterEnergy, 0);
  SetAnimBool(_paramesterAppear, false);
  SetAnimBool(_paramesterDisappear, false);
  StopHeroEffectDisplays(gameObject());
}

// ---- input -------------------------------------------------------------------------------

void CharacterHeroBase::Move(float _axitX) {
  switch (_playerStatus) {
    case Enum::PlayerStatus::Idle:
    case Enum::PlayerStatus::Move:
    case Enum::PlayerStatus::Jump:
    case Enum::PlayerStatus::Fly:
    case Enum::PlayerStatus::Attack:
      // Scaled by frame time: an axis of 0.5 at speed 4 over 0.02 seconds adds 0.04. Several calls
      // before a step add up, and CharacterMovement clears the sum.
      _nextMovement += engine::Vec2{_axitX, 0} * (speedMoveCurrent() * world().time().deltaTime);
      break;
    default:
      break;
  }
}

void CharacterHeroBase::Attack() {
  // An attack cannot start from Jump, from Conversion or from a running Attack, so pressing again
  // does not restart it.
  if (_playerStatus == Enum::PlayerStatus::Idle || _playerStatus == Enum::PlayerStatus::Move ||
      _playerStatus == Enum::PlayerStatus::Fly) {
    CharacterChangeStatus(Enum::PlayerStatus::Attack);
  }
}

// ---- state changes -----------------------------------------------------------------------

void CharacterHeroBase::CharacterChangeStatus(Enum::PlayerStatus _statusNew) {
  // Asking for the current status does nothing, so its end and start events are not raised again.
  // On a real change the old status ends before _playerStatus is switched, and the new one starts
  // after, so the handlers of each see their own status.
  if (_statusNew == _playerStatus) return;
  EndStatus(_playerStatus);
  _playerStatus = _statusNew;
  StartStatus(_statusNew);
}

// Raises the end event and lowers the bool that StartStatus raised for Jump or Attack. Idle, Move
// and Fly share one float that the next start overwrites, so they have nothing to undo here.
void CharacterHeroBase::EndStatus(Enum::PlayerStatus _status) {
  switch (_status) {
    case Enum::PlayerStatus::Idle:
      _eventEndIdle.Invoke();
      break;
    case Enum::PlayerStatus::Move:
      _eventEndMove.Invoke();
      break;
    case Enum::PlayerStatus::Jump:
      _eventEndJump.Invoke();
      SetAnimBool(_paramesterJump, false);
      break;
    case Enum::PlayerStatus::Fly:
      _eventEndFly.Invoke();
      break;
    case Enum::PlayerStatus::Attack:
      _eventEndAttack.Invoke();
      SetAnimBool(_paramesterAttack, false);
      break;
    default:
      break;
  }
}

void CharacterHeroBase::StartStatus(Enum::PlayerStatus _status) {
  switch (_status) {
    case Enum::PlayerStatus::Idle:
      _eventStartIdle.Invoke();
      SetAnimFloat(_paramesterAction, 0);
      break;
    case Enum::PlayerStatus::Move:
      _eventStartMove.Invoke();
      SetAnimFloat(_paramesterAction, 1);
      break;
    case Enum::PlayerStatus::Jump:
      _eventStartJump.Invoke();
      SetAnimBool(_paramesterJump, true);
      break;
    case Enum::PlayerStatus::Fly:
      _eventStartFly.Invoke();
      SetAnimFloat(_paramesterAction, FlyActionValue());
      break;
    case Enum::PlayerStatus::Attack:
      _eventStartAttack.Invoke();
      SetAnimBool(_paramesterAttack, true);
      break;
    default:
      break;
  }
}

// Ends a status without naming the next one: Conversion lets the following step choose from the
// ground below and the gathered movement.
void CharacterHeroBase::LeaveStatus(Enum::PlayerStatus _status) {
  // Jump and Attack end with their clips, so their end handlers are not run here.
  if (_status == Enum::PlayerStatus::Idle || _status == Enum::PlayerStatus::Move ||
      _status == Enum::PlayerStatus::Fly) {
    EndStatus(_status);
  }
  _playerStatus = Enum::PlayerStatus::Conversion;
}

// Drops any status back to Conversion without raising its end event, unlike CharacterChangeStatus
// and LeaveStatus.
void CharacterHeroBase::CharacterChangeStatusConversion() {
  // The clip's bool goes back down with the state, so the next press replays the clip.
  if (_playerStatus == Enum::PlayerStatus::Jump) SetAnimBool(_paramesterJump, false);
  if (_playerStatus == Enum::PlayerStatus::Attack) SetAnimBool(_paramesterAttack, false);
  _playerStatus = Enum::PlayerStatus::Conversion;
}

// ---- untouchability ----------------------------------------------------------------------

void CharacterHeroBase::CharacterUndying(Enum::StatusUndying _stypeUndying, bool _isUndy) {
  if (_isUndy) {
    // All is only meant for clearing; as a reason it is ignored and the list stays as it was.
    if (_stypeUndying == Enum::StatusUndying::All) return;
    if (_listStypeUndying.empty()) gameObject().SetLayer(LayerManager::layerIgnorePlayer);
    _listStypeUndying.push_back(_stypeUndying);
    return;
  }
  if (_stypeUndying == Enum::StatusUndying::All) _listStypeUndying.clear();
  auto it = std::find(_listStypeUndying.begin(), _listStypeUndying.end(), _stypeUndying);
  // Takes out a single matching entry, so effects of the same kind that overlap each end their
  // own. Removing a reason that is not listed changes nothing.
  if (it != _listStypeUndying.end()) _listStypeUndying.erase(it);
  if (_listStypeUndying.empty()) gameObject().SetLayer(LayerManager::layerPlayer);
}

void CharacterHeroBase::EffectUndying(float _timeEffect) { StartCoroutine(EffectUndyingRoutine(_timeEffect)); }

engine::Coroutine CharacterHeroBase::EffectUndyingRoutine(float _timeEffect) {
  CharacterUndying(Enum::StatusUndying::Effect, true);
  float elapsed = 0;
  while (elapsed < _timeEffect) {
    // Time counts only during play, so a pause does not use up the protection, though the routine
    // still wakes each frame.
    if (IsGamePlaying()) elapsed += world().time().deltaTime;
    ShowBlink(elapsed, true);
    co_await engine::NextFrame();
  }
  ShowBlink(elapsed, false);
  // Pairs with the entry added at the start; leaving it out would keep the hero on the ignoring
  // layer until the next reset.
  CharacterUndying(Enum::StatusUndying::Effect, false);
}

void CharacterHeroBase::ShowBlink(float elapsed, bool on) {
  engine::SpriteRenderer* sr = _spriteRenderer.get();
  if (!sr) return;
  // Each cycle lasts two periods, dim in the first and normal in the second: with a period of 0.1,
  // elapsed 0.05 is dim, 0.15 normal and 0.25 dim again.
  bool dim = on && std::fmod(elapsed, kBlinkPeriod * 2) < kBlinkPeriod;
  sr->SetTintMultiplier(dim ? engine::Color{1, 1, 1, kBlinkAlpha} : engine::Color{});
}

void CharacterHeroBase::ControlAnimation(std::string, float) {}

// ---- firing ------------------------------------------------------------------------------

const PropertyBulletHero* CharacterHeroBase::ChoosePropertyBullet() const {
  if (_listPropertyBullet.empty()) return nullptr;
  Enum::LevelBulletHero level = GameContain::Instance->GetLevelBullet(StypeHero());
  for (const PropertyBulletHero& p : _listPropertyBullet) {
    if (p.levelBullet == level) return &p;
  }
  return &_listPropertyBullet.front();
}

void CharacterHeroBase::CharacterAtttack() {
  GameContain* contain = GameContain::Instance;
  // Firing needs at least one bullet in stock; otherwise the call ends with nothing spent.
  if (!contain || !contain->CheckNummberBullet(1)) return;
  contain->LossBullet(1);
  BulletHeroBase* bullet = TakeBullet();
  const PropertyBulletHero* property = ChoosePropertyBullet();
  if (!bullet || !property) return;
  engine::Vec2 direction = facingLeft() ? engine::Vec2{-1, 0} : engine::Vec2{1, 0};
  engine::GameObject* muzzle = _tfAttackBullet.get();
  // Without a muzzle object the bullet starts from the hero's own position.
  engine::Vec2 from = muzzle ? muzzle->transform().position() : transform().position();
  bullet->PlayBullet(from, direction, *property, _isEnergy);
}

// ---- power-up hooks ----------------------------------------------------------------------

void CharacterHeroBase::StartEffectiveItemsEnergy() {
  _isEnergy = true;
  // Assigned rather than added, so taking a second energy item while one is active does not stack
  // the rate.
  _ratePowerCharacter = _rateIncreasePowerAtEnergy;
  SetAnimFloat(_paramesterEnergy, 1);
}

void CharacterHeroBase::EndEffectiveItemsEnergy() {
  _isEnergy = false;
  _ratePowerCharacter = 0;
  SetAnimFloat(_paramesterEnergy, 0);
}

// The shield has its own reason in the list, so its end does not cut short a running blink effect,
// nor the other way round. Each start needs its own end.
void CharacterHeroBase::StartEffectiveItemsShield() { CharacterUndying(Enum::StatusUndying::Items, true); }

void CharacterHeroBase::EndEffectiveItemsShield() { CharacterUndying(Enum::StatusUndying::Items, false); }

// ---- frame and physics steps -------------------------------------------------------------

void CharacterHeroBase::StepStatus() {
  switch (_playerStatus) {
    case Enum::PlayerStatus::Conversion:
      StepConversion();
      break;
    case Enum::PlayerStatus::Idle:
      StepIdle();
      break;
    case Enum::PlayerStatus::Move:
      StepMove();
      break;
    case Enum::PlayerStatus::Fly:
      StepFly();
      break;
    case Enum::PlayerStatus::Jump:
      StepJump();
      break;
    case Enum::PlayerStatus::Attack:
      StepAttack();
      break;
    default:
      break;
  }
}

// Ground is tested first, so an airborne hero goes to Fly even with movement gathered. The choice
// shows from the next step on, as only the status changes here.
void CharacterHeroBase::StepConversion() {
  if (!IsGrounded()) {
    CharacterChangeStatus(Enum::PlayerStatus::Fly);
  } else {
    CharacterChangeStatus(_nextMovement.x != 0 ? Enum::PlayerStatus::Move : Enum::PlayerStatus::Idle);
  }
}

void CharacterHeroBase::StepIdle() {
  _eventStayIdle.Invoke();
  // The gathered movement waits for the next Move or Fly step.
  if (_nextMovement.x != 0) CharacterChangeStatus(Enum::PlayerStatus::Move);
  // Runs even after the change to Move above, so a hero that walks while losing its ground passes
  // through Move into Fly within one step, raising the start and end events of both changes.
  if (!IsGrounded()) CharacterChangeStatus(Enum::PlayerStatus::Fly);
}

void CharacterHeroBase::StepJump() {
  _eventStayJump.Invoke();
  // The wall test must come before CharacterMovement, which applies whatever movement is left and
  // clears it.
  StopAtWall(false);
  CharacterMovement();
}

void CharacterHeroBase::FlyStomping(float _force) {
  _eventStayFly.Invoke();
  // Stomping comes before the ground test, so a target is still hit in the very step in which the
  // hero lands. After landing, the rest of this step still moves the hero.
  StompBelow(_force);
  if (IsGrounded()) LeaveStatus(Enum::PlayerStatus::Fly);
  StopAtWall(false);
  CharacterMovement();
}

void CharacterHeroBase::MoveLeavesWhenAirborne() {
  // The status is tested again because an earlier part of the same step may already have left
  // Move.
  if (_playerStatus == Enum::PlayerStatus::Move && !IsGrounded()) LeaveStatus(Enum::PlayerStatus::Move);
}

void CharacterHeroBase::Update() {
  if (!IsGamePlaying()) return;
  StepStatus();
  AfterStepStatus();
  // The camera gets the position last, after the step has moved the hero, so it does not trail by
  // a frame.
  if (CameraGameLevel* camera = CameraGameLevel::Instance) camera->SetLocaltionTarget(transform().position());
}

void CharacterHeroBase::FixedUpdate() {
  ReArmTakeDamageTime(world().time().deltaTime);
  HoldOnSlope();
}

// Friction alone does not keep a walker standing on a slope: the hero's and the ground's
// mix to 0.4, less than a half slope's 0.5, and more of it would also hold the hero against
// walls in mid-jump. So while it stands idle on walkable ground the body is spared the share
// of its weight that pulls along the slope; the share into the ground stays, and with it the
// friction by which a moving floor carries it. Flat ground is left alone.
void CharacterHeroBase::HoldOnSlope() {
  if (!IsGamePlaying() || _playerStatus != Enum::PlayerStatus::Idle) return;
  engine::Rigidbody2D* rb = _rigidbody2D.get();
  engine::CapsuleCollider2D* capsule = _collider2D.get();
  CharacterCollision* probes = _characterCollision.get();
  if (!rb || !capsule || !probes) return;
  if (!_physics) _physics = world().GetSystem<engine::PhysicsSystem>();
  if (!_physics) return;
  engine::Vec2 centre = rb->position() + capsule->offset();
  // The ray starts at the capsule's centre, so half the height only brings it to the feet; the
  // extra reach finds ground just below them.
  float reach = 0.5f * capsule->size().y + kSlopeHoldReach;
  std::span<engine::RaycastHit2D> hits(_slopeHits);
  int count = _physics->Raycast(centre, {0, -1}, probes->contactFilterGrounded(), hits, reach);
  const engine::RaycastHit2D* ground = nullptr;
  for (int i = 0; i < count && !ground; ++i) {
    // A ray starting inside the capsule can report the hero itself, so its own hits are passed
    // over.
    if (hits[i].gameObject() != &gameObject()) ground = &hits[i];
  }
  if (!ground) return;
  engine::Vec2 n = ground->normal;
  // The normal's y is the cosine of the slope: near 1 is flat, and at a limit of 45 degrees
  // anything under about 0.707 is too steep to stand on.
  if (n.y >= kFlatNormalY || n.y < std::cos(probes->slopeLimit() * engine::kDegToRad)) return;
  if (!IsGrounded()) return;
  engine::Vec2 weight = _physics->gravity() * (rb->mass() * rb->gravityScale());
  // Takes the part of the weight along the normal away and leaves the downhill pull. A weight of
  // (0, -10) on a 30 degree slope with normal (0.5, 0.866) leaves about (4.33, -2.5), of length 5,
  // and the opposite force is added.
  engine::Vec2 along = weight - n * engine::Vec2::Dot(weight, n);
  rb->AddForce(-along);
}

// Counts only while the timed damage event is spent and the game is playing, so the wait starts
// from the last such event and stands still in a pause.
void CharacterHeroBase::ReArmTakeDamageTime(float _deltaTime) {
  if (!IsGamePlaying() || _isEffectTakeDamageTime) return;
  _timeWaitEffectTakeDamageTimeCurrent += _deltaTime;
  if (_timeWaitEffectTakeDamageTimeCurrent > kTimeWaitEffectTakeDamageTime) {
    _timeWaitEffectTakeDamageTimeCurrent = 0;
    _isEffectTakeDamageTime = true;
  }
}

// Health drops on every call; only the event is held back for timed damage. Ticks that come faster
// than the wait each cost health, but raise _eventTakeDamageTime once until ReArmTakeDamageTime
// allows it again.
void CharacterHeroBase::TakeDamageEvents(float _damage, bool _isTimer) {
  ChangeHp(-_damage);
  if (!_isTimer) {
    _eventTakeDamage.Invoke();
  } else if (_isEffectTakeDamageTime) {
    _isEffectTakeDamageTime = false;
    _eventTakeDamageTime.Invoke();
  }
}

void CharacterHeroBase::HeroDie() {
  if (PlayerManager* roster = PlayerManager::Instance) roster->HeroDie(StypeHero());
  SetAnimBool(_paramesterDie, true);
}

// ---- movement ----------------------------------------------------------------------------

bool CharacterHeroBase::facingLeft() const {
  engine::SpriteRenderer* sr = _spriteRenderer.get();
  return sr && sr->flipX();
}

void CharacterHeroBase::CharacterMovement() {
  if (engine::SpriteRenderer* sr = _spriteRenderer.get()) {
    // Zero movement keeps the last facing. As StopAtWall zeroes x first, pushing against a wall
    // does not turn the hero towards it.
    if (_nextMovement.x > 0) sr->SetFlipX(false);
    if (_nextMovement.x < 0) sr->SetFlipX(true);
  }
  transform().Translate(_nextMovement, true);
  // Cleared so that the same movement is not applied again in the next step.
  _nextMovement = {0, 0};
}

// Cancels the sideways movement when a wall is ahead on the side it points to, and returns true
// only then. Without sideways movement no probe is cast.
bool CharacterHeroBase::StopAtWall(bool _isMathAngleForward) {
  if (_nextMovement.x == 0) return false;
  if (!HeroProbes::WallAhead(_characterCollision.get(), _nextMovement.x > 0, _isMathAngleForward)) return false;
  _nextMovement.x = 0;
  return true;
}

bool CharacterHeroBase::IsGrounded() const { return HeroProbes::Grounded(_characterCollision.get()); }

void CharacterHeroBase::CharacterChangeVelocity(engine::Vec2 _velocity, bool _isResetVelocity) {
  engine::Vec2 v = _isResetVelocity ? engine::Vec2{0, 0} : Velocity();
  ChangeVelocity(v + _velocity);
}

void CharacterHeroBase::JumpImpulse() {
  float s = facingLeft() ? -1.0f : 1.0f;
  float force = forceJumpCurrent();
  // The old velocity is dropped, so a jump is as strong when falling as when standing. With _jumpX
  // 0.2 and force 10, a hero facing left gets (-2, 10).
  CharacterChangeVelocity({s * _jumpX * force, force}, true);
}

void CharacterHeroBase::StompBelow(float _force) {
  // Only a falling hero stomps; one that rises or rests on a target leaves it alone.
  if (!(Velocity().y < 0)) return;
  const HeroProbes::Found* found = HeroProbes::StompTargets(_characterCollision.get());
  if (!found) return;
  for (const engine::Handle<engine::Collider2D>& h : *found) {
    engine::Collider2D* c = h.get();
    // The list holds handles, so a collider that has since gone, perhaps through an earlier
    // target's reaction, is skipped.
    if (!c) continue;
    if (IForceVertical* target = c->gameObject().GetComponent<IForceVertical>()) {
      target->ForceVertical(&gameObject(), _force);
    }
  }
}

// Reads as zero without a body, so callers that add to it need no check of their own.
engine::Vec2 CharacterHeroBase::Velocity() const {
  engine::Rigidbody2D* rb = _rigidbody2D.get();
  return rb ? rb->velocity() : engine::Vec2{};
}

void CharacterHeroBase::ChangeVelocity(engine::Vec2 _velocity) {
  if (engine::Rigidbody2D* rb = _rigidbody2D.get()) rb->SetVelocity(_velocity);
}

void CharacterHeroBase::SetAnimBool(const char* _paramester, bool _value) {
  if (engine::Animator* a = _animator.get()) a->SetBool(_paramester, _value);
}

void CharacterHeroBase::SetAnimFloat(const char* _paramester, float _value) {
  if (engine::Animator* a = _animator.get()) a->SetFloat(_paramester, _value);
}
