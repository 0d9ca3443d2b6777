/*
 * Carries damage both ways between an enemy and the hero, with free functions that keep no state.
 * Hurt passes an enemy's hit to the hero's ITakeDamage, while LoseHp lowers the caller's own _hp
 * and hands a kill to Die.
 */
#include "enemies/enemy_touch_hero.h"

#include "core/game_interfaces.h"
#include "core/game_playing.h"
#include "heroes/player_manager.h"
#include "platform/core/game_object.h"
#include "platform/render/sprite_renderer.h"

namespace EnemyTouchHero {

engine::Vec2 KnockBack(engine::Vec2 from, engine::Vec2 to, float speed) { return (to - from).Normalized() * speed; }

bool Hurt(engine::GameObject* other, engine::GameObject& attacker, float damage, float knockBack,
          Enum::SourceDamage source) {
  if (!PlayerManager::CheckObjectPlayer(other)) return false;
  ITakeDamage* hero = other->GetComponent<ITakeDamage>();
  // A player object without ITakeDamage also answers false.
  if (!hero) return false;
  const engine::Vec2 velocity =
      knockBack == 0 ? engine::Vec2{}
                     : KnockBack(attacker.transform().position(), other->transform().position(), knockBack);
  hero->TakeDamage(source, &attacker, velocity, damage, false);
  return true;
}

bool LoseHp(float& _hp, float _damage, bool _isTimer, const engine::Event<>& _eventTakeDamage,
            const engine::Event<>& _eventDie, engine::GameObject& self) {
  // A dead enemy is inactive: a second bullet of the same step must not kill it again.
  if (_damage == 0 || !IsGamePlaying() || !self.activeInHierarchy()) return false;
  // With 10 points and hits of 4 the values run 6, 2, -2, and the third hit kills.
  _hp -= _damage;
  if (_hp <= 0) {
    Die(_eventDie, self);
    return true;
  }
  // Timer damage lowers the points without this event.
  if (!_isTimer) _eventTakeDamage.Invoke();
  return false;
}

void Die(const engine::Event<>& _eventDie, engine::GameObject& self) {
  // Fired first, so listeners are called before the object is switched off.
  _eventDie.Invoke();
  self.SetActive(false);
}

void FaceTravelX(engine::SpriteRenderer* sprite, engine::Vec2 _directionNomal) {
  if (sprite && _directionNomal.x != 0) sprite->SetFlipX(_directionNomal.x < 0);
}

}  // namespace EnemyTouchHero
