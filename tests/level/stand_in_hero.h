#pragma once
// Level-object tests stand a hero on their objects: a dynamic 0.6 x 1 box on "Player" tagged
// as the blue hero, which the roster's checks take for the hero without its controller.

#include "platform/physics/box_collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "support/hero_world.h"

namespace hero_test {

class StandInHeroTest : public HeroWorldTest {
 protected:
  engine::GameObject& Hero(engine::Vec2 at) {
    engine::GameObject& o = Object("HeroBlue", at);
    o.SetTag("Hero Blue");
    o.SetLayer(Layer("Player"));
    o.SetActive(false);
    o.AddComponent<engine::Rigidbody2D>()->SetFreezeRotation(true);
    o.AddComponent<engine::BoxCollider2D>()->SetSize({0.6f, 1});
    o.AddComponent<FakeHero>()->stype = Enum::PlayerStype::Blue;
    o.SetActive(true);
    return o;
  }
};

}  // namespace hero_test
