#pragma once
// A hero's bullet, one pooled copy: flies straight in physics steps of play, hurts the first
// damageable thing it touches, stops at ground and boxes (leaving a hit effect when the shot
// was energised) and vanishes after its flight time. The three colours behave alike.

#include "items/property_bullet_hero.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace engine {
class Animator;
class Collider2D;
class SpriteRenderer;
}  // namespace engine
class BulletEffectHeroBase;

class BulletHeroBase : public engine::Component {
  HT_COMPONENT(BulletHeroBase, engine::Component)

 public:
  static constexpr const char* skind = "skind";

  void PlayBullet(engine::Vec2 _localAppear, engine::Vec2 _direction, const PropertyBulletHero& _propertyBullet,
                  bool _isEffect);
  void Hide();

  const PropertyBulletHero& propertyBullet() const { return _propertyBullet; }
  engine::Vec2 direction() const { return _direction; }
  bool isEffect() const { return _isEffect; }
  float timeExitsCurrent() const { return _timeExitsCurrent; }

  void Awake() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 protected:
  // A free hit effect of the bullet's own colour.
  virtual BulletEffectHeroBase* TakeEffect() const = 0;

 private:
  void StopBullet();

  engine::Event<> _eventCollision;
  PropertyBulletHero _propertyBullet;
  engine::Vec2 _direction{1, 0};
  float _timeExitsCurrent = 0;
  bool _isEffect = false;
  bool _isAction = false;
  engine::Handle<engine::Animator> _animator;
  engine::Handle<engine::SpriteRenderer> _spriteBullet;
};

class BulletHeroRed final : public BulletHeroBase {
  HT_COMPONENT(BulletHeroRed, BulletHeroBase)

 protected:
  BulletEffectHeroBase* TakeEffect() const override;
};

class BulletHeroBlue final : public BulletHeroBase {
  HT_COMPONENT(BulletHeroBlue, BulletHeroBase)

 protected:
  BulletEffectHeroBase* TakeEffect() const override;
};

class BulletHeroGreen final : public BulletHeroBase {
  HT_COMPONENT(BulletHeroGreen, BulletHeroBase)

 protected:
  BulletEffectHeroBase* TakeEffect() const override;
};
