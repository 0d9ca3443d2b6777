// The real game on small scenes of its own: blue rides the platform its checkpoint starts
// across a pit too wide to jump, keeping its place on it the whole way; green pushes a box
// into a pit whose floor kills and walks over it. Neither hero dies and both reach the flag.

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

TEST(LevelObjectsRun, BlueRidesTheMovingPlatformAcrossThePit) {
  const auto run = PlayScene("paths_ride", "paths_ride", 15, "4,5,6,7,8,9");
  ExpectFinishedWithoutADeath(run);
  const std::string hero = "/PlayerManager/HeroBlue", platform = "/Platforms/Platform";
  const Json at4 = run.DumpAt(4);
  const double dx = gametest::X(at4, hero) - gametest::X(at4, platform);
  const double dy = Y(at4, hero) - Y(at4, platform);
  EXPECT_NEAR(dy, 0.8, 0.05) << "standing on it";
  for (double t : {5.0, 6.0, 7.0, 8.0, 9.0}) {
    const Json d = run.DumpAt(t);
    SCOPED_TRACE("at " + std::to_string(t));
    EXPECT_NEAR(gametest::X(d, hero) - gametest::X(d, platform), dx, 0.01);
    EXPECT_NEAR(Y(d, hero) - Y(d, platform), dy, 0.01);
  }
  EXPECT_GT(gametest::X(run.DumpAt(9), platform), 18) << "it crossed the pit";
}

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
