#pragma once
// A tiny level for the walking, flying and shooting enemies: the hero fixture's world with the
// enemy classes known, the vision test's instance, enemies made from their shipped templates
// and a recording hero that the roster reports as the player.

#include <string>
#include <vector>

#include "heroes/character_stype_base.h"
#include "platform/core/game_object.h"
#include "platform/core/json.h"
#include "support/hero_world.h"

class PlayerManager;

namespace enemy_test {

// A hero with a body that records every hit it takes.
class HitHero final : public CharacterStypeBase {
  HT_COMPONENT(HitHero, CharacterStypeBase)

 public:
  struct Hit {
    Enum::SourceDamage source;
    engine::GameObject* by;
    engine::Vec2 velocity;
    float damage;
    engine::Vec2 at;    // the hero's position when hit
    engine::Vec2 from;  // the attacker's
  };
  std::vector<Hit> hits;

  void Appear() override {}
  void Disappear() override {}
  engine::Vec2 GetLocalCharacter() const override { return transform().position(); }
  void SetLocalCharacter(engine::Vec2 p, bool) override { transform().SetPosition(p); }
  void SetStatusCharacter(Enum::PlayerStatus) override {}
  void TakeDamage(Enum::SourceDamage s, engine::GameObject* o, engine::Vec2 v, float d, bool) override {
    hits.push_back({s, o, v, d, transform().position(), o ? o->transform().position() : engine::Vec2{}});
  }
};

class EnemyWorldTest : public hero_test::HeroWorldTest {
 protected:
  EnemyWorldTest();

  // A copy of a shipped template, placed at `at`.
  engine::GameObject& Spawn(const std::string& prefab, engine::Vec2 at);
  // An object built from template data given here.
  engine::GameObject& SpawnJson(const engine::Json& data, engine::Vec2 at);
  // The recording hero: a 0.6 x 1 box on a body, on the player layer, reported by a roster
  // as the hero on screen (the roster's green slot).
  HitHero& Hero(engine::Vec2 at);
  int FiredBy(const std::string& object, const std::string& field) const;

  PlayerManager* roster = nullptr;
  std::vector<std::pair<std::string, std::string>> fired;  // object name, event field
};

}  // namespace enemy_test
