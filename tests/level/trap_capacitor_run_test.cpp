// A capacitor in the real game, headless: a checkpoint under the red hero's start switches it
// on as the hero appears inside its damage area; the trace times its cycle to the frame and
// shows the hero hit once at the start of each discharge.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/game_run.h"

namespace {

using namespace gametest;

std::string Data(const std::string& name) { return std::string(HEROTRIO_TEST_DATA) + "/" + name; }

// Frames at which `event` of the object at `path` was fired, in order.
std::vector<int> FramesOf(const GameRun& run, const std::string& path, const std::string& event) {
  std::vector<int> frames;
  for (const Json& e : run.Kind("event")) {
    if (e["object"] == path && e["event"] == event) frames.push_back(e["frame"].get<int>());
  }
  return frames;
}

TEST(CapacitorRun, ItRestsThreeSecondsAndDischargesOneSecondFromItsSwitchOn) {
  GameRun run = Play("traps_capacitor", "--scene-file " + Quote(Data("traps_capacitor.json")) + " --seconds 10");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string capacitor = "/Traps/Capacitor";
  const std::vector<int> ends = FramesOf(run, capacitor, "_eventEndCapacitor");
  const std::vector<int> starts = FramesOf(run, capacitor, "_eventStartCapacitor");
  // Off at its first frame, again when the checkpoint switches it on, then after each discharge.
  ASSERT_EQ(ends.size(), 4u);
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_EQ(ends[0], 1);
  EXPECT_GT(ends[1], 60) << "switched on once play has begun and the hero stands on the checkpoint";
  // One frame is one physics step of 1/60 s; a phase ends on the first step past its time.
  const int kOff = 181, kOn = 61;
  EXPECT_EQ(starts[0] - ends[1], kOff);
  EXPECT_EQ(ends[2] - starts[0], kOn);
  EXPECT_EQ(starts[1] - ends[2], kOff);
  EXPECT_EQ(ends[3] - starts[1], kOn);

  // The hero stays inside: hit as each discharge begins, and only then.
  EXPECT_EQ(FramesOf(run, "/PlayerManager/HeroRed", "_eventTakeDamage"), starts);
  EXPECT_EQ(Component(run.dump, "/PlayerManager/HeroRed", "CharacterHeroRed")["_hpCurrent"], 60);
  EXPECT_FALSE(Component(run.dump, capacitor, "TrapCapacitor")["_isAttack"].get<bool>());
  EXPECT_FALSE(Object(run.dump, capacitor + "/Discharge")["active"].get<bool>());
}

}  // namespace
