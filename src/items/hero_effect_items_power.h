#pragma once
// The power's damaging area: every physics step of play it hurts each damageable object
// inside its circle trigger (never a hero) by a sixtieth of its damage per second.

#include <vector>

#include "items/hero_effect_items_base.h"
#include "platform/core/handle.h"

namespace engine {
class CircleCollider2D;
class GameObject;
}  // namespace engine

class HeroEffectItemsPower final : public HeroEffectItemsBase {
  HT_COMPONENT(HeroEffectItemsPower, HeroEffectItemsBase)

 public:
  static constexpr float kDamagePerSecond = 30;
  static constexpr size_t kReserveObjects = 32;

  void StartEffect() override;
  void StopEffect() override;

  const std::vector<engine::Handle<engine::GameObject>>& listObjEffective() const { return _listObjEffective; }

  void Awake() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

 private:
  float _damagePerSecond = kDamagePerSecond;
  engine::Handle<engine::CircleCollider2D> _collider;
  std::vector<engine::Handle<engine::GameObject>> _listObjEffective;
};
