// Pickups dropped during the fight: only once started and only in play, each kind on its own
// clock, at a time drawn from its range, and always inside the drop box.

#include <gtest/gtest.h>

#include <string>

#include "bosses/boss_world.h"
#include "bosses/init_items_map_boss.h"
#include "core/game_manager.h"
#include "items/items_pickups.h"
#include "platform/core/world.h"

namespace boss_test {
namespace {

using Status = Enum::GameStatus;

class DropsTest : public BossWorldTest {
 protected:
  DropsTest() {
    engine::GameObject& holder = Object("Drops", {10, 5});
    drops = holder.AddComponent<InitItemsMapBoss>();
    drops->SetBox({4, 2}, {1, 1});
  }
  void Add(engine::Vec2 limits, const char* prefab = "prefabs/items_gold.json") {
    InitItemsMapBoss::ItemsInit items;
    items._objItems = Template(std::string(R"({"name": "Drop", "prefab": ")") + prefab + R"("})");
    items._limitTimeWait = limits;
    drops->listItemsInitMapBoss().push_back(items);
  }
  int Dropped() const {
    int n = 0;
    for (const auto& root : world->activeScene()->roots()) n += root->name() == "Drop" ? 1 : 0;
    return n;
  }
  // Every drop so far lies in x 9..13, y 5..7 (the box of 4 x 2 centred 1, 1 off the holder).
  void ExpectInsideTheBox() const {
    for (const auto& root : world->activeScene()->roots()) {
      if (root->name() != "Drop") continue;
      const engine::Vec2 p = root->transform().position();
      EXPECT_GE(p.x, 9.0f);
      EXPECT_LE(p.x, 13.0f);
      EXPECT_GE(p.y, 5.0f);
      EXPECT_LE(p.y, 7.0f);
    }
  }

  InitItemsMapBoss* drops = nullptr;
};

TEST_F(DropsTest, DropsFallOnlyOnceStartedAndOnlyInPlay) {
  struct Case {
    const char* what;
    engine::Vec2 limits;
    bool started;
    Status status;
    int frames;
    int minDrops, maxDrops;
  };
  const Case cases[] = {
      {"never started", {0, 0}, false, Status::Playing, 60, 0, 0},
      {"started, every step", {0, 0}, true, Status::Playing, 60, 60, 60},
      {"started, 0.5 to 1 s", {0.5f, 1}, true, Status::Playing, 300, 5, 10},
      {"paused", {0, 0}, true, Status::Pause, 60, 0, 0},
      {"in the boss's entrance", {0, 0}, true, Status::Storyline, 60, 0, 0},
      {"level finished", {0, 0}, true, Status::GameFinish, 60, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    drops->listItemsInitMapBoss().clear();
    Add(c.limits);
    const int before = Dropped();
    if (c.started) drops->StartInit();
    GameManager::ChangeStatusGame(c.status);
    Frames(c.frames);
    EXPECT_GE(Dropped() - before, c.minDrops);
    EXPECT_LE(Dropped() - before, c.maxDrops);
    GameManager::ChangeStatusGame(Status::Playing);
  }
  ExpectInsideTheBox();
}

TEST_F(DropsTest, EachKindKeepsItsOwnClockAndItsDrawnWait) {
  Add({1, 1}, "prefabs/items_gold.json");
  Add({0.25f, 0.25f}, "prefabs/items_bullet.json");
  drops->StartInit();
  EXPECT_FLOAT_EQ(drops->listItemsInitMapBoss()[0]._timeWaitInit, 1);
  Frames(65);  // a coin after 61 steps, a crate every 16 steps
  int gold = 0, bullets = 0;
  for (const auto& root : world->activeScene()->roots()) {
    if (root->name() != "Drop") continue;
    gold += root->GetComponent<ItemsGold>() ? 1 : 0;
    bullets += root->GetComponent<ItemsBullet>() ? 1 : 0;
  }
  EXPECT_EQ(gold, 1);
  EXPECT_EQ(bullets, 4);
  ExpectInsideTheBox();

  // A second start redraws the waits but keeps the clocks running.
  const float clock = drops->listItemsInitMapBoss()[0]._timeWaitInitCurrent;
  drops->StartInit();
  EXPECT_FLOAT_EQ(drops->listItemsInitMapBoss()[0]._timeWaitInitCurrent, clock);
}

TEST_F(DropsTest, AnEmptyListDropsNothing) {
  drops->StartInit();
  Frames(120);
  EXPECT_EQ(Dropped(), 0);
  EXPECT_TRUE(drops->isStartInit());
}

}  // namespace
}  // namespace boss_test
