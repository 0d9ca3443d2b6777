/*
 * Moves a shot in a straight line until its time runs out or it touches ground or the hero.
 * Whoever creates it must call AddPropertyBullet to give it a heading and speed, since both start
 * at zero. The contact rule is a free function so that other kinds of shot can share it.
 */
#include "bosses/bullet_boss_cogwell.h"

#include "core/game_interfaces.h"
#include "core/game_playing.h"
#include "core/layer_manager.h"
#include "heroes/player_manager.h"
#include "platform/core/codec.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/collider_2d.h"

HT_DEFINE_COMPONENT(BulletBossCogwell)

void BulletBossCogwell::Describe(engine::TypeBuilder<BulletBossCogwell>& t) {
  t.Field("_damageBullet", &BulletBossCogwell::_damageBullet)
      .Field("_eventCollision", &BulletBossCogwell::_eventCollision)
      .Field("_timeExist", &BulletBossCogwell::_timeExist)
      .Field("_directionMove", &BulletBossCogwell::_directionMove)
      .Field("_speedBullet", &BulletBossCogwell::_speedBullet)
      .Field("_timeExistCurrent", &BulletBossCogwell::_timeExistCurrent)
      .Method("Hide", &BulletBossCogwell::Hide);
}

void BulletBossCogwell::AddPropertyBullet(float _speed, engine::Vec2 _directionMove_) {
  // The direction is used as given, so its length scales the speed: (1, 0) at speed 5 covers 5
  // units a second, (2, 0) covers 10.
  _timeExistCurrent = 0;
  _directionMove = _directionMove_;
  _speedBullet = _speed;
}

void BulletBossCogwell::Update() {
  // While the game is not playing, the shot neither moves nor ages.
  if (!IsGamePlaying()) return;
  const float dt = world().time().deltaTime;
  _timeExistCurrent += dt;
  // Removal waits for the end of the frame: the bullet still makes this last move.
  if (_timeExist < _timeExistCurrent) Hide();
  transform().SetPosition(transform().position() + _directionMove * (_speedBullet * dt));
}

void BulletBossCogwell::Hide() {
  // The lifetime and a contact can both end the shot in one frame; the check keeps it from being
  // destroyed twice.
  if (!gameObject().destroyed()) world().Destroy(gameObject());
}

void BulletBossCogwell::OnTriggerEnter2D(engine::Collider2D& other) {
  CogwellShotContact(*this, other, _eventCollision, _damageBullet);
}

void CogwellShotContact(engine::Component& shot, engine::Collider2D& other, const engine::Event<>& eventCollision,
                        float damage) {
  // Two touches in one step: the shot is already spent on the first.
  engine::GameObject& self = shot.gameObject();
  if (self.destroyed()) return;
  engine::GameObject& hit = other.gameObject();
  const bool ground = hit.layer() == LayerManager::layerGround;
  // Ground is tested first and needs no player check. Other objects leave the shot untouched.
  if (!ground && !PlayerManager::CheckObjectPlayer(&hit)) return;
  ITakeDamage* hero = ground ? nullptr : hit.GetComponent<ITakeDamage>();
  // Marked as destroyed before the event and the damage, so a contact raised by either meets the
  // check at the top and cannot hurt twice.
  shot.world().Destroy(self);
  eventCollision.Invoke();
  if (hero) hero->TakeDamage(Enum::SourceDamage::Boss, &self, engine::Vec2{0, 0}, damage, false);
}
