/*
 * Alternates between path flight and a shooting pause. FixedUpdate flies and counts time; when the
 * count passes _timeAttack it clears _isMove and raises the animator's attack flag.
 * AnimationAttackBullet then releases the bullet and EndAnimationAttack restores flight, so the
 * attack animation has to trigger both, in that order. _isAction is a separate switch for being
 * awake at all.
 */
#include "enemies/enemy_bird_fly_attack_bullet.h"

#include "core/game_playing.h"
#include "enemies/bullet_enemy_fly.h"
#include "enemies/enemy_path_step.h"
#include "enemies/enemy_touch_hero.h"
#include "level/object_move_path.h"
#include "platform/anim/animator.h"
#include "platform/core/codec.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/sprite_renderer.h"

HT_DEFINE_COMPONENT(EnemyBirdFlyAttackBullet)

void EnemyBirdFlyAttackBullet::Describe(engine::TypeBuilder<EnemyBirdFlyAttackBullet>& t) {
  t.Field("_hp", &EnemyBirdFlyAttackBullet::_hp);
  t.Field("_damage", &EnemyBirdFlyAttackBullet::_damage);
  t.Field("_timeAttack", &EnemyBirdFlyAttackBullet::_timeAttack);
  t.Field("_speedBullet", &EnemyBirdFlyAttackBullet::_speedBullet);
  t.Field("_tfPointAttack", &EnemyBirdFlyAttackBullet::_tfPointAttack);
  t.Field("_objBullet", &EnemyBirdFlyAttackBullet::_objBullet);
  t.Field("_eventTakeDamage", &EnemyBirdFlyAttackBullet::_eventTakeDamage);
  t.Field("_eventAttack", &EnemyBirdFlyAttackBullet::_eventAttack);
  t.Field("_eventDie", &EnemyBirdFlyAttackBullet::_eventDie);
  t.Field("_pathMove", &EnemyBirdFlyAttackBullet::_pathMove);
  t.Field("_localEntry", &EnemyBirdFlyAttackBullet::_localEntry);
  t.Field("_isMove", &EnemyBirdFlyAttackBullet::_isMove);
  t.Field("_isAction", &EnemyBirdFlyAttackBullet::_isAction);
  t.Field("_localLate", &EnemyBirdFlyAttackBullet::_localLate);
  t.Field("_localCurrent", &EnemyBirdFlyAttackBullet::_localCurrent);
  t.Field("_timeAttackCurrent", &EnemyBirdFlyAttackBullet::_timeAttackCurrent);
  t.Field("_localAttackEntry", &EnemyBirdFlyAttackBullet::_localAttackEntry);
  t.Field("_spriteRenderer", &EnemyBirdFlyAttackBullet::_spriteRenderer);
  t.Field("_animator", &EnemyBirdFlyAttackBullet::_animator);
  t.Field("_paramesterAttack", &EnemyBirdFlyAttackBullet::_paramesterAttack);
  t.Method("ActiObject", &EnemyBirdFlyAttackBullet::ActiObject);
  t.Method("StopMove", &EnemyBirdFlyAttackBullet::StopMove);
  t.Method("ResetObject", &EnemyBirdFlyAttackBullet::ResetObject);
  t.Method("AnimationAttackBullet", &EnemyBirdFlyAttackBullet::AnimationAttackBullet);
  t.Method("EndAnimationAttack", &EnemyBirdFlyAttackBullet::EndAnimationAttack);
}

void EnemyBirdFlyAttackBullet::Awake() {
  if (auto* sprite = gameObject().GetComponentInChildren<engine::SpriteRenderer>(true)) {
    _spriteRenderer = sprite->handle<engine::SpriteRenderer>();
  }
  if (auto* animator = GetComponent<engine::Animator>()) _animator = animator->handle<engine::Animator>();
  // Keeps the muzzle offset as authored, for a bird facing right, because each shot overwrites the
  // point's local position.
  if (const engine::GameObject* point = _tfPointAttack.get()) _localAttackEntry = point->transform().localPosition();
}

void EnemyBirdFlyAttackBullet::Start() { _localEntry = transform().position(); }

void EnemyBirdFlyAttackBullet::SetAttack(bool value) {
  if (engine::Animator* animator = _animator.get()) animator->SetBool(_paramesterAttack, value);
}

void EnemyBirdFlyAttackBullet::FixedUpdate() {
  // Both flags are needed: _isMove drops during each shot, while _isAction drops only on a stop or
  // reset.
  if (!IsGamePlaying() || !_isAction || !_isMove) return;
  EnemyTouchHero::FaceTravelX(_spriteRenderer.get(),
                              EnemyPathStep::Step(_pathMove.get(), transform(), _localLate, _localCurrent));
  // Only flight counts toward the next shot.
  _timeAttackCurrent += world().time().deltaTime;
  // The test is strict and the remainder is discarded. With _timeAttack at 2, a count of exactly 2
  // keeps flying, and the next step fires and starts again from 0.
  if (_timeAttack < _timeAttackCurrent) {
    _timeAttackCurrent = 0;
    // Hovering begins here and lasts until EndAnimationAttack or ActiObject sets the flag again;
    // without either the bird stays put.
    _isMove = false;
    SetAttack(true);
  }
}

// Places the muzzle on the side the sprite faces, then spawns a bullet there. The attack event
// fires first, even when no bullet template is set.
void EnemyBirdFlyAttackBullet::AnimationAttackBullet() {
  _eventAttack.Invoke();
  const engine::SpriteRenderer* sprite = _spriteRenderer.get();
  const bool left = sprite && sprite->flipX();
  // Mirrors the stored offset and not the point's current one, so repeated shots to the left do
  // not flip back and forth: {0.5, 0.2} gives {-0.5, 0.2} every time.
  const engine::Vec2 local = left ? engine::Vec2{-_localAttackEntry.x, _localAttackEntry.y} : _localAttackEntry;
  engine::GameObject* point = _tfPointAttack.get();
  if (point) point->transform().SetLocalPosition(local);
  if (_objBullet.empty()) return;
  // Without a muzzle point, the same local offset is converted from the bird's own transform.
  const engine::Vec2 at = point ? point->transform().position() : transform().TransformPoint(local);
  engine::GameObject* bullet = world().Instantiate(_objBullet, at, 0, nullptr);
  if (!bullet) return;
  // The bullet spawns at rotation 0 with no parent, so its own axes match the world's and the sign
  // of x alone sends it left or right. Without this call it would keep its template's speed and
  // direction.
  if (auto* b = bullet->GetComponent<BulletEnemyFly>()) b->AddPropertyBullet(_speedBullet, {left ? -1.0f : 1.0f, 0});
}

void EnemyBirdFlyAttackBullet::EndAnimationAttack() {
  // Does not touch _isAction, so an animation that ends after StopMove or a reset cannot set the
  // bird flying again.
  _isMove = true;
  SetAttack(false);
}

void EnemyBirdFlyAttackBullet::ActiObject() {
  _isMove = true;
  _isAction = true;
}

void EnemyBirdFlyAttackBullet::StopMove() {
  _isMove = false;
  _isAction = false;
}

void EnemyBirdFlyAttackBullet::TakeDamage(Enum::SourceDamage, engine::GameObject*, engine::Vec2, float _damageTake,
                                          bool _isTimer) {
  EnemyTouchHero::LoseHp(_hp, _damageTake, _isTimer, _eventTakeDamage, _eventDie, gameObject());
}

void EnemyBirdFlyAttackBullet::ResetObject() {
  // The shot clock keeps running from where it was.
  EnemyPathStep::PlaceAtEntry(transform(), _localEntry);
  _isMove = false;
  _isAction = false;
  // A reset may come in the middle of a shot; dropping the flag keeps the bird from waiting at its
  // entry with the attack still requested.
  SetAttack(false);
}

void EnemyBirdFlyAttackBullet::OnTriggerEnter2D(engine::Collider2D& other) {
  // Touch damage ignores both flags, so a sleeping or hovering bird hurts as well.
  EnemyTouchHero::Hurt(&other.gameObject(), gameObject(), _damage, kKnockBack);
}
