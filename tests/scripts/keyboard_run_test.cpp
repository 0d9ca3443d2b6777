// The whole road from the menu to a finished level with the keyboard alone, through the real
// binary: no touch on the way.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game_run.h"

namespace flow {
namespace {

TEST(KeyboardRun, FromTheMenuToTheFinishOfTheFirstLevelAndOnToTheNext) {
  const std::string script = Data("keys_menu_to_finish.txt");
  std::istringstream lines(Slurp(script));
  for (std::string line; std::getline(lines, line);) {
    EXPECT_EQ(line.find(" tap "), std::string::npos) << line;
    EXPECT_EQ(line.find(" hold "), std::string::npos) << line;
  }
  const GameRun run = Play("keys_only", "--seconds 40 --input " + Quote(script));
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> scenes = run.Scenes();
  ASSERT_GE(scenes.size(), 5u);
  EXPECT_EQ(scenes[0], "Menu Game");
  EXPECT_EQ(scenes[2], "Level 1-1");
  EXPECT_EQ(scenes[4], "Level 1-2");
  EXPECT_GT(run.StatusTime("GameFinish"), 0);
  EXPECT_EQ(run.dump["store"]["Level 1-1"], 3);
}

}  // namespace
}  // namespace flow
