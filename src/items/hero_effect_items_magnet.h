#pragma once
// The magnet's pulling area: pickups that enter its circle trigger during play are drawn in a
// straight line towards it, each frame of play, until they leave it (or are collected on
// reaching the hero).

#include <vector>

#include "items/hero_effect_items_base.h"
#include "platform/core/handle.h"

namespace engine {
class CircleCollider2D;
class GameObject;
}  // namespace engine

class HeroEffectItemsMagnet final : public HeroEffectItemsBase {
  HT_COMPONENT(HeroEffectItemsMagnet, HeroEffectItemsBase)

 public:
  static constexpr float kSpeedMove = 1;
  // Room for the pickups inside at once before the list has to grow.
  static constexpr size_t kReserveItems = 32;

  void StartEffect() override;
  void StopEffect() override;

  const std::vector<engine::Handle<engine::GameObject>>& listItemsEffect() const { return _listItemsEffect; }

  void Awake() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

 private:
  float _speedMove = kSpeedMove;  // world units per second
  engine::Handle<engine::CircleCollider2D> boxcollider;
  std::vector<engine::Handle<engine::GameObject>> _listItemsEffect;
};
