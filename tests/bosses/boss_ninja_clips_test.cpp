// The shipped ninja template with its own clips: the appear clip starts the fight, and each
// attack's clip makes its events inside the clip and hands the boss back to Idle at its end.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "bosses/boss_ninja.h"
#include "bosses/boss_ninja_attack_near.h"
#include "bosses/boss_world.h"
#include "bosses/bullet_boss_ninja.h"
#include "bosses/enemy_boss_ninja.h"
#include "bosses/gui_map_boss.h"
#include "core/game_manager.h"
#include "platform/anim/animation_system.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/ui/image.h"

namespace boss_test {
namespace {

using EStatus = Enum::EnemyStatus;
using Attack = BossNinja::StypeAttack;

class NinjaClipsTest : public BossWorldTest {
 protected:
  NinjaClipsTest() {
    world->AddSystem(std::make_unique<engine::AnimationSystem>());
    engine::GameObject& gui = Object("Gui", {0, 0});
    gui.AddComponent<GUIMapBoss>()->SetImageHealth(gui.AddComponent<engine::Image>());
    PutHero({2, 0.2f});  // in sight, out of reach of a chase's strike
    ninja = Spawn(R"({"name": "Ninja", "prefab": "prefabs/boss_ninja.json", "components": [
        {"type": "BossNinja", "_guiMapBoss": {"ref": "/Gui"}, "_timeWaitNextStatus": [1, 1],
         "_timeWaitAttack": 0.1, "_viewDistance": 4, "_meleeRange": 1}]})",
                  {0, 0})
                .GetComponent<BossNinja>();
    Frames(1);
    GameManager::ChangeStatusGame(Enum::GameStatus::Storyline);
    ninja->Appear();
  }
  int Count(const char* name) const {
    int n = 0;
    for (const auto& root : world->activeScene()->roots()) n += (!root->destroyed() && root->name() == name) ? 1 : 0;
    return n;
  }

  BossNinja* ninja = nullptr;
};

TEST_F(NinjaClipsTest, TheAppearClipEndsTheEntranceAndShowsTheHealthBar) {
  const float took = Until([&] { return ninja->enemyStatus() == EStatus::Idle; }, 3);
  EXPECT_NEAR(took, 1.2f, 0.05f) << "the appear clip's length";
  EXPECT_TRUE(world->FindObject("/Gui")->activeSelf());
}

TEST_F(NinjaClipsTest, EachAttackClipMakesItsEventsAndEndsInIdle) {
  struct Case {
    const char* what;
    int draw;  // the idle decision with the hero in sight
    Attack attack;
    // What the clip's own event does, and when in the clip it comes.
    std::function<bool()> done;
    float at;
  };
  const Case cases[] = {
      {"throw", 50, Attack::Bullet, [this] { return Count("BulletBossNinja") == 1; }, 0.25f},
      {"summon", 30, Attack::Enemy, [this] { return Count("EnemyBossNinja") == 1; }, 0.4f},
      {"shout", 10, Attack::Voice,
       [this] { return world->FindObject("/Ninja/AttackVoice")->activeSelf(); }, 0.2f},
  };
  Until([&] { return ninja->enemyStatus() == EStatus::Idle; }, 3);
  GameManager::ChangeStatusGame(Enum::GameStatus::Playing);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(ninja->enemyStatus(), EStatus::Idle);
    // The next decision falls a second into Idle; no other draw comes before it.
    Frames(30);
    DrawNext(c.draw);
    Until([&] { return ninja->enemyStatus() == EStatus::Attack && ninja->isStatusAttack(); }, 2);
    EXPECT_EQ(ninja->stypeAttack(), c.attack);
    EXPECT_FALSE(c.done()) << "not before its moment";
    Until([&] { return c.done(); }, c.at + 0.2f);
    Until([&] { return ninja->enemyStatus() == EStatus::Idle; }, 1.2f);
    // Clean up what the attack left.
    for (const auto& root : world->activeScene()->roots()) {
      if (root->name() == "BulletBossNinja" || root->name() == "EnemyBossNinja") world->Destroy(*root);
    }
    Frames(1);
    EXPECT_FALSE(world->FindObject("/Ninja/AttackVoice")->activeSelf()) << "the shout is over";
  }
}

TEST_F(NinjaClipsTest, TheStrikeClipSwitchesTheHitBoxOnAndOff) {
  Until([&] { return ninja->enemyStatus() == EStatus::Idle; }, 3);
  GameManager::ChangeStatusGame(Enum::GameStatus::Playing);
  BossNinjaAttackNear* near = world->FindObject("/Ninja/AttackNear")->GetComponent<BossNinjaAttackNear>();
  PutHero({0.9f, 1.5f});  // close, but out of the body's way
  ninja->EnemyChangeStatus(EStatus::Move);
  ninja->ScanForPlayer();
  PutHero({0.9f, 0.2f});
  Until([&] { return ninja->isStatusAttack(); }, 1);
  EXPECT_EQ(ninja->stypeAttack(), Attack::Near);
  EXPECT_FALSE(near->IsOn());
  Until([&] { return near->IsOn(); }, 0.4f);
  Until([&] { return !near->IsOn(); }, 0.4f);
  Until([&] { return ninja->enemyStatus() == EStatus::Idle; }, 0.5f);
}

}  // namespace
}  // namespace boss_test
