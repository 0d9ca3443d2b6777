/*
 * Builds a world for boss fight tests and gives the tests control over it. The constructor
 * registers the hero, enemy and boss types, then sets up the roster whose green hero HeroObject
 * and PutHero act on. Objects are made from JSON text, random outcomes are fixed in advance by
 * choosing a seed, and Until steps frames while waiting for a condition.
 */
#include "bosses/boss_world.h"

#include "bosses/gui_map_boss.h"
#include "bosses/register_boss_types.h"
#include "core/math_game.h"
#include "enemies/register_enemy_types.h"
#include "heroes/player_manager.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/ui/image.h"

namespace boss_test {

BossWorldTest::BossWorldTest() {
  world->types().Add<hero_test::FakeHero>();
  RegisterEnemyTypes(world->types());
  RegisterBossTypes(world->types());
  roster = &Roster({0, 0}, red, blue, green);
  roster->ResetAllHero();
  green->gameObject().SetActive(true);
  Frames(1);
}

engine::ObjectTemplate BossWorldTest::Template(const std::string& json) {
  return engine::ObjectTemplate::FromFile("test.json", std::make_shared<const engine::Json>(engine::Json::parse(json)));
}

engine::GameObject& BossWorldTest::Spawn(const std::string& json, engine::Vec2 at) {
  engine::GameObject* made = world->Instantiate(Template(json), at, 0);
  EXPECT_NE(made, nullptr) << json;
  return *made;
}

engine::GameObject& BossWorldTest::HeroObject() const { return green->gameObject(); }

// The text ends after a comma inside the components array, so the caller must append a further
// component and close both array and object. capsuleSize is pasted in unquoted and must already be
// valid JSON.
std::string BossBodyJson(const std::string& name, const std::string& capsuleSize) {
  return R"({"name": ")" + name + R"(", "layer": "Enemy", "components": [
    {"type": "Rigidbody2D", "freezeRotation": true, "gravityScale": 0},
    {"type": "CapsuleCollider2D", "size": )" +
         capsuleSize + R"(},
    {"type": "CharacterCollision"},
    {"type": "SpriteRenderer"},
    {"type": "Animator", "controller": {"parameters": {"isAppear": false, "isMove": false, "isAttack": false,
      "attack": 0, "isDie": false}, "entry": "Still", "states": {"Still": {"clip": {"frames": ["sprites/box_wood.svg"],
      "length": 1, "loop": true}}}}},
    )";
}

engine::Image* BossWorldTest::MakeHealthBar() {
  engine::GameObject& gui = Object("Gui", {0, 0});
  engine::Image* bar = gui.AddComponent<engine::Image>();
  gui.AddComponent<GUIMapBoss>()->SetImageHealth(bar);
  return bar;
}

void BossWorldTest::MakeHeroTouchable() {
  engine::GameObject& hero = HeroObject();
  hero.AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
  hero.AddComponent<engine::BoxCollider2D>()->SetSize({0.6f, 1});
  PutHero({40, 0});
}

// Draws from a copy, so the world's generator stays just before the matching draw. For r = 37, the
// world's next Range(0, 100) also gives 37, unless something else draws first.
void BossWorldTest::DrawNext(int r) {
  engine::Random& random = world->random();
  for (uint32_t seed = 1; seed < 100000; ++seed) {
    random.Seed(seed);
    engine::Random copy = random;
    if (copy.Range(0, 100) == r) return;
  }
  FAIL() << "no seed draws " << r;
}

void BossWorldTest::SeedWhere(const std::function<bool(engine::Random&)>& draws) {
  for (uint32_t seed = 1; seed < 400000; ++seed) {
    world->random().Seed(seed);
    engine::Random copy = world->random();
    if (draws(copy)) {
      // Seeding again restores the start of the sequence even if the callback drew from the
      // world's generator.
      world->random().Seed(seed);
      return;
    }
  }
  FAIL() << "no seed draws that";
}

// A condition that already holds returns 0 without a frame. A limit of 0.5 allows 30 frames, and
// running out records a failure but still returns 0.5.
float BossWorldTest::Until(const std::function<bool()>& done, float limit) {
  int frames = 0;
  while (!done() && frames < static_cast<int>(limit * 60)) {
    Frames(1);
    ++frames;
  }
  EXPECT_TRUE(done()) << "not within " << limit << " s";
  return frames / 60.0f;
}

void BossWorldTest::PutHero(engine::Vec2 at) { HeroObject().transform().SetPosition(at); }

}  // namespace boss_test
