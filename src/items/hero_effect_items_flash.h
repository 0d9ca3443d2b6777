#pragma once
// The short flashes: health shows for at least its time and as long as the heal state lasts;
// life shows for its time and then hides itself.

#include "items/hero_effect_items_base.h"

class HeroEffectItemsHp final : public HeroEffectItemsBase {
  HT_COMPONENT(HeroEffectItemsHp, HeroEffectItemsBase)

 public:
  static constexpr float kTimeEffect = 0.5f;

  void StartEffect() override;
  void StopEffect() override;
  void FixedUpdate() override;

  bool isStopEffect() const { return _isStopEffect; }

 private:
  float _timeEffect = kTimeEffect;
  float _timeEffectCurrent = 0;
  bool _isStopEffect = false;  // true: no stop asked for yet
};

class HeroEffectItemsLife final : public HeroEffectItemsBase {
  HT_COMPONENT(HeroEffectItemsLife, HeroEffectItemsBase)

 public:
  static constexpr float kTimeEffect = 0.5f;

  void StartEffect() override;
  void FixedUpdate() override;

 private:
  float _timeEffect = kTimeEffect;
  float _timeEffectCurrent = 0;
};
