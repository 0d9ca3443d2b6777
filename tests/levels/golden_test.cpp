// The recorded end states (golden.h): each level's own check lives with its solution's run in
// level_test.cpp; here, that the file names no level that has gone.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "golden.h"
#include "platform/core/json.h"
#include "support/game_run.h"

namespace {

using namespace gametest;

TEST(GoldenDumps, EveryLineNamesALevelWithASolution) {
  const Json project = Json::parse(Slurp(std::string(HEROTRIO_ASSETS) + "/project.json"));
  for (const auto& [scene, line] : golden::Read()) {
    const bool known = project["scenes"].contains(scene) && std::filesystem::exists(Solution(scene));
    EXPECT_TRUE(known) << "golden.txt has a line for \"" << scene << "\", which is no scene with a solution: "
                       << "remove the line";
  }
}

}  // namespace
