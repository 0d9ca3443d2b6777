/*
 * Runs a timed damage box on an object that is used again and again. Play switches the object on
 * and restarts the clock, each physics step of play then asks the physics system which colliders
 * lie in the box and hurts their owners, and Hide switches the object off when the time is up.
 * Play overwrites the time, strength and clock of the last run, while box size, offset and contact
 * filter stay as the data set them.
 */
#include "items/bullet_effect_hero.h"

#include <span>

#include "core/game_interfaces.h"
#include "core/game_playing.h"
#include "platform/core/codec.h"
#include "platform/core/world.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_system.h"

HT_DEFINE_ABSTRACT_COMPONENT(BulletEffectHeroBase)
HT_DEFINE_COMPONENT(BulletEffectHeroRed)
HT_DEFINE_COMPONENT(BulletEffectHeroBlue)
HT_DEFINE_COMPONENT(BulletEffectHeroGreen)

void BulletEffectHeroBase::Describe(engine::TypeBuilder<BulletEffectHeroBase>& t) {
  t.Field("_timeEffect", &BulletEffectHeroBase::_timeEffect);
  t.Field("_damagePerson", &BulletEffectHeroBase::_damagePerson);
  t.Field("_sizeBox", &BulletEffectHeroBase::_sizeBox);
  t.Field("_centerBox", &BulletEffectHeroBase::_centerBox);
  t.Field("_contactCollision", &BulletEffectHeroBase::_contactCollision);
  t.Field("_countCollision", &BulletEffectHeroBase::_countCollision);
  t.Field("_timeEffectCurrent", &BulletEffectHeroBase::_timeEffectCurrent);
  t.Method("Hide", &BulletEffectHeroBase::Hide);
}

void BulletEffectHeroRed::Describe(engine::TypeBuilder<BulletEffectHeroRed>&) {}
void BulletEffectHeroBlue::Describe(engine::TypeBuilder<BulletEffectHeroBlue>&) {}
void BulletEffectHeroGreen::Describe(engine::TypeBuilder<BulletEffectHeroGreen>&) {}

void BulletEffectHeroBase::Play(engine::Vec2 _localApply, float _time, float _damge) {
  gameObject().SetActive(true);
  transform().SetPosition3({_localApply.x, _localApply.y, 0});
  _timeEffect = _time;
  _damagePerson = _damge;
  _timeEffectCurrent = 0;
}

void BulletEffectHeroBase::Hide() { gameObject().SetActive(false); }

void BulletEffectHeroBase::FixedUpdate() {
  if (!IsGamePlaying()) return;
  _timeEffectCurrent += world().time().deltaTime;
  // Damage comes before the expiry test, so the step that overruns still hurts: a time of 0.05
  // with steps of 0.02 reaches 0.02, 0.04 and 0.06, and damage lands three times.
  DamageInsideBox();
  if (_timeEffectCurrent > _timeEffect) Hide();
}

void BulletEffectHeroBase::DamageInsideBox() {
  _countCollision = 0;
  if (!_physics) _physics = world().GetSystem<engine::PhysicsSystem>();
  if (!_physics) return;
  _countCollision = _physics->OverlapBox(transform().position() + _centerBox, _sizeBox, 0, _contactCollision,
                                        std::span<engine::Collider2D*>(_arrayCollision));
  // Keeps the loop inside the five-element array whatever count the query returns.
  if (_countCollision > kMaxCollision) _countCollision = kMaxCollision;
  for (int i = 0; i < _countCollision; ++i) {
    engine::Collider2D* found = _arrayCollision[static_cast<size_t>(i)];
    if (!found || found->destroyed()) continue;
    if (ITakeDamage* victim = found->gameObject().GetComponent<ITakeDamage>()) {
      // A strength of 30 gives 0.5 a step. Damage goes out per collider found, so an object with
      // two of them in the box is hurt twice.
      victim->TakeDamage(Enum::SourceDamage::BulletPlayer, &gameObject(), engine::Vec2{0, 0},
                         _damagePerson / 60.0f, true);
    }
  }
}
