// Level 2-4 played by scripts: green's way through the tunnel's crates and up from the box
// against the yard's wall, the howler's death as the level's finish, and a hero lost in the
// fire trench or in the pool coming back at the checkpoint before it.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/core/json.h"
#include "level_run.h"
#include "support/game_run.h"

namespace {

using namespace gametest;
using namespace levelrun;

const std::string kLevel = "--scene \"Level 2-4\" --store-set City_2=1";
const std::string kBoss = "/Arena/BossHowler";

double Y(const Json& dump, const std::string& path) { return Object(dump, path)["position"][1].get<double>(); }

// The solution: green walks through the three crates, pushes the box until the yard's wall
// (its foot at x = 68) stops it, and leaps from the box over the wall, taking star 2 on the
// way. The fight has no loss: the howler's death is the finish, it pays its gold, and City 3
// opens.
TEST(LevelTwoFour, GreenOpensTheTunnelStepsUpFromTheBoxAndTheHowlersDeathFinishes) {
  GameRun r = Play("l24", kLevel + " --seconds 125 --dump-at 27 --input " + Quote(Solution("Level 2-4")));
  ASSERT_EQ(r.status, 0) << r.err;
  const Json over = r.DumpAt(27);
  for (int i = 1; i <= 3; ++i) {
    const std::string crate = "/Boxes/Crate " + std::to_string(i);
    EXPECT_FALSE(Object(over, crate)["active"].get<bool>()) << crate;
  }
  EXPECT_NEAR(X(over, "/Boxes/Box"), 67.5, 0.1) << "the box against the wall";
  EXPECT_GT(X(over, "/PlayerManager/HeroGreen"), 68) << "green over the wall";
  EXPECT_GT(Y(over, "/PlayerManager/HeroGreen"), 1.5);
  EXPECT_EQ(Stars(over), 2);

  EXPECT_EQ(r.Statuses(), (std::vector<std::string>{"MenuGame->MenuLevel", "MenuLevel->Playing",
                                                    "Playing->Storyline", "Storyline->Playing",
                                                    "Playing->GameFinish"}));
  std::vector<double> deaths;
  for (const Json& e : r.Kind("event")) {
    if (e["object"] == kBoss && e["event"] == "_eventDie") deaths.push_back(e["time"].get<double>());
  }
  ASSERT_EQ(deaths.size(), 1u);
  EXPECT_DOUBLE_EQ(deaths[0], r.StatusTime("GameFinish"));
  EXPECT_EQ(Stars(r.dump), 3);
  EXPECT_EQ(r.dump["store"]["Level 2-4"], 3);
  EXPECT_EQ(r.dump["store"]["City_3"], 1);
}

// Green is lost after a checkpoint; the next hero comes in at that checkpoint, not at the
// level's start, with the stars taken before it still counted.
struct LostCase {
  const char* name;
  const char* script;
  double seconds;
  double checkpointX;
  int stars;
};

void PrintTo(const LostCase& c, std::ostream* os) { *os << c.name; }

class LevelTwoFourLost : public ::testing::TestWithParam<LostCase> {};

TEST_P(LevelTwoFourLost, TheNextHeroComesBackAtTheLastCheckpointPassed) {
  const LostCase& c = GetParam();
  GameRun r = Play(std::string("l24_") + c.name, kLevel + " --seconds " + Fixed(c.seconds) + " --input " +
                                                    Quote(Data(c.script)));
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_GT(r.StatusTime("Result"), 0) << "green was not lost";
  EXPECT_EQ(Status(r.dump), "Playing");
  const Json& roster = Component(r.dump, "/PlayerManager", "PlayerManager");
  EXPECT_FALSE(roster["_lifeHeroGreen"].get<bool>());
  const std::string hero = roster["_stypeHeroCurrent"].get<std::string>();
  ASSERT_TRUE(hero == "Red" || hero == "Blue") << hero;
  EXPECT_NEAR(X(r.dump, "/PlayerManager/Hero" + hero), c.checkpointX, 0.6) << "not back at the checkpoint";
  EXPECT_EQ(Stars(r.dump), c.stars);
}

INSTANTIATE_TEST_SUITE_P(
    Checkpoints, LevelTwoFourLost,
    ::testing::Values(
        // rides the lift to checkpoint 1 (x 34.5) and walks into the fire trench: it burns
        LostCase{"fire_trench", "l24_fire_after_checkpoint.txt", 24, 34.5, 1},
        // past checkpoint 2 (x 83.5), over the crumbling run and through the capacitors, then
        // into the pool without a jump
        LostCase{"pool", "l24_pool_after_checkpoint2.txt", 54, 83.5, 2}),
    [](const ::testing::TestParamInfo<LostCase>& info) { return std::string(info.param.name); });

}  // namespace
