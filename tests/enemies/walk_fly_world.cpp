/*
 * Sets up the small world the enemy tests run in and records what happens there. The constructor
 * registers the enemy types before anything is spawned, turns load errors into test failures and
 * logs fired events, which FiredBy later counts. Spawn and SpawnJson both go through a template,
 * while Hero builds its object by hand and hands it to a new roster.
 */
#include "walk_fly_world.h"

#include <algorithm>

#include "core/math_game.h"
#include "enemies/register_enemy_types.h"
#include "heroes/player_manager.h"
#include "platform/core/codec.h"
#include "platform/core/game_object.h"
#include "platform/core/load_error.h"
#include "platform/core/object_template.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/rigidbody_2d.h"

namespace enemy_test {

HT_DEFINE_COMPONENT(HitHero)
void HitHero::Describe(engine::TypeBuilder<HitHero>&) {}

EnemyWorldTest::EnemyWorldTest() {
  RegisterEnemyTypes(world->types());
  world->onLoadError = [](const engine::LoadError& e) {
    ADD_FAILURE() << e.file() << ": " << e.jsonPath() << ": " << e.problem();
  };
  world->CreateObject("MathGame").AddComponent<MathGame>();
  world->onEventFired = [this](const engine::Component& c, const std::string& field) {
    firedEvents.push_back(field);
    fired.emplace_back(c.gameObject().name(), field);
  };
}

engine::GameObject& EnemyWorldTest::Spawn(const std::string& prefab, engine::Vec2 at) {
  const std::string file = "prefabs/" + prefab + ".json";
  engine::GameObject* o = world->Instantiate(engine::ObjectTemplate::FromFile(file, world->TemplateData(file)), at, 0);
  EXPECT_NE(o, nullptr) << file;
  return *o;
}

engine::GameObject& EnemyWorldTest::SpawnJson(const engine::Json& data, engine::Vec2 at) {
  // The template shares a heap copy, so the caller's JSON may go out of scope or change
  // afterwards.
  auto shared = std::make_shared<const engine::Json>(data);
  engine::GameObject* o = world->Instantiate(engine::ObjectTemplate::FromFile("test.json", shared), at, 0);
  EXPECT_NE(o, nullptr);
  return *o;
}

HitHero& EnemyWorldTest::Hero(engine::Vec2 at) {
  engine::GameObject& o = Object("Hero", at);
  o.SetTag("Hero Green");
  o.SetLayer(Layer("Player"));
  o.AddComponent<engine::Rigidbody2D>()->SetFreezeRotation(true);
  o.AddComponent<engine::BoxCollider2D>()->SetSize({0.6f, 1});
  HitHero* hero = o.AddComponent<HitHero>();
  // Each call makes another roster and repoints the field, so a test should call Hero() once.
  roster = Object("PlayerManager", {0, 0}).AddComponent<PlayerManager>();
  roster->SetHeroes(nullptr, nullptr, hero);
  return *hero;
}

int EnemyWorldTest::FiredBy(const std::string& object, const std::string& field) const {
  // Matches by name, so objects that share a name are counted together.
  return static_cast<int>(std::count(fired.begin(), fired.end(), std::make_pair(object, field)));
}

}  // namespace enemy_test
