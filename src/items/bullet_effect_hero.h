#pragma once
// The lingering area a stopped energised bullet leaves: for its time, every physics step of
// play, it hurts what its box overlaps by a sixtieth of its strength. Pooled like the
// bullets; the three colours behave alike.

#include <array>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/physics/contact_filter_2d.h"

namespace engine {
class Collider2D;
class PhysicsSystem;
}

class BulletEffectHeroBase : public engine::Component {
  HT_COMPONENT(BulletEffectHeroBase, engine::Component)

 public:
  static constexpr int kMaxCollision = 5;

  void Play(engine::Vec2 _localApply, float _timeEffect, float _damge);
  void Hide();

  float timeEffect() const { return _timeEffect; }
  float damagePerson() const { return _damagePerson; }

  void FixedUpdate() override;

 private:
  void DamageInsideBox();

  float _timeEffect = 0;
  float _damagePerson = 0;
  engine::Vec2 _sizeBox{1, 1};
  engine::Vec2 _centerBox{0, 0};
  engine::ContactFilter2D _contactCollision;
  std::array<engine::Collider2D*, kMaxCollision> _arrayCollision{};
  // Found at the first physics step; a world keeps its systems for its whole life.
  const engine::PhysicsSystem* _physics = nullptr;
  int _countCollision = 0;
  float _timeEffectCurrent = 0;
};

class BulletEffectHeroRed final : public BulletEffectHeroBase {
  HT_COMPONENT(BulletEffectHeroRed, BulletEffectHeroBase)
};

class BulletEffectHeroBlue final : public BulletEffectHeroBase {
  HT_COMPONENT(BulletEffectHeroBlue, BulletEffectHeroBase)
};

class BulletEffectHeroGreen final : public BulletEffectHeroBase {
  HT_COMPONENT(BulletEffectHeroGreen, BulletEffectHeroBase)
};
