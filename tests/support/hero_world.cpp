#include "support/hero_world.h"

#include <algorithm>

#include "core/game_contain.h"
#include "core/game_manager.h"
#include "core/layer_manager.h"
#include "core/register_core_types.h"
#include "heroes/character_collision.h"
#include "heroes/character_hero_red.h"
#include "heroes/player_manager.h"
#include "heroes/register_hero_types.h"
#include "items/register_item_types.h"
#include "level/register_level_types.h"
#include "services/register_service_types.h"
#include "platform/core/codec.h"
#include "platform/core/log.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/capsule_collider_2d.h"
#include "platform/anim/anim_types.h"
#include "platform/physics/physics_types.h"
#include "platform/render/render_types.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/sprite_renderer.h"

namespace hero_test {

HT_DEFINE_COMPONENT(FakePad)
void FakePad::Describe(engine::TypeBuilder<FakePad>&) {}

HT_DEFINE_COMPONENT(FakeHero)
void FakeHero::Describe(engine::TypeBuilder<FakeHero>&) {}

// Counts the death before passing it on, and the null check lets a fake hero die in a test that
// built no roster.
void FakeHero::HeroDie() {
  ++deaths;
  if (PlayerManager::Instance) PlayerManager::Instance->HeroDie(stype);
}

// The helpers below look up these layer and tag names by string, so a rename here has to be made
// there too.
engine::Project GameProject() {
  engine::Json j = engine::Json::parse(R"({
    "layers": ["Default", "Player", "Ignore Player", "Enemy", "Ignore Enemy", "Ground", "Box", "Items",
               "UI", "Bullet Player", "Effect"],
    "noCollide": [["Player", "Ignore Player"], ["Ignore Player", "Enemy"], ["Bullet Player", "Player"],
                  ["Bullet Player", "Ignore Player"], ["Bullet Player", "Bullet Player"]],
    "tags": ["Hero Red", "Hero Blue", "Hero Green"],
    "gravity": [0, -9.8]
  })");
  return engine::Project::FromJson(j, "project.json");
}

HeroWorldTest::HeroWorldTest() {
  engine::Log::SetStderr(false);
  world = std::make_unique<engine::World>(GameProject(), engine::Assets(HEROTRIO_ASSETS));
  engine::RegisterPhysicsTypes(world->types());
  engine::RegisterRenderTypes(world->types());
  engine::RegisterAnimTypes(world->types());
  RegisterGameCoreTypes(world->types());
  RegisterItemTypes(world->types());
  RegisterHeroTypes(world->types());
  RegisterLevelTypes(world->types());
  RegisterServiceTypes(world->types());
  physics = world->AddSystem(std::make_unique<engine::PhysicsSystem>(*world));
  // Replaces the project's -9.8, so a body stays at the height it was placed at until a test calls
  // SetGravity.
  physics->SetGravity({0, 0});
  // Keeps the field name alone, so Fired adds up that event over all components. Hooked up before
  // the scene exists, so events fired during setup are counted as well.
  world->onEventFired = [this](const engine::Component&, const std::string& field) { firedEvents.push_back(field); };
  world->CreateScene("Test");
  LayerManager::ResolveLayers(world->project());
  world->CreateObject("GameContain").AddComponent<GameContain>();
  pad = world->CreateObject("Pad").AddComponent<FakePad>();
  GameManager::ChangeStatusGame(Enum::GameStatus::Playing);
}

HeroWorldTest::~HeroWorldTest() {
  // Members are destroyed in reverse order, so without this reset firedEvents would go before the
  // world whose callback appends to it. The statuses are put back afterwards so that a later test
  // in the same process does not inherit Playing.
  world.reset();
  GameManager::ChangeStatusGame(Enum::GameStatus::MenuGame);
  GameManager::ChangeStatusGameOld(Enum::GameStatus::MenuGame);
  engine::Log::SetStderr(true);
}

void HeroWorldTest::Frames(int count) {
  for (int i = 0; i < count; ++i) world->Tick(1.0f / 60.0f);
}

int HeroWorldTest::Fired(const std::string& field) const {
  return static_cast<int>(std::count(firedEvents.begin(), firedEvents.end(), field));
}

engine::GameObject& HeroWorldTest::Object(const std::string& name, engine::Vec2 at) {
  engine::GameObject& o = world->CreateObject(name);
  o.transform().SetPosition(at);
  return o;
}

// The box is 1 high and placed by its centre, hence half a unit below `top`: Ground(-5, 5, 0)
// gives a 10 x 1 box centred at (0, -0.5). x0 must be less than x1.
engine::GameObject& HeroWorldTest::Ground(float x0, float x1, float top) {
  engine::GameObject& g = Object("Ground", {(x0 + x1) * 0.5f, top - 0.5f});
  g.SetLayer(Layer("Ground"));
  g.AddComponent<engine::BoxCollider2D>()->SetSize({x1 - x0, 1});
  return g;
}

CharacterHeroRed& HeroWorldTest::RedHero(engine::Vec2 at) {
  engine::GameObject& o = Object("HeroRed", at);
  o.SetTag("Hero Red");
  o.SetLayer(Layer("Player"));
  // Inactive while it is put together, so the hero is first enabled with its body, capsule, probes
  // and sprite all in place.
  o.SetActive(false);
  auto* rb = o.AddComponent<engine::Rigidbody2D>();
  rb->SetFreezeRotation(true);
  o.AddComponent<engine::CapsuleCollider2D>()->SetSize({0.6f, 1});
  o.AddComponent<CharacterCollision>();
  o.AddComponent<engine::SpriteRenderer>();
  auto* hero = o.AddComponent<CharacterHeroRed>();
  o.SetActive(true);
  return *hero;
}

// The heroes are left inactive, and since FakeHero counts an appearance in OnEnable, `appears`
// stays 0 until one is switched on or Appear is called.
PlayerManager& HeroWorldTest::Roster(engine::Vec2 start, FakeHero*& red, FakeHero*& blue, FakeHero*& green) {
  auto make = [this](const char* name, const char* tag, Enum::PlayerStype stype) {
    engine::GameObject& o = Object(name, {0, 0});
    o.SetTag(tag);
    o.SetLayer(Layer("Player"));
    o.SetActive(false);
    FakeHero* h = o.AddComponent<FakeHero>();
    h->stype = stype;
    return h;
  };
  red = make("HeroRed", "Hero Red", Enum::PlayerStype::Red);
  blue = make("HeroBlue", "Hero Blue", Enum::PlayerStype::Blue);
  green = make("HeroGreen", "Hero Green", Enum::PlayerStype::Green);
  engine::GameObject& point = Object("PointStart", start);
  auto* roster = Object("PlayerManager", {0, 0}).AddComponent<PlayerManager>();
  roster->SetHeroes(red, blue, green);
  roster->SetPointStart(&point);
  return *roster;
}

}  // namespace hero_test
