#pragma once
// The hero fixture with the arena's and the bosses' classes known, a roster of stand-in
// heroes (the green one, first in, is where the bosses look for the hero), and helpers to
// place objects from level data and to count what a fight has made.

#include <functional>
#include <memory>
#include <string>

#include "platform/core/json.h"
#include "platform/core/object_template.h"
#include "support/hero_world.h"

class PlayerManager;
namespace engine {
class Image;
class Random;
}

namespace boss_test {

// The start of a boss's level data up to its own component: a body without gravity, its
// probes, a sprite and a controller holding the bosses' parameters in one still state (the
// tests make the clip events themselves).
std::string BossBodyJson(const std::string& name, const std::string& capsuleSize);

class BossWorldTest : public hero_test::HeroWorldTest {
 protected:
  BossWorldTest();

  // An object made from level data (an OBJECT as a scene file writes it) at `at`.
  engine::GameObject& Spawn(const std::string& json, engine::Vec2 at);
  static engine::ObjectTemplate Template(const std::string& json);
  // Root objects of the scene that carry a T (active or not).
  template <class T>
  int CountRoots(bool activeOnly) const;
  // Where the bosses see the hero.
  void PutHero(engine::Vec2 at);
  engine::GameObject& HeroObject() const;
  // A health bar named "Gui" (its filled image) and a touchable hero far from the boss.
  engine::Image* MakeHealthBar();
  void MakeHeroTouchable();
  // Turns the seeded generator until its next integer draw from 0 to 99 is `r`.
  void DrawNext(int r);
  // Seeds the generator so that what `draws` takes from a copy of it satisfies it.
  void SeedWhere(const std::function<bool(engine::Random&)>& draws);
  // Frames until `done` holds, at most `limit` seconds; the seconds it took.
  float Until(const std::function<bool()>& done, float limit);

  PlayerManager* roster = nullptr;
  hero_test::FakeHero* red = nullptr;
  hero_test::FakeHero* blue = nullptr;
  hero_test::FakeHero* green = nullptr;
};

}  // namespace boss_test

#include "platform/core/game_object.h"
#include "platform/core/scene.h"

template <class T>
int boss_test::BossWorldTest::CountRoots(bool activeOnly) const {
  int n = 0;
  for (const auto& root : world->activeScene()->roots()) {
    if (root->destroyed() || (activeOnly && !root->activeSelf())) continue;
    if (root->GetComponent<T>()) ++n;
  }
  return n;
}
