/*
 * Carries a bullet from launch to stop. PlayBullet loads the settings of the shot, FixedUpdate
 * moves it and counts its flight time, and OnTriggerEnter2D decides what a touch means. A damaging
 * hit and a touch of ground or box both end in StopBullet, which may leave an area effect, while a
 * flight that runs out of time goes straight to Hide and leaves none.
 */
#include "items/bullet_hero.h"

#include "core/game_interfaces.h"
#include "core/game_playing.h"
#include "core/layer_manager.h"
#include "core/player_roster.h"
#include "items/bullet_effect_hero.h"
#include "items/pool_bullet_hero.h"
#include "platform/anim/animator.h"
#include "platform/core/codec.h"
#include "platform/core/world.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/sprite_renderer.h"

HT_DEFINE_ABSTRACT_COMPONENT(BulletHeroBase)
HT_DEFINE_COMPONENT(BulletHeroRed)
HT_DEFINE_COMPONENT(BulletHeroBlue)
HT_DEFINE_COMPONENT(BulletHeroGreen)

void BulletHeroBase::Describe(engine::TypeBuilder<BulletHeroBase>& t) {
  t.Field("_eventCollision", &BulletHeroBase::_eventCollision);
  t.Field("_propertyBullet", &BulletHeroBase::_propertyBullet);
  t.Field("_direction", &BulletHeroBase::_direction);
  t.Field("_timeExitsCurrent", &BulletHeroBase::_timeExitsCurrent);
  t.Field("_isEffect", &BulletHeroBase::_isEffect);
  t.Field("_isAction", &BulletHeroBase::_isAction);
  t.Field("_spriteBullet", &BulletHeroBase::_spriteBullet);
  t.Method("Hide", &BulletHeroBase::Hide);
}

void BulletHeroRed::Describe(engine::TypeBuilder<BulletHeroRed>&) {}
void BulletHeroBlue::Describe(engine::TypeBuilder<BulletHeroBlue>&) {}
void BulletHeroGreen::Describe(engine::TypeBuilder<BulletHeroGreen>&) {}

// The colour decides just which pool call supplies the effect; StopBullet starts it the same way
// for all three.
BulletEffectHeroBase* BulletHeroRed::TakeEffect() const { return PoolBulletHero::GetBulletEffectHeroRed(); }
BulletEffectHeroBase* BulletHeroBlue::TakeEffect() const { return PoolBulletHero::GetBulletEffectHeroBlue(); }
BulletEffectHeroBase* BulletHeroGreen::TakeEffect() const { return PoolBulletHero::GetBulletEffectHeroGreen(); }

void BulletHeroBase::Awake() {
  if (engine::Animator* animator = GetComponent<engine::Animator>()) _animator = animator->handle<engine::Animator>();
  // A renderer already set through the described field is kept; the one on this object is the
  // fallback.
  if (!_spriteBullet) {
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) _spriteBullet = sprite->handle<engine::SpriteRenderer>();
  }
}

void BulletHeroBase::PlayBullet(engine::Vec2 _localAppear, engine::Vec2 _directionShot,
                                const PropertyBulletHero& _property, bool _isEffectShot) {
  gameObject().SetActive(true);
  transform().SetPosition3({_localAppear.x, _localAppear.y, 0});
  _propertyBullet = _property;
  _direction = _directionShot;
  _isEffect = _isEffectShot;
  _timeExitsCurrent = 0;
  // Unflipped only for a positive x, so a vertical shot such as (0, 1) is flipped just like a
  // leftward one.
  if (engine::SpriteRenderer* sprite = _spriteBullet.get()) sprite->SetFlipX(!(_direction.x > 0));
  int level = static_cast<int>(_propertyBullet.levelBullet);
  // A level outside 0 to 4 leaves the animator parameter as it was before this shot.
  if (engine::Animator* animator = _animator.get(); animator && level >= 0 && level <= 4) {
    animator->SetFloat(skind, static_cast<float>(level));
  }
  _isAction = true;
}

void BulletHeroBase::FixedUpdate() {
  if (!IsGamePlaying() || !_isAction) return;
  float dt = world().time().deltaTime;
  // The direction is not normalised here, so its length scales the speed: at speed 5 and a step of
  // 0.02, (1, 0) moves 0.1 and (2, 0) moves 0.2.
  transform().SetPosition(transform().position() + _direction * (_propertyBullet.speedMoveBullet * dt));
  _timeExitsCurrent += dt;
  if (_timeExitsCurrent > _propertyBullet.timeExistBullet) Hide();
}

void BulletHeroBase::OnTriggerEnter2D(engine::Collider2D& other) {
  // A bullet that has already stopped in this step hits nothing more.
  if (!gameObject().activeInHierarchy()) return;
  engine::GameObject& target = other.gameObject();
  // Tested before the damage lookup, so a damageable player object is neither hurt nor stops the
  // bullet.
  if (IsPlayerObject(&target)) return;
  if (ITakeDamage* victim = target.GetComponent<ITakeDamage>()) {
    victim->TakeDamage(Enum::SourceDamage::BulletPlayer, &gameObject(), engine::Vec2{0, 0},
                       _propertyBullet.damageBullet, false);
    StopBullet();
    // Without this return a damageable object on the ground or box layer would stop the bullet
    // twice, asking for a second effect and raising the event again.
    return;
  }
  if (target.layer() == LayerManager::layerGround || target.layer() == LayerManager::layerBox) StopBullet();
}

void BulletHeroBase::StopBullet() {
  if (_isEffect) {
    if (BulletEffectHeroBase* effect = TakeEffect()) {
      effect->Play(transform().position(), _propertyBullet.timeExistEffectBullet, _propertyBullet.damageEffectBullet);
    }
  }
  Hide();
}

void BulletHeroBase::Hide() {
  // Listeners run while the object is still active, and they hear of every ending: hit, ground,
  // box or timeout.
  _eventCollision.Invoke();
  gameObject().SetActive(false);
}
