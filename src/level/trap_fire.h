#pragma once
// Fire: burns every hero inside it a little each physics step, as continuous damage.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"

class TrapFire final : public engine::Component {
  HT_COMPONENT(TrapFire, engine::Component)

 public:
  // Room for the heroes listed at once (one on screen, each contact listed), so that entering
  // allocates nothing while a level runs.
  static constexpr size_t kListReserve = 8;
  // Per-second damage becomes per-step damage by this divisor, whatever the step rate.
  static constexpr float kStepsPerSecond = 60;

  void Awake() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

  bool isEffect() const { return _isEffect; }
  size_t listed() const { return _listObjDamage.size(); }

 private:
  float _damagePerSecond = 0;
  std::vector<engine::Handle<engine::GameObject>> _listObjDamage;
  bool _isEffect = false;
};
