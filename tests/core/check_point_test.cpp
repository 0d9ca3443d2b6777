/*
 * Checks how the finish line, the activation checkpoint and the revival point react to a touch. A
 * table of layer and game status pairs is run against all three zones, and separate tests cover
 * list entries that cannot be activated, a repeated pass and the saved stars. The tests call
 * TouchZone directly, so the outcome depends on the hero's layer and the game status and not on
 * physics contacts.
 */
#include <gtest/gtest.h>

#include "core/check_point_activited.h"
#include "core/check_point_finish_game.h"
#include "core/game_level_manager.h"
#include "core/game_manager.h"
#include "core/layer_manager.h"
#include "core/loading_scenes.h"
#include "core/localtion_revival_hero.h"
#include "core_test_support.h"
#include "heroes/character_stype_base.h"
#include "heroes/player_manager.h"
#include "platform/core/codec.h"
#include "platform/physics/box_collider_2d.h"

namespace core_test {

// The smallest hero the roster recognises.
class ZoneTestHero final : public CharacterStypeBase {
  HT_COMPONENT(ZoneTestHero, CharacterStypeBase)

 public:
  void Appear() override {}
  void Disappear() override {}
  engine::Vec2 GetLocalCharacter() const override { return transform().position(); }
  // The flag is ignored, so the position is set the same way whatever the caller passes.
  void SetLocalCharacter(engine::Vec2 _local, bool) override { transform().SetPosition(_local); }
  void SetStatusCharacter(Enum::PlayerStatus) override {}
};

HT_DEFINE_COMPONENT(ZoneTestHero)
void ZoneTestHero::Describe(engine::TypeBuilder<ZoneTestHero>&) {}

namespace {

using Status = Enum::GameStatus;

// The case table stores these names instead of LayerManager's numbers. LayerIndex looks the
// numbers up in SetUp, after the fixture has added the LayerManager component.
enum class Layer { Player, IgnorePlayer, Enemy };

int LayerIndex(Layer l) {
  switch (l) {
    case Layer::Player:
      return LayerManager::layerPlayer;
    case Layer::IgnorePlayer:
      return LayerManager::layerIgnorePlayer;
    case Layer::Enemy:
      return LayerManager::layerEnemy;
  }
  // Reached only by a value outside the enumerators, since each of the three returns above.
  return 0;
}

// A level with the flow, the roster and a hero; play has begun.
class ZoneTest : public CoreWorldTest {
 protected:
  // LayerManager is added before the hero's layer is read from it, and the flow, roster and hero
  // all exist before time runs. The 1.1 s then carry the level into Playing, which the tests take
  // as their starting point.
  ZoneTest() {
    world->CreateScene("Level");
    world->CreateObject("Layers").AddComponent<LayerManager>();
    flow = world->CreateObject("Flow").AddComponent<GameLevelManager>();
    roster = world->CreateObject("Roster").AddComponent<PlayerManager>();
    hero = &world->CreateObject("Hero");
    hero->AddComponent<ZoneTestHero>();
    hero->SetLayer(LayerManager::layerPlayer);
    Run(1.1f);  // the level has started
    EXPECT_EQ(GameManager::gameStatus, Status::Playing);
  }
  engine::GameObject& Zone(const char* name, engine::Vec2 at) {
    engine::GameObject& z = world->CreateObject(name);
    z.transform().SetPosition(at);
    auto* box = z.AddComponent<engine::BoxCollider2D>();
    box->SetIsTrigger(true);
    return z;
  }

  GameLevelManager* flow = nullptr;
  PlayerManager* roster = nullptr;
  engine::GameObject* hero = nullptr;
};

// The two expectations are separate because a shielded hero in play sets off the finish line and
// the checkpoint but does not take the revival point.
struct ZoneCase {
  const char* name;
  Layer layer;
  Status status;
  bool finishes;  // finish line and activation checkpoint
  bool revives;   // revival point
};

const ZoneCase kZoneCases[] = {
    {"hero_in_play", Layer::Player, Status::Playing, true, true},
    {"shielded_hero_in_play", Layer::IgnorePlayer, Status::Playing, true, false},
    {"enemy_in_play", Layer::Enemy, Status::Playing, false, false},
    {"hero_in_pause", Layer::Player, Status::Pause, false, false},
    {"hero_in_result", Layer::Player, Status::Result, false, false},
    {"hero_in_storyline", Layer::Player, Status::Storyline, false, false},
};

class ZoneTableTest : public ZoneTest, public ::testing::WithParamInterface<ZoneCase> {
 protected:
  // Runs after the fixture's constructor, so the level has already started in Playing when the
  // case's status replaces it.
  void SetUp() override {
    hero->SetLayer(LayerIndex(GetParam().layer));
    GameManager::ChangeStatusGame(GetParam().status);
  }
};

TEST_P(ZoneTableTest, FinishLine) {
  engine::GameObject& line = Zone("Finish", {10, 0});
  auto* finish = line.AddComponent<CheckPointFinishGame>();
  finish->TouchZone(*hero);
  // Compares two truths, so one line covers both outcomes. For enemy_in_play the status stays
  // Playing, giving false on both sides; for hero_in_play both are true.
  EXPECT_EQ(GameManager::gameStatus == Status::GameFinish, GetParam().finishes);
  EXPECT_EQ(line.activeSelf(), !GetParam().finishes);
}

TEST_P(ZoneTableTest, ActivationCheckpoint) {
  engine::GameObject& dormant = world->CreateObject("Enemy");
  dormant.SetActive(false);
  auto* enemy = dormant.AddComponent<FakeDormant>();
  engine::GameObject& zone = Zone("Checkpoint", {4, 0});
  auto* checkpoint = zone.AddComponent<CheckPointActivited>();
  checkpoint->listObjectActivited().push_back(dormant.handle());
  checkpoint->TouchZone(*hero);
  const bool fires = GetParam().finishes;
  EXPECT_EQ(enemy->activations, fires ? 1 : 0);
  // A fired checkpoint is recognised by its disabled collider, whereas the finish line and the
  // revival point are switched off as whole objects.
  EXPECT_EQ(zone.GetComponent<engine::BoxCollider2D>()->enabled(), !fires);
}

TEST_P(ZoneTableTest, RevivalPoint) {
  engine::GameObject& point = Zone("Revival", {7, 2});
  auto* revival = point.AddComponent<LocaltionRevivalHero>();
  // A known starting place that differs from the point at (7, 2), so a refused touch shows up as
  // an unchanged (0, 0).
  roster->UpdateLocaltionRevival({0, 0});
  revival->TouchZone(*hero);
  const bool takes = GetParam().revives;
  EXPECT_EQ(roster->localtionRevival(), takes ? engine::Vec2(7, 2) : engine::Vec2(0, 0));
  EXPECT_EQ(point.activeSelf(), !takes);
}

// Each row's name becomes the suffix of its test names, so names must be unique and use only
// letters, digits and underscores. Six rows and three tests give 18 runs.
INSTANTIATE_TEST_SUITE_P(Contacts, ZoneTableTest, ::testing::ValuesIn(kZoneCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ZoneTest, ACheckpointSkipsObjectsItCannotSwitchOnAndFiresOnce) {
  engine::GameObject& plain = world->CreateObject("Decor");
  engine::GameObject& first = world->CreateObject("Saw");
  auto* saw = first.AddComponent<FakeDormant>();
  engine::GameObject& parent = world->CreateObject("Platform");
  engine::GameObject& child = world->CreateObject("Mover", &parent);
  auto* mover = child.AddComponent<FakeDormant>();
  engine::GameObject& gone = world->CreateObject("Gone");
  auto* checkpoint = Zone("Checkpoint", {0, 0}).AddComponent<CheckPointActivited>();
  // The entry without a FakeDormant and the destroyed one come before the two that can be
  // activated, so stopping at either would leave both counts at 0. The last entry carries its
  // FakeDormant on a child, which the checkpoint must also find.
  for (engine::GameObject* o : {&plain, &gone, &first, &parent}) {
    checkpoint->listObjectActivited().push_back(o->handle());
  }
  // Destroyed after its handle was stored, so the list holds a handle to a vanished object once
  // the frame has run.
  world->Destroy(gone);
  Run(1.0f / 60.0f);
  checkpoint->TouchZone(*hero);
  EXPECT_EQ(saw->activations, 1);
  EXPECT_EQ(mover->activations, 1);
}

TEST_F(ZoneTest, ARevivalPointLeftByAShieldedHeroIsTakenOnALaterPass) {
  auto* revival = Zone("Revival", {3, 1}).AddComponent<LocaltionRevivalHero>();
  hero->SetLayer(LayerManager::layerIgnorePlayer);
  // The refused touch must not use up the point, otherwise the second touch could not move the
  // revival place to (3, 1).
  revival->TouchZone(*hero);
  hero->SetLayer(LayerManager::layerPlayer);
  revival->TouchZone(*hero);
  EXPECT_EQ(roster->localtionRevival(), engine::Vec2(3, 1));
}

TEST_F(ZoneTest, FinishLineStoresTheStarsOfThisRun) {
  auto* loading = world->CreateObject("GameSystem").AddComponent<LoadingScenes>();
  loading->LoadingLevelGame("Level 1", std::vector<std::string>{"Level 1", "Level 2"}, 0);
  flow->UpdateStarGame();
  auto* finish = Zone("Finish", {0, 0}).AddComponent<CheckPointFinishGame>();
  finish->TouchZone(*hero);
  // The default of -1 tells a missing entry from a stored 0. Level 1 must hold the one star
  // counted above, and Level 2 must have been written as 0.
  EXPECT_EQ(store().GetInt("Level 1", -1), 1);
  EXPECT_EQ(store().GetInt("Level 2", -1), 0);
}

}  // namespace
}  // namespace core_test
