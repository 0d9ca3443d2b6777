/*
 * Keeps the hits it takes in order of arrival, so a test can check one hit or their sum.
 */
#pragma once
// A damageable thing that records what hits it.

#include <vector>

#include "core/game_interfaces.h"
#include "platform/core/component.h"

namespace hero_test {

class FakeTarget final : public engine::Component, public ITakeDamage {
  HT_COMPONENT(FakeTarget, engine::Component)

 public:
  struct Hit {
    Enum::SourceDamage source;
    engine::GameObject* by;
    float damage;
    bool isTimer;
  };
  std::vector<Hit> hits;
  float Total() const {
    float t = 0;
    for (const Hit& h : hits) t += h.damage;
    return t;
  }
  // The position is dropped, and no health is kept, so a target goes on recording however much it
  // takes.
  void TakeDamage(Enum::SourceDamage s, engine::GameObject* o, engine::Vec2, float d, bool t) override {
    hits.push_back({s, o, d, t});
  }
};

}  // namespace hero_test
