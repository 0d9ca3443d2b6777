// The shipped burrower template with its own clips: the appear clip starts the fight, the clips
// follow the walk, the burrow's phases, the burst and the charge, a charge or a burst is followed
// by the stunned clip, and the death clip ends with its event.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "bosses/boss_shellgrub.h"
#include "bosses/boss_world.h"
#include "bosses/gui_map_boss.h"
#include "bosses/limit_down_ground_boss_shellgrub.h"
#include "core/game_manager.h"
#include "platform/anim/animation_system.h"
#include "platform/anim/animator.h"
#include "platform/core/world.h"
#include "platform/ui/image.h"

namespace boss_test {
namespace {

using EStatus = Enum::EnemyStatus;

class ShellgrubClipsTest : public BossWorldTest {
 protected:
  ShellgrubClipsTest() {
    world->AddSystem(std::make_unique<engine::AnimationSystem>());
    engine::GameObject& gui = Object("Gui", {0, 0});
    gui.AddComponent<GUIMapBoss>()->SetImageHealth(gui.AddComponent<engine::Image>());
    Ground(-20, 20, 0);
    Ground(-20, 20, -1);
    Object("Band", {0, 0}).AddComponent<LimitDownGroundBossShellgrub>()->SetBand({-8, -1}, {8, -1});
    PutHero({30, 0});
    boss = Spawn(R"({"name": "Shellgrub", "prefab": "prefabs/boss_burrower.json", "components": [
        {"type": "Rigidbody2D", "gravityScale": 0},
        {"type": "BossShellgrub", "_guiMapBoss": {"ref": "/Gui"}, "_limitMoveUnderGround": {"ref": "/Band"},
         "_timeWaitStatusIdle": [9, 9]}]})",
                 {0, 0.95f})
               .GetComponent<BossShellgrub>();
    Frames(1);
    GameManager::ChangeStatusGame(Enum::GameStatus::Storyline);
    boss->Appear();
  }
  std::string State() const { return boss->GetComponent<engine::Animator>()->currentState(); }
  void Fight() {
    Until([&] { return boss->enemyStatus() == EStatus::Idle; }, 3);
    GameManager::ChangeStatusGame(Enum::GameStatus::Playing);
  }

  BossShellgrub* boss = nullptr;
};

TEST_F(ShellgrubClipsTest, TheAppearClipEndsTheEntranceAndShowsTheHealthBar) {
  Frames(1);
  EXPECT_EQ(State(), "Appear");
  const float took = Until([&] { return boss->enemyStatus() == EStatus::Idle; }, 3);
  EXPECT_NEAR(took, 1.3f - 1 / 60.0f, 0.05f) << "the appear clip's length";
  EXPECT_TRUE(world->FindObject("/Gui")->activeSelf());
}

TEST_F(ShellgrubClipsTest, TheBurrowsPhasesPickTheirClipsAndTheBurstEndsInTheStunnedClip) {
  Fight();
  PutHero({30, 0.5f});
  boss->RandomWaitNextStatus({0, 0});
  // The hero out of sight: draws up to 60 burrow.
  for (uint32_t seed = 1;; ++seed) {
    world->random().Seed(seed);
    engine::Random copy = world->random();
    if (copy.Range(0, 100) <= 60) break;
  }
  Frames(2);
  ASSERT_EQ(boss->stypeMove(), BossShellgrub::StypeMove::UnderGround);
  EXPECT_EQ(State(), "Burrow");
  Until([&] { return State() == "Travel"; }, 2);
  PutHero({3, 0.5f});
  Until([&] { return State() == "Burst"; }, 4);
  Until([&] { return State() == "Stunned"; }, 3);
  EXPECT_EQ(boss->enemyStatus(), EStatus::Idle);
  EXPECT_NEAR(Until([&] { return State() == "Idle"; }, 4), 3.0f, 0.05f) << "the stunned clip's length";
}

TEST_F(ShellgrubClipsTest, AChargeEndsBeforeItsClipAndLooksStunnedAfter) {
  Fight();
  PutHero({30, 3});
  // No walk nor burrow yet: the charge heads for the origin, 4 units away at 6 a second.
  boss->transform().SetPosition({-4, 0.95f});
  boss->EnemyChangeStatus(EStatus::Attack);
  Frames(1);
  EXPECT_EQ(State(), "Charge");
  const float took = Until([&] { return boss->enemyStatus() == EStatus::Idle; }, 5);
  EXPECT_NEAR(took, 4.0f / 6, 0.05f);
  Frames(1);
  EXPECT_EQ(State(), "Stunned");
  EXPECT_GE(boss->timeWaitNextStatusCurrent(), 3);
}

TEST_F(ShellgrubClipsTest, TheDeathClipEndsWithItsEvent) {
  Fight();
  boss->TakeDamage(Enum::SourceDamage::BulletPlayer, nullptr, {0, 0}, 1000, false);
  Frames(1);
  EXPECT_EQ(State(), "Die");
  Until([&] { return State() == "Dead"; }, 1.2f);
  EXPECT_FALSE(boss->GetComponent<engine::Animator>()->GetBool("isDie"));
}

}  // namespace
}  // namespace boss_test
