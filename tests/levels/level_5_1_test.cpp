// Level 5-1 played by scripts: red hovers over the crumbling runs without breaking them (and
// hops in place for the second star), blue's energised double jump takes the high road, green's
// box is the step up the wall; a walker that hops on the first run breaks it and drowns, and the
// hero that comes back at checkpoint 1 finds the run whole.

#include <gtest/gtest.h>

#include <string>

#include "platform/core/json.h"
#include "level_run.h"
#include "support/game_run.h"

namespace {

using namespace gametest;
using namespace levelrun;

const std::string kLevel = "--scene \"Level 5-1\" --store-set City_5=1";

double Y(const Json& dump, const std::string& path) { return Object(dump, path)["position"][1].get<double>(); }
std::string Crumble(int i) { return "/Crumbling/Crumble " + std::to_string(i); }
bool Whole(const Json& dump, int i) {
  return Component(dump, Crumble(i), "BoxCollider2D")["enabled"].get<bool>() &&
         !Component(dump, Crumble(i), "PlatformFlash")["_isEffect"].get<bool>();
}

// Moments of the solution, each where one hero does what the level's shape asks of it.
struct Moment {
  double t;
  const char* what;
  const char* hero;
  double x0, x1;  // the hero's x lies between these
  double yMin;    // and its y above this
  int stars;      // stars taken so far
  int crumble;    // a crumbling platform that must be whole then (0: none)
};

const Moment kMoments[] = {
    {31.5, "red hovers over the first run's middle platform", "Red", 59.5, 61.5, 0.5, 1, 2},
    {33.25, "red's hop in place took the second star over it", "Red", 59.5, 61.5, 2.0, 2, 2},
    {34.5, "and it came down on the same platform, still whole", "Red", 59.5, 61.5, 0.5, 2, 2},
    {46.75, "blue walks the high road, the third star taken", "Blue", 95, 106, 4.4, 3, 0},
    {52.0, "green pushed the box to the wall's foot", "Green", 119, 121.2, 1.4, 3, 0},
    {56.0, "blue climbed the box onto the wall's top", "Blue", 122.5, 132, 3.4, 3, 0},
    {105.0, "red waits over the last run's middle platform", "Red", 217, 219, 2.5, 3, 7},
};

TEST(LevelFiveOne, EachHeroDoesWhatItsPartAsksAndTheSolutionFinishesWithEveryStar) {
  std::string at;
  for (const Moment& m : kMoments) {
    if (!at.empty()) at += ",";
    at += Fixed(m.t);
  }
  GameRun r = Play("l51", kLevel + " --seconds 120 --dump-at " + at + " --input " + Quote(Solution("Level 5-1")));
  ASSERT_EQ(r.status, 0) << r.err;
  for (const Moment& m : kMoments) {
    SCOPED_TRACE(m.what);
    const Json d = r.DumpAt(m.t);
    ASSERT_EQ(Roster(d)["_stypeHeroCurrent"], m.hero);
    const std::string hero = CurrentHero(d);
    EXPECT_GT(X(d, hero), m.x0);
    EXPECT_LT(X(d, hero), m.x1);
    EXPECT_GT(Y(d, hero), m.yMin);
    EXPECT_EQ(Stars(d), m.stars);
    if (m.crumble) {
      EXPECT_TRUE(Whole(d, m.crumble)) << Crumble(m.crumble);
    }
  }
  EXPECT_EQ(Status(r.dump), "GameFinish");
  EXPECT_EQ(Stars(r.dump), 3);
  EXPECT_NEAR(X(r.dump, "/Boxes/Box 1"), 121.5, 0.1) << "the box stays where it made the step";
  const Json& roster = Roster(r.dump);
  for (const char* life : {"_lifeHeroRed", "_lifeHeroBlue", "_lifeHeroGreen"}) EXPECT_TRUE(roster[life].get<bool>());
}

// Blue hops from the first run's middle platform: the platform crumbles behind it, blue falls
// short of the next one and drowns. Red comes back at checkpoint 1 (x 46.5); by the time it
// reaches the run the platform has re-formed (its wait does not run while the death plays), and
// red glides over it to the far bank, breaking nothing.
TEST(LevelFiveOne, AWalkersHopBreaksTheRunAndTheHeroBackAtCheckpointOneCrossesIt) {
  GameRun r = Play("l51_run", kLevel + " --seconds 53 --dump-at 32.5,34.5,38,45 --input " +
                                  Quote(Data("l51_walker_on_the_run.txt")));
  ASSERT_EQ(r.status, 0) << r.err;
  const Json hop = r.DumpAt(32.5);
  EXPECT_FALSE(Whole(hop, 2)) << "the platform blue hopped from";
  EXPECT_TRUE(Whole(hop, 3)) << "never stood on";
  const Json back = r.DumpAt(34.5);
  EXPECT_FALSE(Roster(back)["_lifeHeroBlue"].get<bool>());
  EXPECT_EQ(Roster(back)["_stypeHeroCurrent"], "Red");
  EXPECT_NEAR(X(back, "/PlayerManager/HeroRed"), 46.5, 0.3);
  const Json edge = r.DumpAt(38);
  EXPECT_LT(X(edge, "/PlayerManager/HeroRed"), 54) << "not on the run yet";
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(Whole(edge, i)) << Crumble(i);
  const Json over = r.DumpAt(45);
  EXPECT_NEAR(X(over, "/PlayerManager/HeroRed"), 60.5, 1.0) << "waiting over the middle platform";
  EXPECT_TRUE(Whole(over, 2));
  EXPECT_EQ(Status(r.dump), "Playing");
  EXPECT_GT(X(r.dump, "/PlayerManager/HeroRed"), 70) << "red reached the far bank";
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(Whole(r.dump, i)) << Crumble(i);
}

}  // namespace
