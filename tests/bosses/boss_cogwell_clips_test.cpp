// The shipped inventor template with its own clips: the appear clip starts the fight, each
// attack's clip makes its events at its moments inside the clip and hands the boss back to Idle
// at its end, and the death clip ends with its event.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "bosses/boss_cogwell.h"
#include "bosses/boss_world.h"
#include "bosses/bullet_boss_cogwell.h"
#include "bosses/damage_hand_boss_cogwell.h"
#include "bosses/gui_map_boss.h"
#include "bosses/rocket_boss_cogwell.h"
#include "core/game_manager.h"
#include "platform/anim/animation_system.h"
#include "platform/anim/animator.h"
#include "platform/core/world.h"
#include "platform/ui/image.h"

namespace boss_test {
namespace {

using EStatus = Enum::EnemyStatus;
using Attack = BossCogwell::StypeAttack;

class CogwellClipsTest : public BossWorldTest {
 protected:
  CogwellClipsTest() {
    world->AddSystem(std::make_unique<engine::AnimationSystem>());
    engine::GameObject& gui = Object("Gui", {0, 0});
    gui.AddComponent<GUIMapBoss>()->SetImageHealth(gui.AddComponent<engine::Image>());
    PutHero({40, 0});
    boss = Spawn(R"({"name": "Cogwell", "prefab": "prefabs/boss_inventor.json", "components": [
        {"type": "Rigidbody2D", "gravityScale": 0},
        {"type": "BossCogwell", "_guiMapBoss": {"ref": "/Gui"}, "_timeWaitNextStatus": [0, 0]}]})",
                 {0, 3})
               .GetComponent<BossCogwell>();
    Frames(1);
    GameManager::ChangeStatusGame(Enum::GameStatus::Storyline);
    boss->Appear();
  }
  template <class T>
  int Count() const {
    int n = 0;
    for (const auto& root : world->activeScene()->roots()) n += (!root->destroyed() && root->GetComponent<T>()) ? 1 : 0;
    return n;
  }
  void Fight() {
    Until([&] { return boss->enemyStatus() == EStatus::Idle; }, 3);
    GameManager::ChangeStatusGame(Enum::GameStatus::Playing);
  }
  // The next decision of Idle (it decides every frame here), steered by the hero's place and
  // the next draw, starts an attack of `kind`; the hero then goes far off.
  void StartAttack(Attack kind) {
    PutHero(kind == Attack::Rocket ? engine::Vec2{10, 3} : engine::Vec2{2, 3});
    DrawNext(kind == Attack::Hand ? 0 : 99);
    Frames(1);
    ASSERT_EQ(boss->enemyStatus(), EStatus::Attack);
    ASSERT_EQ(boss->stypeAttack(), kind);
    PutHero({40, 3});
  }

  BossCogwell* boss = nullptr;
};

TEST_F(CogwellClipsTest, TheAppearClipEndsTheEntranceAndShowsTheHealthBar) {
  const float took = Until([&] { return boss->enemyStatus() == EStatus::Idle; }, 3);
  EXPECT_NEAR(took, 1.4f, 0.05f) << "the appear clip's length";
  EXPECT_TRUE(world->FindObject("/Gui")->activeSelf());
}

TEST_F(CogwellClipsTest, EachAttackClipMakesItsEventsAtItsMomentsThenHandsBackToIdle) {
  struct Case {
    const char* what;
    Attack kind;
    const char* event;  // the clip's attack event, counted
    int count;
    float first, last, end;
  };
  const Case cases[] = {
      {"spray: five bullets", Attack::Bullet, "_eventAttackBullet", 5, 0.3f, 0.9f, 1.2f},
      {"rocket", Attack::Rocket, "_eventAttackRocket", 1, 0.5f, 0.5f, 1.0f},
      {"hand", Attack::Hand, "_eventAttackHandBossCogwell", 1, 0.3f, 0.3f, 0.8f},
  };
  Fight();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartAttack(c.kind);
    const int before = Fired(c.event);
    const float first = Until([&] { return Fired(c.event) > before; }, 2);
    EXPECT_NEAR(first, c.first, 0.05f);
    const float last = first + Until([&] { return Fired(c.event) == before + c.count; }, 2);
    EXPECT_NEAR(last, c.last, 0.05f);
    const float end = last + Until([&] { return boss->enemyStatus() != EStatus::Attack; }, 2);
    EXPECT_NEAR(end, c.end, 0.05f);
    EXPECT_EQ(Fired(c.event), before + c.count);
    for (const auto& root : world->activeScene()->roots()) {
      if (root->GetComponent<BulletBossCogwell>() || root->GetComponent<RocketBossCogwell>()) world->Destroy(*root);
    }
    boss->EnemyChangeStatus(EStatus::Other);
    Frames(20);  // the controller back in Idle
    boss->EnemyChangeStatus(EStatus::Idle);
  }
}

TEST_F(CogwellClipsTest, TheHandIsOnlyOnInsideItsClip) {
  Fight();
  const DamageHandBossCogwell* hand = world->FindObject("/Cogwell/Hand")->GetComponent<DamageHandBossCogwell>();
  StartAttack(Attack::Hand);
  EXPECT_FALSE(hand->IsOn());
  EXPECT_NEAR(Until([&] { return hand->IsOn(); }, 1), 0.3f, 0.05f);
  EXPECT_NEAR(Until([&] { return !hand->IsOn(); }, 1), 0.2f, 0.05f);
}

TEST_F(CogwellClipsTest, TheDeathClipEndsWithItsEvent) {
  Fight();
  boss->TakeDamage(Enum::SourceDamage::BulletPlayer, nullptr, {0, 0}, 1000, false);
  const engine::Animator* animator = boss->GetComponent<engine::Animator>();
  EXPECT_TRUE(animator->GetBool("isDie"));
  EXPECT_NEAR(Until([&] { return !animator->GetBool("isDie"); }, 2), 1.2f, 0.05f);
}

}  // namespace
}  // namespace boss_test
