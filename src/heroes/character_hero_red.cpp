/*
 * Supplies the red hero's own rules: it hovers above the ground, and glides where the others walk.
 * The frame steps choose between Idle and Fly by the gathered horizontal movement and apply it,
 * while the physics step holds the height with forces and then limits the velocity. The two sides
 * meet in the rigidbody: a rising hero is left alone by the hover, so jumps and knock-backs
 * upwards run their course. A stop in play sets a flag that lets the hover lift the hero back
 * once.
 */
#include "heroes/character_hero_red.h"

#include <cmath>

#include "core/game_interfaces.h"
#include "core/game_playing.h"
#include "core/layer_manager.h"
#include "items/bullet_hero.h"
#include "items/pool_bullet_hero.h"
#include "platform/core/codec.h"
#include "platform/core/world.h"
#include "platform/physics/capsule_collider_2d.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/sprite_renderer.h"

HT_DEFINE_COMPONENT(CharacterHeroRed)

void CharacterHeroRed::Describe(engine::TypeBuilder<CharacterHeroRed>& t) {
  HT_HERO_FIELD(CharacterHeroRed, _gravity);
  HT_HERO_FIELD(CharacterHeroRed, _jumpX);
  HT_HERO_FIELD(CharacterHeroRed, _speedMove);
  HT_HERO_FIELD(CharacterHeroRed, _forceJump);
  HT_HERO_FIELD(CharacterHeroRed, _limitAction);
  // The base's bullet list under a name of this colour, so it is registered without the macro.
  t.Field("_listPropertyBulletHeroRed", &CharacterHeroRed::_listPropertyBullet);
  HT_HERO_FIELD(CharacterHeroRed, _tfAttackBullet);
  HT_HERO_FIELD(CharacterHeroRed, _rateIncreasePowerAtEnergy);
  HT_HERO_FIELD(CharacterHeroRed, _spriteRenderer);
  HT_HERO_FIELD(CharacterHeroRed, _eventStartIdle);
  HT_HERO_FIELD(CharacterHeroRed, _eventStayIdle);
  HT_HERO_FIELD(CharacterHeroRed, _eventEndIdle);
  HT_HERO_FIELD(CharacterHeroRed, _eventStartFly);
  HT_HERO_FIELD(CharacterHeroRed, _eventStayFly);
  HT_HERO_FIELD(CharacterHeroRed, _eventEndFly);
  HT_HERO_FIELD(CharacterHeroRed, _eventStartJump);
  HT_HERO_FIELD(CharacterHeroRed, _eventStayJump);
  HT_HERO_FIELD(CharacterHeroRed, _eventEndJump);
  HT_HERO_FIELD(CharacterHeroRed, _eventStartAttack);
  HT_HERO_FIELD(CharacterHeroRed, _eventStayAttack);
  HT_HERO_FIELD(CharacterHeroRed, _eventEndAttack);
  HT_HERO_FIELD(CharacterHeroRed, _eventStartDie);
  HT_HERO_FIELD(CharacterHeroRed, _eventStayDie);
  HT_HERO_FIELD(CharacterHeroRed, _eventEndDie);
  HT_HERO_FIELD(CharacterHeroRed, _eventTakeDamage);
  HT_HERO_FIELD(CharacterHeroRed, _eventTakeDamageTime);
  HT_HERO_FIELD(CharacterHeroRed, _ratePowerCharacter);
  HT_HERO_FIELD(CharacterHeroRed, _nextMovement);
  HT_HERO_FIELD(CharacterHeroRed, _localOriginCheck);
  HT_HERO_FIELD(CharacterHeroRed, _playerStatus);
  HT_HERO_FIELD(CharacterHeroRed, _listStypeUndying);
  HT_HERO_FIELD(CharacterHeroRed, _isEnergy);
  HT_HERO_FIELD(CharacterHeroRed, _isEffectTakeDamageTime);
  HT_HERO_FIELD(CharacterHeroRed, _timeWaitEffectTakeDamageTimeCurrent);
  t.Method("CharacerJump", &CharacterHeroRed::CharacerJump);
}

BulletHeroBase* CharacterHeroRed::TakeBullet() const { return PoolBulletHero::GetBulletHeroRed(); }

// ---- input -------------------------------------------------------------------------------

void CharacterHeroRed::Jump() {
  // Changes the state and gives no push; that comes from CharacerJump or the Jump overload, both
  // of which need the Jump state.
  if (_playerStatus == Enum::PlayerStatus::Fly || _playerStatus == Enum::PlayerStatus::Idle) {
    CharacterChangeStatus(Enum::PlayerStatus::Jump);
  }
}

void CharacterHeroRed::Attack() {
  // Jump is accepted here as well, so this hero can shoot without waiting for the jump to end.
  if (_playerStatus == Enum::PlayerStatus::Idle || _playerStatus == Enum::PlayerStatus::Jump ||
      _playerStatus == Enum::PlayerStatus::Fly) {
    CharacterChangeStatus(Enum::PlayerStatus::Attack);
  }
}

void CharacterHeroRed::Jump(float _foreJump, engine::Vec2 _directionJump, bool _isResetVelocity) {
  // Outside the Jump state the call does nothing, so a late one cannot push a hero that has
  // already moved on.
  if (_playerStatus == Enum::PlayerStatus::Jump) CharacterChangeVelocity(_directionJump * _foreJump, _isResetVelocity);
}

void CharacterHeroRed::CharacerJump() {
  if (_playerStatus == Enum::PlayerStatus::Jump) JumpImpulse();
}

// ---- damage ------------------------------------------------------------------------------

void CharacterHeroRed::TakeDamage(Enum::SourceDamage, engine::GameObject*, engine::Vec2 _velocity, float _damage,
                                  bool _isTimer) {
  if (!IsGamePlaying() || _hpCurrent <= 0) return;
  if (_damage > 0) TakeDamageEvents(_damage, _isTimer);
  // Only a share of the knock-back is taken. A zero velocity is skipped, so a hit without one does
  // not stop the hero.
  if (!IsZeroVelocity(_velocity)) ChangeVelocity(_velocity * kKnockBackShare);
}

// ---- frame steps -------------------------------------------------------------------------

void CharacterHeroRed::StepConversion() {
  // There is no walking state to choose: any sideways movement leads to Fly, none to Idle.
  CharacterChangeStatus(_nextMovement.x != 0 ? Enum::PlayerStatus::Fly : Enum::PlayerStatus::Idle);
}

void CharacterHeroRed::StepIdle() {
  _eventStayIdle.Invoke();
  // The gathered movement waits for the first Fly step.
  if (_nextMovement.x != 0) LeaveStatus(Enum::PlayerStatus::Idle);
}

void CharacterHeroRed::StepFly() {
  _eventStayFly.Invoke();
  // Read before StopAtWall, which can zero x.
  bool gliding = _nextMovement.x != 0;
  StopAtWall(false);
  // Pushing against a wall still counts as gliding.
  if (!gliding) LeaveStatus(Enum::PlayerStatus::Fly);
  CharacterMovement();
}

void CharacterHeroRed::StepAttack() {
  _eventStayAttack.Invoke();
  // The result is not needed: when the way is blocked, x is already zero and CharacterMovement has
  // nothing sideways to apply.
  StopAtWall(false);
  CharacterMovement();
}

// ---- physics step ------------------------------------------------------------------------

void CharacterHeroRed::FixedUpdate() {
  float dt = world().time().deltaTime;
  if (!IsGamePlaying()) {
    // Set on each stopped step and cleared by Hover, so it lasts until the hero is next found over
    // ground and not rising.
    _hoverAfterStop = true;
  } else if (_playerStatus != Enum::PlayerStatus::Other && _playerStatus != Enum::PlayerStatus::Die) {
    Hover();
  }
  // Runs even while play is stopped, unlike the hover.
  ReArmTakeDamageTime(dt);
  // Comes last so that the limits also cover the velocity Hover may have set.
  LimitVelocity(dt);
}

void CharacterHeroRed::Hover() {
  engine::Rigidbody2D* rb = _rigidbody2D.get();
  if (!rb) return;
  // Applied before the ground is looked for, so it also slows a fall from beyond the ray's reach.
  rb->AddForce({0, _gravity});
  engine::CapsuleCollider2D* capsule = _collider2D.get();
  if (!_physics) _physics = world().GetSystem<engine::PhysicsSystem>();
  if (!capsule || !_physics) return;
  // The ray starts at the middle of the capsule's lower edge: at height 2 with no offset and a
  // capsule 1 high, that is 1.5.
  _localOriginCheck = rb->position() + capsule->offset() + engine::Vec2{0, -0.5f * capsule->size().y};
  engine::LayerMask ground{static_cast<uint32_t>(LayerManager::layerMaskGround)};
  engine::RaycastHit2D hit = _physics->Raycast(_localOriginCheck, {0, -1}, _limitAction.x, ground);
  engine::Vec2 v = rb->velocity();
  // With no ground in reach the hero goes on falling, and while it rises its speed must not be
  // cut.
  if (!hit || v.y > 0) return;
  rb->SetVelocity({v.x, 0});
  // Stopping the fall is not enough: with gravity stronger than the hover force the step
  // itself would sink the hero a little every time, down to the ground in about 20 s. The
  // floor holds, so it also takes the weight the hover force leaves.
  float sink = _gravity + rb->mass() * rb->gravityScale() * _physics->gravity().y;
  if (sink < 0) rb->AddForce({0, -sink});
  // Brought down below its height while play was stopped (the boss arena's entrance), it
  // rises back once play resumes: at the one speed that its net weight brakes to rest at the
  // hover height. In play the hover holds wherever the ground ray first found the ground.
  if (_hoverAfterStop) {
    // Cleared even when the gap is too small to act on, so each stop gives at most one lift.
    _hoverAfterStop = false;
    const float gap = _limitAction.x - hit.distance;
    // Speed is the root of 2 times braking times gap: for a net pull of 4.81 on mass 1 and a gap
    // of 0.5, about 2.19. The following steps return early while it rises, which leaves that pull
    // to brake it.
    if (gap > kHoverSlack && sink < 0) rb->SetVelocity({v.x, std::sqrt(2 * (-sink / rb->mass()) * gap)});
  }
}

void CharacterHeroRed::LimitVelocity(float _deltaTime) {
  engine::Rigidbody2D* rb = _rigidbody2D.get();
  if (!rb) return;
  engine::Vec2 v = rb->velocity();
  // Each axis is limited on its own, so a diagonal speed may exceed the limit.
  v.x = engine::Clamp(v.x, -kLimitVelocity, kLimitVelocity);
  v.y = engine::Clamp(v.y, -kLimitVelocity, kLimitVelocity);
  // Sideways speed fades by a fixed amount per second and stops at zero without changing
  // direction. Vertical speed is not faded, which leaves jumps and falls to the forces.
  if (v.x != 0) v.x = engine::MoveTowards(v.x, 0, kVelocityDecayX * _deltaTime);
  // Written back only when a limit or the fading changed something.
  if (!(v == rb->velocity())) rb->SetVelocity(v);
}
