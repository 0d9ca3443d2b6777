#pragma once
// One of the fog creature's strike areas (its tongue, its body in a leap): a box trigger on a
// child object, off except while the strike lasts, hurting the hero on every physics step it
// overlaps it. Placed for facing right; mirrored for a strike to the left.

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace engine {
class BoxCollider2D;
class Collider2D;
}  // namespace engine

class EnemyFogDamage final : public engine::Component {
  HT_COMPONENT(EnemyFogDamage, engine::Component)

 public:
  static constexpr float kDamage = 10;

  void Awake() override;
  void Start() override;
  // The step the overlap begins and every step it lasts.
  void OnTriggerEnter2D(engine::Collider2D& other) override { HitHero(other); }
  void OnTriggerStay2D(engine::Collider2D& other) override { HitHero(other); }

  void StartDamage(bool _isRight);
  void StopDamage();

  bool isDamaging() const;

 private:
  void HitHero(engine::Collider2D& other);

  float _damage = kDamage;
  engine::Handle<engine::BoxCollider2D> _boxCollider;
  engine::Vec2 _localCollider{};
};
