// The platform and box templates with their clips: every template loads with its controller's
// events bound; the crumbling platform's clips hide it, show it re-forming and make it whole
// again; the crate's clip puts it away at the end of its break.

#include <gtest/gtest.h>

#include <string>

#include "level/box_break.h"
#include "level/box_move_push.h"
#include "level/platform_flash.h"
#include "level/platform_move.h"
#include "level/platform_move_collision.h"
#include "level/rotate_object.h"
#include "platform/anim/animation_system.h"
#include "platform/anim/animator.h"
#include "platform/core/log.h"
#include "platform/core/object_template.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/sprite_renderer.h"
#include "stand_in_hero.h"

namespace hero_test {
namespace {

class LevelObjectTemplateTest : public StandInHeroTest {
 protected:
  LevelObjectTemplateTest() { world->AddSystem(std::make_unique<engine::AnimationSystem>()); }

  engine::GameObject& Instantiate(const std::string& file, engine::Vec2 at = {0, 0}) {
    // Must be in place before Instantiate, so that a template that fails to load puts its first
    // logged line into the failure message.
    engine::LogCapture log;
    engine::GameObject* o = world->Instantiate(engine::ObjectTemplate::FromFile(file, world->TemplateData(file)), at,
                                               0);
    EXPECT_NE(o, nullptr) << (log.lines().empty() ? "" : log.lines()[0].text);
    return *o;
  }
};

struct TemplateCase {
  const char* file;
  const char* layer;
  // A plain function pointer lets each row name its component type through Has, with no need for a
  // test per type.
  bool (*has)(const engine::GameObject&);
};

class TemplateLoadTest : public LevelObjectTemplateTest, public ::testing::WithParamInterface<TemplateCase> {};

// The sprite is required of every template alongside its own component. The closing frames let the
// loaded object run after the checks.
TEST_P(TemplateLoadTest, LoadsOnItsLayerWithItsComponent) {
  engine::GameObject& o = Instantiate(GetParam().file);
  EXPECT_EQ(o.layer(), Layer(GetParam().layer));
  EXPECT_TRUE(GetParam().has(o));
  EXPECT_NE(o.GetComponent<engine::SpriteRenderer>(), nullptr);
  Frames(3);
}

template <class T>
bool Has(const engine::GameObject& o) {
  return o.GetComponent<T>() != nullptr;
}

INSTANTIATE_TEST_SUITE_P(Templates, TemplateLoadTest,
                         ::testing::Values(TemplateCase{"prefabs/platform_move.json", "Ground", &Has<PlatformMove>},
                                           TemplateCase{"prefabs/platform_move_collision.json", "Ground",
                                                        &Has<PlatformMoveCollision>},
                                           TemplateCase{"prefabs/platform_flash.json", "Ground", &Has<PlatformFlash>},
                                           TemplateCase{"prefabs/box_break.json", "Box", &Has<BoxBreak>},
                                           TemplateCase{"prefabs/box_move_push.json", "Box", &Has<BoxMovePush>},
                                           TemplateCase{"prefabs/rotate_object.json", "Default", &Has<RotateObject>}));

// Times count from the hero's jump. Half a second of standing leaves the platform Whole; 0.1 s
// after the jump it is Breaking without a collider, at 0.5 s its sprite is hidden, at 2.1 s it is
// Reforming and solid again, and at 2.6 s it is Whole.
TEST_F(LevelObjectTemplateTest, CrumblingPlatformClipsHideItThenMakeItWholeAgain) {
  // Gravity keeps the hero resting on the platform until its upward velocity lifts it off.
  SetGravity({0, -9.8f});
  engine::GameObject& o = Instantiate("prefabs/platform_flash.json");
  auto* animator = o.GetComponent<engine::Animator>();
  auto* sprite = o.GetComponent<engine::SpriteRenderer>();
  auto* collider = o.GetComponent<engine::BoxCollider2D>();
  engine::GameObject& hero = Hero({0, 0.76f});
  Run(0.5f);
  EXPECT_EQ(animator->currentState(), "Whole");
  hero.GetComponent<engine::Rigidbody2D>()->SetVelocity({0, 6});
  Run(0.1f);
  EXPECT_EQ(animator->currentState(), "Breaking");
  EXPECT_FALSE(collider->enabled());
  Run(0.4f);
  EXPECT_FALSE(sprite->enabled()) << "the breaking clip hides it";
  hero.transform().SetPosition({10, 10});  // out of the way
  // A static body does not fall, so the hero cannot come back and disturb the platform while it
  // re-forms.
  hero.GetComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Static);
  Run(1.6f);  // 2 s after breaking
  EXPECT_EQ(animator->currentState(), "Reforming");
  EXPECT_TRUE(sprite->enabled());
  EXPECT_TRUE(collider->enabled());
  Run(0.5f);
  EXPECT_EQ(animator->currentState(), "Whole");
  // The parameter that drives the controller has to return to 0 as well; the state name alone
  // would not show that.
  EXPECT_EQ(animator->GetFloat(PlatformFlash::_paramestorStatus), 0.0f);
}

TEST_F(LevelObjectTemplateTest, CrateClipPutsItAwayAtTheEndOfItsBreak) {
  engine::GameObject& o = Instantiate("prefabs/box_break.json");
  engine::GameObject& hero = Hero({-3, 0});
  Frames(1);
  o.GetComponent<BoxBreak>()->ForceHorizontal(&hero, 1);
  Run(0.2f);
  EXPECT_TRUE(o.activeSelf());
  EXPECT_EQ(o.GetComponent<engine::Animator>()->currentState(), "Break");
  Run(0.3f);
  EXPECT_FALSE(o.activeSelf());
  // Called on a component of an inactive object: the reset has to reactivate the crate and also
  // bring its animator back from Break to Whole, for which two frames are allowed.
  o.GetComponent<BoxBreak>()->ResetObject();
  Frames(2);
  EXPECT_TRUE(o.activeSelf());
  EXPECT_EQ(o.GetComponent<engine::Animator>()->currentState(), "Whole");
}

}  // namespace
}  // namespace hero_test
