// The shipped fire demon template with its own clips: the appear clip starts the fight, each
// attack's clip makes its fireballs inside the clip and hands the boss back to Idle at its end,
// and the death clip ends with the boss left dead.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "bosses/boss_demon_fire.h"
#include "bosses/boss_world.h"
#include "bosses/bullet_boss_demon_fire.h"
#include "core/game_manager.h"
#include "platform/anim/animation_system.h"
#include "platform/anim/animator.h"
#include "platform/core/world.h"

namespace boss_test {
namespace {

using EStatus = Enum::EnemyStatus;

class DemonFireClipsTest : public BossWorldTest {
 protected:
  DemonFireClipsTest() {
    world->AddSystem(std::make_unique<engine::AnimationSystem>());
    MakeHealthBar();
    PutHero({40, 3});  // far: the decisions here are spits, rings or flights
    boss = Spawn(R"({"name": "Demon", "prefab": "prefabs/boss_demon_fire.json", "components": [
        {"type": "BossDemonFire", "_guiMapBoss": {"ref": "/Gui"}, "_timeWaitNextStatus": [0, 0]}]})",
                 {0, 3})
               .GetComponent<BossDemonFire>();
    Frames(1);
    GameManager::ChangeStatusGame(Enum::GameStatus::Storyline);
    boss->Appear();
  }
  void Fight() {
    Until([&] { return boss->enemyStatus() == EStatus::Idle; }, 3);
    GameManager::ChangeStatusGame(Enum::GameStatus::Playing);
  }

  BossDemonFire* boss = nullptr;
};

TEST_F(DemonFireClipsTest, TheAppearClipEndsTheEntranceAndShowsTheHealthBar) {
  EXPECT_FALSE(world->FindObject("/Gui")->activeSelf());
  EXPECT_NEAR(Until([&] { return boss->enemyStatus() == EStatus::Idle; }, 3), 1.6f, 0.05f);
  EXPECT_TRUE(world->FindObject("/Gui")->activeSelf());
  EXPECT_EQ(Fired("_eventTakeDamage"), 0);
}

TEST_F(DemonFireClipsTest, EachAttackClipMakesItsFireballsOnceThenHandsBackToIdle) {
  struct Case {
    const char* what;
    float hits;  // taken before the attack
    int r;       // the Idle draw: 81 and up checks the ring (ready), 61 to 80 spits
    int made;
    float at, end;
  };
  const Case cases[] = {
      {"spit", 0, 70, 1, 0.4f, 0.8f},
      {"ring, calm", 0, 90, 5, 0.6f, 1.2f},
      {"ring, angry", 60, 90, 10, 0.6f, 1.2f},
  };
  Fight();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    boss->TakeDamage(Enum::SourceDamage::BulletPlayer, nullptr, {0, 0}, c.hits, false);
    boss->EnemyChangeStatus(EStatus::Other);
    Run(5.1f);  // the ring is ready
    ASSERT_TRUE(boss->isWaitAttackMultiBullet());
    // Idle for no time: the next frame decides, from the draw asked for.
    boss->EnemyChangeStatus(EStatus::Idle);
    DrawNext(c.r);
    Frames(1);
    ASSERT_EQ(boss->enemyStatus(), EStatus::Attack);
    const float made = Until([&] { return CountRoots<BulletBossDemonFire>(true) > 0; }, 1);
    EXPECT_NEAR(made, c.at, 0.05f);
    EXPECT_EQ(CountRoots<BulletBossDemonFire>(true), c.made);
    const float idle = Until([&] { return boss->enemyStatus() != EStatus::Attack; }, 2);
    EXPECT_NEAR(made + idle, c.end, 0.05f);
    EXPECT_EQ(CountRoots<BulletBossDemonFire>(true), c.made) << "one volley per clip";
    boss->EnemyChangeStatus(EStatus::Other);  // no more decisions until the next case
    for (const auto& root : world->activeScene()->roots()) {
      if (root->GetComponent<BulletBossDemonFire>()) world->Destroy(*root);
    }
  }
}

TEST_F(DemonFireClipsTest, TheDeathClipEndsWithTheBossLeftDead) {
  Fight();
  boss->TakeDamage(Enum::SourceDamage::BulletPlayer, nullptr, {0, 0}, 1000, false);
  engine::Animator& animator = *boss->GetComponent<engine::Animator>();
  EXPECT_TRUE(animator.GetBool("isDie"));
  EXPECT_NEAR(Until([&] { return !animator.GetBool("isDie"); }, 2), 1.2f, 0.05f);
}

}  // namespace
}  // namespace boss_test
