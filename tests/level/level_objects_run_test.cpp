// The real game on small scenes of its own: blue and red ride the platform its checkpoint
// starts across a pit too wide to cross, keeping their place on it the whole way; green pushes
// a box into a pit whose floor kills and walks over it. No hero dies and each reaches the flag.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/game_run.h"

namespace {

using gametest::Json;
using gametest::Quote;

const std::string kData = HEROTRIO_TEST_DATA;

gametest::GameRun PlayScene(const std::string& tag, const std::string& name, double seconds,
                            const std::string& dumpAt) {
  return gametest::Play(tag, "--scene-file " + Quote(kData + "/" + name + ".json") + " --input " +
                                 Quote(kData + "/" + name + ".txt") + " --seconds " + std::to_string(seconds) +
                                 " --dump-at " + dumpAt);
}

double Y(const Json& dump, const std::string& path) { return gametest::Object(dump, path)["position"][1].get<double>(); }

void ExpectFinishedWithoutADeath(const gametest::GameRun& run) {
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(gametest::Status(run.dump), "GameFinish");
  for (const std::string& s : run.Statuses()) EXPECT_EQ(s.find("Result"), std::string::npos) << s;
}

struct RideCase {
  const char* scene;
  const char* hero;
  double height;  // of the hero's centre over the platform's, standing or hovering
  double heightDrift;
};

class RideTest : public ::testing::TestWithParam<RideCase> {};

TEST_P(RideTest, HeroRidesTheMovingPlatformAcrossThePit) {
  const RideCase& c = GetParam();
  const auto run = PlayScene(c.scene, c.scene, 15, "4.5,5,6,7,8,9");
  ExpectFinishedWithoutADeath(run);
  const std::string hero = c.hero, platform = "/Platforms/Platform";
  const Json start = run.DumpAt(4.5);
  const double dx = gametest::X(start, hero) - gametest::X(start, platform);
  const double dy = Y(start, hero) - Y(start, platform);
  EXPECT_NEAR(dy, c.height, 0.15) << "on it";
  for (double t : {5.0, 6.0, 7.0, 8.0, 9.0}) {
    const Json d = run.DumpAt(t);
    SCOPED_TRACE("at " + std::to_string(t));
    EXPECT_NEAR(gametest::X(d, hero) - gametest::X(d, platform), dx, 0.01);
    EXPECT_NEAR(Y(d, hero) - Y(d, platform), dy, c.heightDrift);
  }
  EXPECT_NEAR(gametest::X(run.dump, platform), 19, 1e-3) << "it crossed the pit to the far bank and stopped";
}

// The red hero's hover holds its own height; it only has to be carried along.
INSTANTIATE_TEST_SUITE_P(Heroes, RideTest,
                         ::testing::Values(RideCase{"paths_ride", "/PlayerManager/HeroBlue", 0.8, 0.01},
                                           RideCase{"paths_ride_red", "/PlayerManager/HeroRed", 0.95, 0.3}),
                         [](const ::testing::TestParamInfo<RideCase>& info) {
                           return std::string(info.param.scene);
                         });

TEST(LevelObjectsRun, GreenPushesTheBoxIntoThePitAndWalksOverIt) {
  const auto run = PlayScene("paths_box_pit", "paths_box_pit", 8, "2.5,4");
  ExpectFinishedWithoutADeath(run);
  const std::string box = "/Boxes/Box";
  EXPECT_LT(gametest::X(run.DumpAt(2.5), box), 12) << "still on the near bank";
  const Json at4 = run.DumpAt(4);
  EXPECT_NEAR(gametest::X(at4, box), 12.5, 0.06) << "in the pit";
  EXPECT_NEAR(Y(at4, box), -0.5, 0.03) << "its top level with the banks";
  EXPECT_GT(gametest::X(run.dump, "/PlayerManager/HeroGreen"), 20);
}

}  // namespace
