/*
 * Alternates between walking a path and stopping to spit. While active and not attacking,
 * FixedUpdate runs a timer and calls Walk, which moves along the ObjectMovePath and reads facing
 * and animation from the distance covered. When the pause is over it starts the attack animation
 * and sets _isAttack, which halts both timer and walking. AttackBullet then makes the bullet, and
 * EndAttackBullet must follow to set the lizard moving again. Damage and touches are passed on to
 * EnemyTouchHero.
 */
#include "enemies/enemy_lizard.h"

#include "core/game_playing.h"
#include "enemies/bullet_enemy_lizard.h"
#include "enemies/enemy_touch_hero.h"
#include "heroes/character_collision.h"
#include "heroes/player_manager.h"
#include "level/object_move_path.h"
#include "platform/anim/animator.h"
#include "platform/core/codec.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/collision_2d.h"
#include "platform/render/sprite_renderer.h"

HT_DEFINE_COMPONENT(EnemyLizard)

void EnemyLizard::Describe(engine::TypeBuilder<EnemyLizard>& t) {
  t.Field("_limitTimeAttack", &EnemyLizard::_limitTimeAttack);
  t.Field("_speedBullet", &EnemyLizard::_speedBullet);
  t.Field("_tfPointAttack", &EnemyLizard::_tfPointAttack);
  t.Field("_objBullet", &EnemyLizard::_objBullet);
  t.Field("_hp", &EnemyLizard::_hp);
  t.Field("_damageCollision", &EnemyLizard::_damageCollision);
  t.Field("_eventTakeDamage", &EnemyLizard::_eventTakeDamage);
  t.Field("_eventDie", &EnemyLizard::_eventDie);
  t.Field("_timeWaitAttack", &EnemyLizard::_timeWaitAttack);
  t.Field("_timeWaitAttackCurrent", &EnemyLizard::_timeWaitAttackCurrent);
  t.Field("_isActi", &EnemyLizard::_isActi);
  t.Field("_isAttack", &EnemyLizard::_isAttack);
  t.Field("_characterCollision", &EnemyLizard::_characterCollision);
  t.Field("_objectMovePath", &EnemyLizard::_objectMovePath);
  t.Field("_spriteRenderer", &EnemyLizard::_spriteRenderer);
  t.Field("_animator", &EnemyLizard::_animator);
  t.Field("_paramesterAction", &EnemyLizard::_paramesterAction);
  t.Field("_localLate", &EnemyLizard::_localLate);
  t.Field("_localCurrent", &EnemyLizard::_localCurrent);
  t.Method("ActiObject", &EnemyLizard::ActiObject);
  t.Method("AttackBullet", &EnemyLizard::AttackBullet);
  t.Method("EndAttackBullet", &EnemyLizard::EndAttackBullet);
}

void EnemyLizard::Awake() {
  if (auto* probes = GetComponent<CharacterCollision>()) _characterCollision = probes->handle<CharacterCollision>();
  if (auto* sprite = gameObject().GetComponentInChildren<engine::SpriteRenderer>(true)) {
    _spriteRenderer = sprite->handle<engine::SpriteRenderer>();
  }
  if (auto* animator = GetComponent<engine::Animator>()) _animator = animator->handle<engine::Animator>();
}

void EnemyLizard::ActiObject() {
  _isActi = true;
  // Waking also drops an unfinished attack, which would otherwise keep FixedUpdate from doing
  // anything.
  _isAttack = false;
}

void EnemyLizard::SetAction(float value) {
  if (engine::Animator* animator = _animator.get()) animator->SetFloat(_paramesterAction, value);
}

void EnemyLizard::FixedUpdate() {
  if (!IsGamePlaying() || !_isActi || _isAttack) return;
  // The timer keeps growing while the path is not in Move, so an overdue spit comes on the first
  // step that finds the path moving.
  _timeWaitAttackCurrent += world().time().deltaTime;
  const ObjectMovePath* path = _objectMovePath.get();
  // Spitting waits for a walking leg, however long the pause has run.
  if (_timeWaitAttack < _timeWaitAttackCurrent && path && path->GetStatusMove() == ObjectMovePath::ActionMove::Move) {
    SetAction(kActionAttack);
    _isAttack = true;
    _timeWaitAttackCurrent = 0;
    // A new pause is drawn for each spit: limits of (2, 4) give 2 to 4 seconds, counted from when
    // walking resumes.
    _timeWaitAttack = world().random().Range(_limitTimeAttack.x, _limitTimeAttack.y);
    return;
  }
  Walk();
}

void EnemyLizard::Walk() {
  ObjectMovePath* path = _objectMovePath.get();
  _localLate = transform().position();
  if (path) path->Movement();
  _localCurrent = transform().position();
  // Facing follows the distance really moved, not the path's intent. A purely vertical step gives
  // zero and so shows the idle pose with the facing unchanged.
  const float dx = _localCurrent.x - _localLate.x;
  if (dx == 0) {
    SetAction(kActionIdle);
    return;
  }
  const bool isRight = dx > 0;
  if (engine::SpriteRenderer* sprite = _spriteRenderer.get()) sprite->SetFlipX(!isRight);
  CharacterCollision* probes = _characterCollision.get();
  // A wall ahead: give up this target and head for the next point.
  if (probes && path && probes->CheckGroundedHorizontal(isRight)) path->NextLocalActionMove();
  SetAction(kActionWalk);
}

void EnemyLizard::AttackBullet() {
  // With no bullet set the spit is skipped, but the attack still needs EndAttackBullet to finish.
  if (_objBullet.empty()) return;
  const engine::GameObject* point = _tfPointAttack.get();
  // A missing point gives a zero offset, so the bullet starts at the lizard's own position.
  const engine::Vec2 m = point ? point->transform().localPosition() : engine::Vec2{};
  const engine::Vec2 p = transform().position();
  const engine::SpriteRenderer* sprite = _spriteRenderer.get();
  const bool left = sprite && sprite->flipX();
  // The point is placed for facing right, and flipping the sprite does not move it, so x is
  // mirrored by hand: lizard at (10, 2) and point (0.5, 0.3) give (9.5, 2.3) to the left.
  const engine::Vec2 at = left ? engine::Vec2{p.x - m.x, p.y + m.y} : engine::Vec2{p.x + m.x, p.y + m.y};
  engine::GameObject* bullet = world().Instantiate(_objBullet, at, 0, nullptr);
  if (!bullet) return;
  if (auto* b = bullet->GetComponent<BulletEnemyLizard>()) b->AddPropertyBullet(_speedBullet, {left ? -1.0f : 1.0f, 0});
}

void EnemyLizard::EndAttackBullet() {
  // Walking and the pause timer resume on the next fixed step.
  _isAttack = false;
  SetAction(kActionIdle);
}

void EnemyLizard::TakeDamage(Enum::SourceDamage, engine::GameObject*, engine::Vec2, float _damageTake, bool _isTimer) {
  // Written as a negated test so that NaN is turned away along with zero and negative damage.
  if (!(_damageTake > 0)) return;
  EnemyTouchHero::LoseHp(_hp, _damageTake, _isTimer, _eventTakeDamage, _eventDie, gameObject());
}

void EnemyLizard::ForceVertical(engine::GameObject* _obj, float _forceDamage) {
  if (!PlayerManager::CheckObjectPlayer(_obj)) return;
  TakeDamage(Enum::SourceDamage::Player, _obj, {}, _forceDamage, false);
  // The stomping hero bounces off unhurt, even off a lizard the stomp killed.
  EnemyTouchHero::Hurt(_obj, gameObject(), 0, kKnockBack);
}

void EnemyLizard::OnCollisionEnter2D(const engine::Collision2D& collision) {
  // A bump costs the hero _damageCollision, where a stomp passes zero; the knock-back is the same.
  EnemyTouchHero::Hurt(collision.gameObject, gameObject(), _damageCollision, kKnockBack);
}
