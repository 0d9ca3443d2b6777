// A power-up played through the real binary: a shield given to the red hero by a button of a
// tiny level, then a switch to the blue hero, read back from the dumps and the trace.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/game_run.h"

namespace {

using gametest::Json;

const char* kRed = "/PlayerManager/HeroRed";
const char* kBlue = "/PlayerManager/HeroBlue";

std::string Data(const std::string& file) { return std::string(HEROTRIO_TEST_DATA) + "/" + file; }

// When `event` of the shield on `hero` fired, in order.
std::vector<double> Times(const gametest::GameRun& r, const std::string& hero, const std::string& event) {
  std::vector<double> t;
  for (const Json& e : r.Kind("event")) {
    if (e["object"] == hero && e["component"] == "EffectiveItemsShield" && e["event"] == event) {
      t.push_back(e["time"].get<double>());
    }
  }
  return t;
}

TEST(PowerUpRun, ShieldRunsOnTheRedHeroAndGoesOnOnTheBlueOneWithItsRemainingTime) {
  gametest::GameRun r = gametest::Play(
      "shield", "--scene-file " + gametest::Quote(Data("power_run.json")) + " --input " +
                    gametest::Quote(Data("power_run.txt")) + " --seconds 14 --dump-at 2.9,4.5");
  ASSERT_EQ(r.status, 0) << r.err;

  Json running = r.DumpAt(2.9);
  const Json& red = gametest::Component(running, kRed, "EffectiveItemsShield");
  EXPECT_EQ(red["_isEffectShield"], true);
  EXPECT_EQ(red["_timeEffectShield"], 10);
  EXPECT_NEAR(red["_timeEffectShieldCurrent"].get<double>(), 0.9, 0.05);
  EXPECT_TRUE(gametest::Shown(running, std::string(kRed) + "/EffectShield"));
  EXPECT_EQ(gametest::Object(running, kRed)["layer"], "Ignore Player");

  Json carried = r.DumpAt(4.5);
  EXPECT_EQ(gametest::Component(carried, kRed, "EffectiveItemsShield")["_isEffectShield"], false)
      << "the red hero left without its shield";
  const Json& blue = gametest::Component(carried, kBlue, "EffectiveItemsShield");
  EXPECT_EQ(blue["_isEffectShield"], true);
  EXPECT_NEAR(blue["_timeEffectShield"].get<double>(), 9, 0.05) << "the remaining time of the ten";
  EXPECT_TRUE(gametest::Shown(carried, std::string(kBlue) + "/EffectShield"));
  EXPECT_FALSE(gametest::Shown(carried, std::string(kRed) + "/EffectShield"));
  EXPECT_EQ(gametest::Object(carried, kBlue)["layer"], "Ignore Player");

  // Red: started by the button, ended when its record was read; blue: started on arrival and
  // ended 9 s later, 10 s of shield in all.
  std::vector<double> redStart = Times(r, kRed, "_eventStartShield"), redEnd = Times(r, kRed, "_eventEndShield");
  std::vector<double> blueStart = Times(r, kBlue, "_eventStartShield"), blueEnd = Times(r, kBlue, "_eventEndShield");
  ASSERT_EQ(redStart.size(), 1u);
  ASSERT_EQ(redEnd.size(), 1u);
  ASSERT_EQ(blueStart.size(), 1u);
  ASSERT_EQ(blueEnd.size(), 1u);
  EXPECT_LT(redEnd[0], blueStart[0]) << "the leaving hero's end comes before the new hero's start";
  EXPECT_NEAR((redEnd[0] - redStart[0]) + (blueEnd[0] - blueStart[0]), 10, 0.05);

  EXPECT_EQ(gametest::Component(r.dump, kBlue, "EffectiveItemsShield")["_isEffectShield"], false);
  EXPECT_EQ(gametest::Object(r.dump, kBlue)["layer"], "Player");
}

}  // namespace
