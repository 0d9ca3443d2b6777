// The hero templates with their animation controllers: the clips end the appear and
// disappear, fire the shot and end the attack and the jump at the frames the heroes need.

#include <gtest/gtest.h>

#include "core/game_contain.h"
#include "heroes/character_hero_blue.h"
#include "heroes/character_hero_green.h"
#include "heroes/character_hero_red.h"
#include "heroes/player_manager.h"
#include "platform/anim/animation_system.h"
#include "platform/anim/animator.h"
#include "platform/core/log.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/sprite_renderer.h"
#include "support/hero_world.h"

namespace hero_test {
namespace {

using PlayerStatus = Enum::PlayerStatus;

class HeroTemplateTest : public HeroWorldTest {
 protected:
  // The clips need this system to advance. Here their events call the hero, where the other hero
  // tests call the same methods by hand.
  HeroTemplateTest() { world->AddSystem(std::make_unique<engine::AnimationSystem>()); }

  template <class T = CharacterHeroRed>
  T& Instantiate(const std::string& file) {
    // Must be in place before the template is instantiated, so that the first logged line can
    // explain a failure.
    engine::LogCapture log;
    engine::GameObject* o = world->Instantiate(engine::ObjectTemplate::FromFile(file, world->TemplateData(file)));
    EXPECT_NE(o, nullptr) << (log.lines().empty() ? "" : log.lines()[0].text);
    EXPECT_FALSE(o->activeSelf()) << "heroes wait inactive until the roster brings them in";
    // Activation starts the appear clip; callers run about half a second more before using the
    // controls.
    o->SetActive(true);
    // T may also be the shared base class, which lets one test run over all three heroes.
    return *o->GetComponent<T>();
  }
};

TEST_F(HeroTemplateTest, RedAppearsThenTakesTheControls) {
  CharacterHeroRed& red = Instantiate("prefabs/hero_red.json");
  EXPECT_EQ(red.gameObject().tag(), "Hero Red");
  EXPECT_EQ(red.gameObject().layer(), Layer("Player"));
  EXPECT_EQ(red.hpCurrent(), red.hp());
  // Five frames are about 0.08 seconds, still inside the clip, so the pad has no handler yet.
  Frames(5);
  EXPECT_FALSE(pad->right) << "controls wait for the end of the appear clip";
  Run(0.5f);
  ASSERT_TRUE(pad->right);
  // The controls are released once, not again by a later frame or clip.
  EXPECT_EQ(pad->unlocks, 1);
  EXPECT_FALSE(red.GetComponent<engine::Animator>()->GetBool("isAppear"));
}

TEST_F(HeroTemplateTest, RedAttackClipShootsOnceAndEndsTheAttack) {
  CharacterHeroRed& red = Instantiate("prefabs/hero_red.json");
  Run(0.5f);
  GameContain::Instance->PlussBullet(5);
  // The pad's handler exists only once the appear clip has ended, hence the half second before it.
  pad->attack();
  EXPECT_EQ(red.playerStatus(), PlayerStatus::Attack);
  Run(0.5f);
  // One shot for each press: 5, then 4, then 3. A clip that fired twice, or did not restart on the
  // second press, would show in the stock.
  EXPECT_EQ(GameContain::Instance->GetBullet(), 4);
  EXPECT_NE(red.playerStatus(), PlayerStatus::Attack);
  pad->attack();  // a second press plays the clip again
  Run(0.5f);
  EXPECT_EQ(GameContain::Instance->GetBullet(), 3);
}

TEST_F(HeroTemplateTest, RedJumpClipPushesUpAndEndsTheJump) {
  CharacterHeroRed& red = Instantiate("prefabs/hero_red.json");
  Run(0.5f);
  pad->jump();
  ASSERT_EQ(red.playerStatus(), PlayerStatus::Jump);
  // The impulse comes from the clip and not from the press, so it is looked for a tenth of a
  // second later.
  Frames(6);
  EXPECT_GT(red.GetComponent<engine::Rigidbody2D>()->velocity().y, 1);
  Run(0.6f);
  EXPECT_NE(red.playerStatus(), PlayerStatus::Jump);
}

TEST_F(HeroTemplateTest, OnlyTheHeroOnScreenFeedsTheRostersHpListeners) {
  auto* roster = Object("PlayerManager", {0, 0}).AddComponent<PlayerManager>();
  std::vector<float> heard;
  // Registered on the roster before there is a hero, and still reached by the hero that appears
  // afterwards.
  roster->AddEventHpHero(*pad, [&](float c, float) { heard.push_back(c); });
  CharacterHeroRed& red = Instantiate("prefabs/hero_red.json");
  Run(0.5f);
  red.ChangeHp(-30);
  EXPECT_EQ(heard.back(), 70);
  red.gameObject().SetActive(false);  // off screen, as after a death
  // Counted after the hero is switched off, so only what the revival might send is measured.
  size_t count = heard.size();
  red.RevivalLifeHero();
  EXPECT_EQ(heard.size(), count);
}

TEST_F(HeroTemplateTest, AHitBlinksTheHeroUntouchableForASecond) {
  CharacterHeroRed& red = Instantiate("prefabs/hero_red.json");
  Run(0.5f);
  red.TakeDamage(Enum::SourceDamage::Enemy, nullptr, {0, 0}, 10, false);
  EXPECT_EQ(red.gameObject().layer(), Layer("Ignore Player"));
  auto* sprite = red.GetComponent<engine::SpriteRenderer>();
  Frames(1);
  // The blink already shows on the first frame after the hit.
  EXPECT_LT(sprite->tintMultiplier().a, 1);
  Run(1.1f);
  EXPECT_EQ(red.gameObject().layer(), Layer("Player"));
  // The tint must return to exactly the default colour, or the hero would stay partly faded after
  // the protection ends.
  EXPECT_EQ(sprite->tintMultiplier(), engine::Color{});
}

// The lock comes at once with Disappear(); the hero goes inactive and gives up its handlers only
// when the clip has run.
TEST_F(HeroTemplateTest, RedDisappearClipHandsOverAndDeactivates) {
  CharacterHeroRed& red = Instantiate("prefabs/hero_red.json");
  Run(0.5f);
  red.Disappear();
  EXPECT_TRUE(pad->locked);
  Run(0.5f);
  EXPECT_FALSE(red.gameObject().activeSelf());
  EXPECT_FALSE(pad->right) << "the controls are unbound";
}

TEST_F(HeroTemplateTest, ToldToLeaveWhileStillAppearingItFinishesLeaving) {
  for (const char* file : {"prefabs/hero_red.json", "prefabs/hero_blue.json", "prefabs/hero_green.json"}) {
    SCOPED_TRACE(file);
    CharacterHeroBase& hero = Instantiate<CharacterHeroBase>(file);
    // Three frames are 0.05 seconds. Leaving must win over the appear clip still playing, or the
    // hero would stay on screen.
    Frames(3);  // inside the appear clip
    hero.Disappear();
    Run(1.0f);
    EXPECT_FALSE(hero.gameObject().activeSelf()) << "the disappear clip ran to its end";
  }
}

struct WalkerTemplateCase {
  const char* file;
  const char* tag;
  // Picks the hero class to look for in the template.
  bool green;
};

class WalkerTemplateTest : public HeroTemplateTest, public ::testing::WithParamInterface<WalkerTemplateCase> {
 protected:
  CharacterHeroBase& Walker() {
    if (GetParam().green) return Instantiate<CharacterHeroGreen>(GetParam().file);
    return Instantiate<CharacterHeroBlue>(GetParam().file);
  }
};

TEST_P(WalkerTemplateTest, AppearsShootsAndEndsItsJumpOnTheGround) {
  SetGravity({0, -9.8f});
  Ground(-10, 10, -0.6f);
  CharacterHeroBase& hero = Walker();
  EXPECT_EQ(hero.gameObject().tag(), GetParam().tag);
  Run(0.6f);
  ASSERT_TRUE(pad->attack);
  EXPECT_EQ(hero.playerStatus(), PlayerStatus::Idle) << "standing on the ground";
  GameContain::Instance->PlussBullet(2);
  pad->attack();
  Run(0.5f);
  EXPECT_EQ(GameContain::Instance->GetBullet(), 1);
  EXPECT_EQ(hero.playerStatus(), PlayerStatus::Idle);
  pad->jump();
  EXPECT_EQ(hero.playerStatus(), PlayerStatus::Jump);
  // Long enough for the clip to end the jump and for the hero to fall back; Idle then needs both
  // to have happened.
  Run(2);
  EXPECT_EQ(hero.playerStatus(), PlayerStatus::Idle) << "the clip ended the jump and the hero landed";
}

INSTANTIATE_TEST_SUITE_P(Heroes, WalkerTemplateTest,
                         ::testing::Values(WalkerTemplateCase{"prefabs/hero_blue.json", "Hero Blue", false},
                                           WalkerTemplateCase{"prefabs/hero_green.json", "Hero Green", true}));

}  // namespace
}  // namespace hero_test
