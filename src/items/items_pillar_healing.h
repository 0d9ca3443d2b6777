#pragma once
// A healing pillar: every physics step of play it heals each hero standing in its area by a
// sixtieth of its per-second rate. A hero is listed once per collider it has inside.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace engine {
class Collider2D;
}
class EffectiveItemsPlussHp;

class ItemsPillarHealing final : public engine::Component {
  HT_COMPONENT(ItemsPillarHealing, engine::Component)

 public:
  static constexpr float kHealingPerSecond = 3;
  // Room for a few heroes' colliders, so entering never allocates during play.
  static constexpr size_t kReservedEntries = 8;

  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

  size_t countInside() const { return _listObjEffective.size(); }
  bool isEffect() const { return _isEffect; }

 private:
  float _healingPerSecond = kHealingPerSecond;
  std::vector<engine::Handle<EffectiveItemsPlussHp>> _listObjEffective;
  bool _isEffect = false;
};
