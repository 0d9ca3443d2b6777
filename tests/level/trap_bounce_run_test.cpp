// The bounce pad in the real game, headless: the blue hero appears above a pad, comes down on
// it and is thrown up again on every landing, well above where it would stand on the pad.

#include <gtest/gtest.h>

#include <string>

#include "support/game_run.h"

namespace {

using namespace gametest;

std::string Data(const std::string& name) { return std::string(HEROTRIO_TEST_DATA) + "/" + name; }

double Y(const Json& dump, const std::string& path) { return Object(dump, path)["position"][1].get<double>(); }

TEST(BounceRun, TheBlueHeroLandingOnThePadIsThrownUpEachTime) {
  GameRun run = Play("traps_bounce", "--scene-file " + Quote(Data("traps_bounce.json")) +
                                         " --seconds 4 --dump-at 1.8,3.0");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string blue = "/PlayerManager/HeroBlue";
  // Standing on the pad it would be at about 0.9; a throw of 9 units a second lifts it past 3.3.
  for (double t : {1.8, 3.0}) {
    SCOPED_TRACE(t);
    const Json dump = run.DumpAt(t);
    EXPECT_GT(Y(dump, blue), 3.3);
    EXPECT_NEAR(X(dump, blue), 5, 1e-3) << "straight up";
  }
  EXPECT_EQ(Component(run.dump, blue, "CharacterHeroBlue")["_hpCurrent"], 100) << "the pad hurts nobody";
}

}  // namespace
