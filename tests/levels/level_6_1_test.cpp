// Level 6-1 played by scripts through the real game binary: the shield after checkpoint 4 turns
// the long fire trench into a walk through its fire (the solution's red is never burned there),
// while a hero that skips the shield burns in it; the next hero comes back at checkpoint 4 with
// the shield still lying there and its stars kept, and walks the trench on it.

#include <gtest/gtest.h>

#include <string>

#include "platform/core/json.h"
#include "level_run.h"
#include "support/game_run.h"

namespace {

using namespace gametest;
using namespace levelrun;

const char* kScene = "Level 6-1";
const std::string kRed = "/PlayerManager/HeroRed";
const std::string kShield = "/Pickups/Shield 1";
// The trench's banks stand at 2; a hero lower than this over it is down in the fire.
constexpr double kInTheFire = 2.0;
constexpr double kTrenchEnd = 188;

std::string Args(const std::string& script, double seconds) { return LevelArgs(kScene, script, seconds); }
std::string HeroType(const std::string& hero) { return "CharacterHero" + hero.substr(hero.rfind("Hero") + 4); }
double Y(const Json& dump, const std::string& path) { return Object(dump, path)["position"][1].get<double>(); }

bool IsEvent(const Json& line, const std::string& object, const std::string& event) {
  return line["kind"] == "event" && line["object"] == object && line["event"] == event;
}
// How often `object` raised `event` between `from` and `to` (seconds of the run).
int RaisedBetween(const GameRun& r, const std::string& object, const std::string& event, double from, double to) {
  int n = 0;
  for (const Json& j : r.trace) {
    const double t = j["time"].get<double>();
    n += IsEvent(j, object, event) && t >= from && t <= to;
  }
  return n;
}
// When `object` first raised `event`, or -1.
double FirstRaised(const GameRun& r, const std::string& object, const std::string& event) {
  for (const Json& j : r.trace) {
    if (IsEvent(j, object, event)) return j["time"].get<double>();
  }
  return -1;
}

// Red takes the shield at about 84 s and is down among the flames at 86 s, where the third star
// lies; it hops the stones and climbs out before the shield's ten seconds run out.
TEST(LevelSixOne, TheShieldTurnsTheFireTrenchIntoAWalk) {
  GameRun r = Play("l61", Args(Solution(kScene), 125) + " --dump-at 86.4");
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(Status(r.dump), "GameFinish");
  EXPECT_EQ(Stars(r.dump), 3);

  ASSERT_EQ(RaisedBetween(r, kShield, "_eventCollision", 0, 125), 1) << "the solution takes the shield once";
  const double taken = FirstRaised(r, kShield, "_eventCollision");
  Json inside = r.DumpAt(86.4);
  EXPECT_LT(Y(inside, kRed), kInTheFire) << "red walks down in the fire";
  EXPECT_GT(X(inside, kRed), 170);
  EXPECT_EQ(RaisedBetween(r, kRed, "_eventTakeDamageTime", taken, taken + 9.5), 0) << "the fire burned a shielded hero";
  EXPECT_EQ(RaisedBetween(r, kRed, "_eventTakeDamage", taken, taken + 9.5), 0) << "a fire ball hit a shielded hero";
}

// Red flies over the shield and burns in the trench. The next hero comes back at the fourth
// post with the two stars kept and the shield where it was, walks into it and through the fire
// unhurt, taking the third star down there.
TEST(LevelSixOne, AHeroThatSkipsTheShieldBurnsAndTheNextWalksTheTrenchOnIt) {
  GameRun r = Play("l61_shield", Args(Data("l61_shield_skipped.txt"), 105) + " --dump-at 91.6");
  ASSERT_EQ(r.status, 0) << r.err;
  const double died = r.StatusTime("Result");
  ASSERT_GT(died, 85) << "red was lost before the trench, or never";
  ASSERT_LT(died, 92);
  EXPECT_GT(RaisedBetween(r, kRed, "_eventTakeDamageTime", 85, died), 0) << "red did not burn";
  EXPECT_FALSE(Roster(r.dump)["_lifeHeroRed"].get<bool>());

  Json back = r.DumpAt(91.6);
  ASSERT_EQ(Status(back), "Playing");
  const std::string hero = CurrentHero(back);
  EXPECT_NE(hero, kRed);
  const Json& revival = Object(back, "/CheckPoints/Revival 4");
  EXPECT_FALSE(revival["active"].get<bool>()) << "checkpoint 4 was taken on the way";
  EXPECT_NEAR(X(back, hero), revival["position"][0].get<double>(), 1.5);
  EXPECT_TRUE(Object(back, kShield)["active"].get<bool>()) << "the shield was taken before the death";
  EXPECT_EQ(Stars(back), 2);

  EXPECT_EQ(Status(r.dump), "Playing");
  EXPECT_EQ(CurrentHero(r.dump), hero);
  EXPECT_FALSE(Object(r.dump, kShield)["active"].get<bool>()) << "the next hero did not take the shield";
  EXPECT_GT(X(r.dump, hero), kTrenchEnd) << "the next hero did not get through the trench";
  EXPECT_EQ(Component(r.dump, hero, HeroType(hero))["_hpCurrent"].get<double>(), 100) << "burned while shielded";
  EXPECT_EQ(Stars(r.dump), 3) << "the third star lies down in the fire";
}

}  // namespace
