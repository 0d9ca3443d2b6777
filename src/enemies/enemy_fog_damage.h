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
  void OnTriggerStay2D(engine::Collider2D& other) override;

  void StartDamage(bool _isRight);
  void StopDamage();

  bool isDamaging() const;

 private:
  float _damage = kDamage;
  engine::Handle<engine::BoxCollider2D> _boxCollider;
  engine::Vec2 _localCollider{};
};
