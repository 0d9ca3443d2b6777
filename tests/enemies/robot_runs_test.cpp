// The laser robots and the singer in the real game, headless: in a small scene of its own, each
// is woken by a checkpoint, hurts the hero standing near it with its weapon (its body bumps for
// nothing there, so any loss is the beam or the shout), and falls to the hero's bullets, once,
// leaving its coin. The same seed plays the same run.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/game_run.h"

namespace {

using namespace gametest;

std::string Data(const std::string& name) { return std::string(HEROTRIO_TEST_DATA) + "/" + name; }

struct RunCase {
  const char* scene;  // robot_<scene>.json and .txt
  const char* enemy;
  const char* enemyType;
  const char* hero;
  const char* heroType;
};

const RunCase kRuns[] = {
    {"laze", "/Enemies/Robot", "EnemyRobotLaze", "/PlayerManager/HeroBlue", "CharacterHeroBlue"},
    {"bat", "/Enemies/Bat", "EnemyRobotBat", "/PlayerManager/HeroRed", "CharacterHeroRed"},
    {"singer", "/Enemies/Singer", "EnemySinger", "/PlayerManager/HeroBlue", "CharacterHeroBlue"},
};

GameRun PlayRobot(const RunCase& c, const std::string& tag) {
  const std::string scene = std::string("robot_") + c.scene;
  return Play(tag, "--scene-file " + Quote(Data(scene + ".json")) + " --input " + Quote(Data(scene + ".txt")) +
                       " --seconds 10 --seed 7 --store-set bullet=20");
}

// Times at which `event` of the object at `path` fired.
std::vector<double> Fired(const GameRun& run, const std::string& path, const std::string& event) {
  std::vector<double> at;
  for (const Json& e : run.Kind("event")) {
    if (e["object"] == path && e["event"] == event) at.push_back(e["time"].get<double>());
  }
  return at;
}

TEST(RobotRuns, EachHurtsTheHeroWithItsWeaponAndFallsToItsBulletsOnce) {
  for (const RunCase& c : kRuns) {
    SCOPED_TRACE(c.scene);
    GameRun run = PlayRobot(c, std::string("robot_") + c.scene);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Status(run.dump), "Playing");
    const std::vector<double> hurt = Fired(run, c.hero, "_eventTakeDamage");
    const std::vector<double> died = Fired(run, c.enemy, "_eventDie");
    ASSERT_FALSE(hurt.empty()) << "the hero was never hurt";
    ASSERT_EQ(died.size(), 1u) << "one death";
    EXPECT_LT(hurt.front(), died.front()) << "hurt while the enemy stood";
    EXPECT_EQ(Fired(run, c.enemy, "_eventTakeDamage").size(), 2u) << "three bullets of 10 for its 30";
    EXPECT_LT(Component(run.dump, c.hero, c.heroType)["_hpCurrent"].get<double>(), 100);
    EXPECT_FALSE(Object(run.dump, c.enemy)["active"].get<bool>());
    EXPECT_TRUE(HasObject(run.dump, "/ItemsGold")) << "its coin drops where it fell";
  }
}

TEST(RobotRuns, TheSameSeedPlaysTheSameRun) {
  for (const RunCase& c : kRuns) {
    SCOPED_TRACE(c.scene);
    GameRun first = PlayRobot(c, std::string("robot_again_a_") + c.scene);
    GameRun second = PlayRobot(c, std::string("robot_again_b_") + c.scene);
    ASSERT_EQ(first.status, 0) << first.err;
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(first.trace, second.trace);
    EXPECT_EQ(first.dump, second.dump);
  }
}

}  // namespace
