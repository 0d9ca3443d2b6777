// The shipped howler template with its own clips: the appear clip starts the fight, and each
// attack's clip makes its events inside the clip and hands the boss back to Idle.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "bosses/boss_howler.h"
#include "bosses/boss_howler_attack_near.h"
#include "bosses/boss_world.h"
#include "bosses/enemy_boss_howler.h"
#include "bosses/enemy_fly_boss_howler.h"
#include "bosses/gui_map_boss.h"
#include "core/game_manager.h"
#include "platform/anim/animation_system.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/ui/image.h"

namespace boss_test {
namespace {

using EStatus = Enum::EnemyStatus;
using Attack = BossHowler::StypeAttack;

// Runs the howler prefab through its real clips and times what they do. The constructor leaves the
// boss in its entrance with the game in Storyline, so each test first waits for Idle, and the
// attack tests then switch to Playing. From there a test places the hero to steer the choice and
// measures each clip event from the one before it.
class HowlerClipsTest : public BossWorldTest {
 protected:
  HowlerClipsTest() {
    // The clips run on this system; no test here calls a clip's event or ends an attack by hand.
    world->AddSystem(std::make_unique<engine::AnimationSystem>());
    engine::GameObject& gui = Object("Gui", {0, 0});
    gui.AddComponent<GUIMapBoss>()->SetImageHealth(gui.AddComponent<engine::Image>());
    PutHero({30, 0});
    // Equal ends make each stand exactly one second. The run starts ready, so a level hero between
    // 2 and 6 units away gets it at the first decision.
    howler = Spawn(R"({"name": "Howler", "prefab": "prefabs/boss_howler.json", "components": [
        {"type": "Rigidbody2D", "gravityScale": 0},
        {"type": "BossHowler", "_guiMapBoss": {"ref": "/Gui"}, "_timeWaitNextStatus": [1, 1],
         "_isAttackRunFast": true, "_viewDistance": 6, "_meleeRange": 2}]})",
                   {0, 0})
                 .GetComponent<BossHowler>();
    Frames(1);
    GameManager::ChangeStatusGame(Enum::GameStatus::Storyline);
    howler->Appear();
  }
  template <class T>
  int Count() const {
    return CountRoots<T>(true);
  }
  // The next decision, a second into Idle, takes `r` as its draw.
  void NextDecisionDraws(int r) {
    // Half of the one-second stand, so the draw is in place before the decision falls due.
    Frames(30);
    DrawNext(r);
  }
  bool Attacking(Attack a) const {
    return howler->enemyStatus() == EStatus::Attack && howler->stypeAttack() == a;
  }

  BossHowler* howler = nullptr;
};

TEST_F(HowlerClipsTest, TheAppearClipEndsTheEntranceAndShowsTheHealthBar) {
  const float took = Until([&] { return howler->enemyStatus() == EStatus::Idle; }, 3);
  EXPECT_NEAR(took, 1.4f, 0.05f) << "the appear clip's length";
  EXPECT_TRUE(world->FindObject("/Gui")->activeSelf());
}

TEST_F(HowlerClipsTest, TheClawClipSwitchesTheHitBoxOnAndOff) {
  Until([&] { return howler->enemyStatus() == EStatus::Idle; }, 3);
  GameManager::ChangeStatusGame(Enum::GameStatus::Playing);
  BossHowlerAttackNear* near = world->FindObject("/Howler/AttackNear")->GetComponent<BossHowlerAttackNear>();
  // Inside melee range and level, where a draw above 20 strikes even though the run is ready.
  PutHero({1.5f, 0.2f});
  NextDecisionDraws(50);
  Until([&] { return Attacking(Attack::Near); }, 1);
  EXPECT_FALSE(near->IsOn());
  // Each wait starts where the last one ended: on at 0.25 s, off 0.2 s later, Idle 0.25 s after
  // that, 0.7 s for the whole clip.
  EXPECT_NEAR(Until([&] { return near->IsOn(); }, 0.5f), 0.25f, 0.05f);
  EXPECT_NEAR(Until([&] { return !near->IsOn(); }, 0.5f), 0.2f, 0.05f);
  EXPECT_NEAR(Until([&] { return howler->enemyStatus() == EStatus::Idle; }, 0.5f), 0.25f, 0.05f);
}

TEST_F(HowlerClipsTest, TheHowlClipCallsAWalkerThenAFlyerAndEndsInIdle) {
  Until([&] { return howler->enemyStatus() == EStatus::Idle; }, 3);
  GameManager::ChangeStatusGame(Enum::GameStatus::Playing);
  PutHero({10, 3});  // out of sight, well above
  // Beyond the sight of 6 and 3 units up, a draw of 20 or less howls.
  NextDecisionDraws(10);
  Until([&] { return Attacking(Attack::Enemy); }, 1);
  EXPECT_NEAR(Until([&] { return Count<EnemyBossHowler>() == 1; }, 0.6f), 0.4f, 0.05f);
  EXPECT_EQ(Count<EnemyFlyBossHowler>(), 0);
  EXPECT_NEAR(Until([&] { return Count<EnemyFlyBossHowler>() == 1; }, 0.5f), 0.3f, 0.05f);
  EXPECT_NEAR(Until([&] { return howler->enemyStatus() == EStatus::Idle; }, 0.7f), 0.5f, 0.05f);
}

TEST_F(HowlerClipsTest, ARunThatMeetsNobodyEndsWithItsClip) {
  Until([&] { return howler->enemyStatus() == EStatus::Idle; }, 3);
  GameManager::ChangeStatusGame(Enum::GameStatus::Playing);
  PutHero({4, 0});
  Until([&] { return Attacking(Attack::RunFast); }, 1.2f);
  // The run keeps the target it took at the start, x = 4, so the boss gets there and stands until
  // the clip ends at 3 s.
  PutHero({4, 4});  // out of its way
  EXPECT_NEAR(Until([&] { return howler->enemyStatus() == EStatus::Idle; }, 4), 3.0f, 0.05f);
  EXPECT_NEAR(howler->transform().position().x, 4, 1e-3f);
}

}  // namespace
}  // namespace boss_test
