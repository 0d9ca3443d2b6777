/*
 * Builds the trap tests' small level and records what happens in it. The constructor registers the
 * two component types before anything is instantiated and hooks the world's event callback, so
 * fired events land in `events` as name and field pairs. The makers hand back references to
 * objects living in the world, with their `clock` pointed at the fixture's `step`. Steps advances
 * that counter along with the world, which is how a recorded hit gets its step number.
 */
#include "reach_fixture.h"

#include <algorithm>
#include <memory>

#include "platform/anim/animation_system.h"
#include "platform/core/codec.h"
#include "platform/core/game_object.h"
#include "platform/core/json.h"
#include "platform/core/object_template.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/rigidbody_2d.h"

namespace reach_test {

HT_DEFINE_COMPONENT(ReachTarget)
void ReachTarget::Describe(engine::TypeBuilder<ReachTarget>&) {}
HT_DEFINE_COMPONENT(ReachHero)
void ReachHero::Describe(engine::TypeBuilder<ReachHero>&) {}

ReachTest::ReachTest() {
  world->AddSystem(std::make_unique<engine::AnimationSystem>());
  world->types().Add<ReachTarget>();
  world->types().Add<ReachHero>();
  // Objects are told apart by name alone, so two objects sharing a name are counted together by
  // Events.
  world->onEventFired = [this](const engine::Component& c, const std::string& field) {
    events.emplace_back(c.gameObject().name(), field);
  };
}

engine::GameObject& ReachTest::Make(const std::string& json) {
  auto data = std::make_shared<const engine::Json>(engine::Json::parse(json));
  engine::GameObject* o = world->Instantiate(engine::ObjectTemplate::FromFile("test", data));
  // The result is returned by reference, so a null object has to end the test here.
  if (!o) throw std::runtime_error("could not make " + json);
  return *o;
}

ReachHero& ReachTest::Hero(engine::Vec2 at, engine::Vec2 size) {
  engine::GameObject& o = Object("Hero", at);
  o.SetTag("Hero Red");
  o.SetLayer(Layer("Player"));
  // Kinematic, so that moving it starts trigger contacts with still zones.
  o.AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
  o.AddComponent<engine::BoxCollider2D>()->SetSize(size);
  auto* h = o.AddComponent<ReachHero>();
  h->clock = &step;
  return *h;
}

ReachTarget& ReachTest::Target(engine::Vec2 at, engine::Vec2 size) {
  engine::GameObject& o = Object("Target", at);
  o.SetLayer(Layer("Enemy"));
  o.AddComponent<engine::BoxCollider2D>()->SetSize(size);
  auto* t = o.AddComponent<ReachTarget>();
  t->clock = &step;
  return *t;
}

engine::GameObject& ReachTest::Block(engine::Vec2 at, engine::Vec2 size, float rotation, const char* layer) {
  engine::GameObject& o = Object("Block", at);
  o.transform().SetRotation(rotation);
  o.SetLayer(Layer(layer));
  o.AddComponent<engine::BoxCollider2D>()->SetSize(size);
  return o;
}

void ReachTest::Steps(int count) {
  for (int i = 0; i < count; ++i) {
    // Counted before the frame runs, so a hit during the first step is stamped 1, not 0.
    ++step;
    Frames(1);
  }
}

int ReachTest::Events(const std::string& object, const std::string& field) const {
  return static_cast<int>(std::count(events.begin(), events.end(), std::make_pair(object, field)));
}

}  // namespace reach_test
