// The reaching and exploding traps played through the real game, headless: a checkpoint
// lights a timed bomb whose chain breaks a super rock in the hero's way; the hero walks under
// a fixed beam and through a sweeping one beside a crusher and a fire emitter. The same seed
// plays the same run.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/game_run.h"

namespace {

using namespace gametest;

std::string Data(const std::string& name) { return std::string(HEROTRIO_TEST_DATA) + "/" + name; }

std::string Args(const std::string& scene, double seconds, const std::string& extra = "") {
  return "--scene-file " + Quote(Data(scene + ".json")) + " --input " + Quote(Data(scene + ".txt")) + " --seconds " +
         Fixed(seconds) + " " + extra;
}

float HeroHp(const Json& dump) {
  return Component(dump, "/PlayerManager/HeroRed", "CharacterHeroRed")["_hpCurrent"].get<float>();
}

// "object event" of every trap event, in order, with the frame.
struct Fired {
  std::string what;
  int frame;
};
std::vector<Fired> TrapEvents(const GameRun& run) {
  std::vector<Fired> out;
  for (const Json& e : run.Kind("event")) {
    const std::string object = e["object"];
    if (object.rfind("/Traps/", 0) == 0) out.push_back({object + " " + e["event"].get<std::string>(), e["frame"]});
  }
  return out;
}

TEST(ReachRun, ATimedBombsChainBreaksTheSuperRockAndTheHeroWalksOnThroughTheGap) {
  GameRun run = Play("reach_chain", Args("reach_chain", 9, "--dump-at 2.7"));
  ASSERT_EQ(run.status, 0) << run.err;

  Json before = run.DumpAt(2.7);
  EXPECT_TRUE(Component(before, "/Traps/Bomb Timer", "TrapBoomTimer")["_isStartTime"].get<bool>())
      << "lit by the checkpoint";
  EXPECT_TRUE(Object(before, "/Traps/Super Rock")["active"].get<bool>());
  EXPECT_LT(X(before, "/PlayerManager/HeroRed"), 8 - 2) << "the hero waits out of the blast";

  // All in one step, depth first: each blast's event comes after the blasts it set off.
  std::vector<Fired> fired = TrapEvents(run);
  ASSERT_EQ(fired.size(), 4u);
  EXPECT_EQ(fired[0].what, "/Traps/Super Rock _eventBreakRock");
  EXPECT_EQ(fired[1].what, "/Traps/Bomb 3 _eventExplossion");
  EXPECT_EQ(fired[2].what, "/Traps/Bomb 2 _eventExplossion");
  EXPECT_EQ(fired[3].what, "/Traps/Bomb Timer _eventExplossion");
  for (const Fired& f : fired) EXPECT_EQ(f.frame, fired[0].frame);
  EXPECT_NEAR(fired[0].frame / 60.0, 1.7 + 1.0, 0.15) << "a second after the hero reached the checkpoint";

  for (const char* gone : {"/Traps/Bomb Timer", "/Traps/Bomb 2", "/Traps/Bomb 3", "/Traps/Super Rock"}) {
    EXPECT_FALSE(Object(run.dump, gone)["active"].get<bool>()) << gone << " hides at the end of its clip";
  }
  EXPECT_GT(X(run.dump, "/PlayerManager/HeroRed"), 13.5) << "past where the rock stood";
  EXPECT_FLOAT_EQ(HeroHp(run.dump), 100);
}

TEST(ReachRun, TheHeroCrossesAFixedBeamUnhurtAndIsBurntByTheSweepingOne) {
  GameRun run = Play("reach_beam", Args("reach_beam", 7, "--dump-at 2.4,3,4"));
  ASSERT_EQ(run.status, 0) << run.err;

  Json under = run.DumpAt(2.4);
  EXPECT_LT(Component(under, "/Traps/Fixed Beam", "TrapLaze")["_lengthCurrent"].get<float>(), 3.6)
      << "stopped on the hero's head";
  EXPECT_TRUE(Object(under, "/Traps/Fixed Beam/LateLaze")["active"].get<bool>());
  EXPECT_FLOAT_EQ(HeroHp(under), 100) << "the fixed beam hurts no one";
  EXPECT_FLOAT_EQ(HeroHp(run.DumpAt(3)), 100);

  const float crossed = HeroHp(run.DumpAt(4));
  EXPECT_LT(crossed, 100) << "burnt while the sweep rested on it";
  EXPECT_GT(crossed, 90) << "a little every step, not all at once";
  EXPECT_GT(HeroHp(run.dump), 0);
  int burns = 0;
  for (const Json& e : run.Kind("event")) {
    if (e["object"] == "/PlayerManager/HeroRed" && e["event"] == "_eventTakeDamageTime") ++burns;
    EXPECT_NE(e["event"], "_eventTakeDamage") << "nothing hit it at once";
  }
  EXPECT_GE(burns, 1);

  // The sweep turned between its ends, the crusher slammed on its beat, the emitter's pool grew
  // only for balls that outlive five puffs.
  const Json& sweep = Component(run.dump, "/Traps/Sweep Beam", "TrapLazeRotation");
  EXPECT_FLOAT_EQ(sweep["_angleLazeUp"].get<float>(), 150);
  EXPECT_FLOAT_EQ(sweep["_angleLazeDown"].get<float>(), 210);
  std::vector<int> slams;
  for (const Fired& f : TrapEvents(run)) {
    if (f.what == "/Traps/Hand _eventCollisionGround") slams.push_back(f.frame);
  }
  ASSERT_EQ(slams.size(), 2u);
  // Down 2 at 2 a second, up at 1.5: 60 + 80 steps a beat.
  EXPECT_EQ(slams[1] - slams[0], 140);
  EXPECT_EQ(Component(run.dump, "/Traps/Fire", "PoolTrapFireFly")["_listTrapFireFly"].size(), 6u);
  EXPECT_GT(X(run.dump, "/PlayerManager/HeroRed"), 10);
  EXPECT_LT(X(run.dump, "/PlayerManager/HeroRed"), 13) << "short of the crusher";
}

TEST(ReachRun, TheSameSeedPlaysTheSameRun) {
  GameRun a = Play("reach_seed_a", Args("reach_beam", 6, "--seed 7"));
  GameRun b = Play("reach_seed_b", Args("reach_beam", 6, "--seed 7"));
  ASSERT_EQ(a.status, 0) << a.err;
  ASSERT_EQ(b.status, 0) << b.err;
  ASSERT_FALSE(a.trace.empty());
  EXPECT_EQ(a.trace, b.trace);
  EXPECT_EQ(a.dump["objects"], b.dump["objects"]);
}

}  // namespace
