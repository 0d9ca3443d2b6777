#pragma once
// A tiny level for the reaching and exploding traps: objects made from JSON text as level data
// would make them, a touchable hero and a damageable non-hero that record every hit, and a
// count of designer-bound events per object.

#include <string>
#include <utility>
#include <vector>

#include "core/game_interfaces.h"
#include "core/player_roster.h"
#include "platform/core/component.h"
#include "support/hero_world.h"

namespace reach_test {

struct Hit {
  Enum::SourceDamage source;
  engine::GameObject* by;
  engine::Vec2 velocity;
  float damage;
  bool isTimer;
  int step;
};

class ReachTarget : public engine::Component, public ITakeDamage {
  HT_COMPONENT(ReachTarget, engine::Component)

 public:
  std::vector<Hit> hits;
  int* clock = nullptr;
  void TakeDamage(Enum::SourceDamage s, engine::GameObject* o, engine::Vec2 v, float d, bool t) override {
    hits.push_back({s, o, v, d, t, clock ? *clock : 0});
  }
  float Total() const {
    float t = 0;
    for (const Hit& h : hits) t += h.damage;
    return t;
  }
};

// Counts as the player: on the "Player" layer with a hero component.
class ReachHero final : public ReachTarget, public IPlayerHero {
  HT_COMPONENT(ReachHero, ReachTarget)
};

class ReachTest : public hero_test::HeroWorldTest {
 protected:
  ReachTest();

  // An object (with children) from one OBJECT of level data, placed in the test scene.
  engine::GameObject& Make(const std::string& json);
  // A hero of `size` centred at `at`, on the player layer.
  ReachHero& Hero(engine::Vec2 at, engine::Vec2 size = {0.6f, 1});
  // A damageable non-hero box.
  ReachTarget& Target(engine::Vec2 at, engine::Vec2 size = {0.5f, 0.5f});
  // A solid box on `layer`.
  engine::GameObject& Block(engine::Vec2 at, engine::Vec2 size, float rotation = 0, const char* layer = "Ground");
  // Physics steps of 1/60 s, counted by `step`.
  void Steps(int count);
  int Events(const std::string& object, const std::string& field) const;

  int step = 0;
  std::vector<std::pair<std::string, std::string>> events;  // object name, event field
};

}  // namespace reach_test
