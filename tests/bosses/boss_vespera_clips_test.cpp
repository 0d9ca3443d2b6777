// The shipped Vespera template with its own clips: the appear clip starts the fight, each
// attack's clip makes its events inside the clip and hands the boss back to Idle at its end,
// and the death clip switches the robots' beams off.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "bosses/boss_vespera.h"
#include "bosses/boss_world.h"
#include "bosses/bullet_boss_vespera.h"
#include "bosses/enemy_boss_vespera.h"
#include "bosses/gui_map_boss.h"
#include "bosses/robot_boss_vespera.h"
#include "core/game_manager.h"
#include "platform/anim/animation_system.h"
#include "platform/core/world.h"
#include "platform/ui/image.h"

namespace boss_test {
namespace {

using EStatus = Enum::EnemyStatus;
using Attack = BossVespera::StypeAttack;

class VesperaClipsTest : public BossWorldTest {
 protected:
  VesperaClipsTest() {
    world->AddSystem(std::make_unique<engine::AnimationSystem>());
    engine::GameObject& gui = Object("Gui", {0, 0});
    gui.AddComponent<GUIMapBoss>()->SetImageHealth(gui.AddComponent<engine::Image>());
    PutHero({40, 0});  // far: nothing of its own starts an attack
    boss = Spawn(R"({"name": "Vespera", "prefab": "prefabs/boss_vespera.json", "components": [
        {"type": "BossVespera", "_guiMapBoss": {"ref": "/Gui"}, "_timeWaitNextStatus": [9, 9]}]})",
                 {0, 3})
               .GetComponent<BossVespera>();
    Frames(1);
    GameManager::ChangeStatusGame(Enum::GameStatus::Storyline);
    boss->Appear();
  }
  // Frames until `done` holds, at most `limit` seconds; the seconds it took.
  float Until(const std::function<bool()>& done, float limit) {
    int frames = 0;
    while (!done() && frames < static_cast<int>(limit * 60)) {
      Frames(1);
      ++frames;
    }
    EXPECT_TRUE(done()) << "not within " << limit << " s";
    return frames / 60.0f;
  }
  template <class T>
  int Count() const {
    int n = 0;
    for (const auto& root : world->activeScene()->roots()) n += (!root->destroyed() && root->GetComponent<T>()) ? 1 : 0;
    return n;
  }
  bool BeamsOn() const {
    return world->FindObject("/Vespera/RobotLeft/Laze")->activeSelf() &&
           world->FindObject("/Vespera/RobotRight/Laze")->activeSelf();
  }
  void Fight() {
    Until([&] { return boss->enemyStatus() == EStatus::Idle; }, 3);
    GameManager::ChangeStatusGame(Enum::GameStatus::Playing);
  }
  bool RobotOn(const char* name) const {
    return world->FindObject(std::string("/Vespera/") + name)->GetComponent<RobotBossVespera>()->isActi();
  }

  BossVespera* boss = nullptr;
};

TEST_F(VesperaClipsTest, TheAppearClipEndsTheEntranceAndShowsTheHealthBar) {
  const float took = Until([&] { return boss->enemyStatus() == EStatus::Idle; }, 3);
  EXPECT_NEAR(took, 1.5f, 0.05f) << "the appear clip's length";
  EXPECT_TRUE(world->FindObject("/Gui")->activeSelf());
  EXPECT_FALSE(BeamsOn());
}

TEST_F(VesperaClipsTest, TheRobotClipKeepsTheBeamsOnInsideItThenHandsBackToIdle) {
  Fight();
  PutHero({2, 3});
  boss->EnemyChangeStatus(EStatus::Fly);  // a chase within range calls the robots at once
  Frames(1);
  ASSERT_EQ(boss->stypeAttack(), Attack::Robot);
  ASSERT_EQ(boss->enemyStatus(), EStatus::Attack);
  PutHero({40, 3});
  EXPECT_FALSE(BeamsOn()) << "not before its moment";
  EXPECT_NEAR(Until([&] { return BeamsOn(); }, 1), 0.4f, 0.05f);
  EXPECT_NEAR(Until([&] { return !BeamsOn(); }, 2), 1.6f, 0.05f);
  EXPECT_NEAR(Until([&] { return boss->enemyStatus() == EStatus::Idle; }, 1), 0.4f, 0.05f);
}

TEST_F(VesperaClipsTest, TheStingAndSummonClipsMakeTheirObjectOnceThenHandBackToIdle) {
  struct Case {
    const char* what;
    Attack kind;
    std::function<int()> made;
    float at, end;
  };
  const Case cases[] = {
      {"sting", Attack::Bullet, [this] { return Count<BulletBossVespera>(); }, 0.3f, 0.6f},
      {"summon", Attack::Enemy, [this] { return Count<EnemyBossVespera>(); }, 0.5f, 0.9f},
  };
  Fight();
  PutHero({40, 3});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // With the hero far off, flights end in summons, robots or (while the robots rest) stings:
    // the other attacks are cut short until one of this kind comes.
    int guard = 0;
    while (boss->enemyStatus() != EStatus::Attack && guard++ < 60 * 60) {
      if (boss->enemyStatus() == EStatus::Idle) boss->EnemyChangeStatus(EStatus::Fly);
      PutHero(boss->transform().position() + engine::Vec2{40, 0});
      Frames(1);
      if (boss->enemyStatus() == EStatus::Attack && boss->stypeAttack() != c.kind) {
        boss->EndAnimationAttack();
      }
    }
    ASSERT_EQ(boss->stypeAttack(), c.kind);
    const float made = Until([&] { return c.made() == 1; }, 1);
    EXPECT_NEAR(made, c.at, 0.05f);
    const float idle = Until([&] { return boss->enemyStatus() != EStatus::Attack; }, 1);
    EXPECT_NEAR(made + idle, c.end, 0.05f);
    EXPECT_EQ(c.made(), 1) << "one per clip";
    for (const auto& root : world->activeScene()->roots()) {
      if (root->GetComponent<BulletBossVespera>() || root->GetComponent<EnemyBossVespera>()) world->Destroy(*root);
    }
    Frames(1);
  }
}

TEST_F(VesperaClipsTest, TheDeathClipSwitchesTheBeamsOff) {
  Fight();
  boss->CharacterStartAttackRobot();
  Frames(1);
  ASSERT_TRUE(BeamsOn());
  boss->TakeDamage(Enum::SourceDamage::BulletPlayer, nullptr, {0, 0}, 1000, false);
  Until([&] { return !BeamsOn(); }, 0.3f);
  EXPECT_FALSE(RobotOn("RobotLeft"));
  EXPECT_FALSE(RobotOn("RobotRight"));
}

}  // namespace
}  // namespace boss_test
