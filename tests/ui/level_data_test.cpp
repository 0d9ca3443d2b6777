// The shipped level data cannot offer what does not exist: every scene of the project loads,
// and every level a world-map board names is a scene of the project.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu_world.h"
#include "platform/core/load_error.h"
#include "ui/level_in_city.h"

namespace menu_test {
namespace {

TEST(LevelData, EveryLevelTheWorldMapNamesIsASceneOfTheProject) {
  std::vector<std::string> sceneNames;
  {
    MenuWorld w;
    for (const auto& [name, file] : w.world->project().scenes()) sceneNames.push_back(name);
  }
  ASSERT_FALSE(sceneNames.empty());
  int named = 0;
  for (const std::string& scene : sceneNames) {
    SCOPED_TRACE(scene);
    MenuWorld w;
    try {
      w.world->LoadSceneNow(scene);
    } catch (const engine::LoadError& e) {
      ADD_FAILURE() << "scene \"" << scene << "\" does not load: " << e.what();
      continue;
    }
    std::vector<LevelInCity*> levels;
    for (const auto& root : w.world->activeScene()->roots()) root->GetComponentsInChildren(levels, true);
    for (const LevelInCity* level : levels) {
      ++named;
      EXPECT_TRUE(w.world->project().scenes().contains(level->GetNameLevel()))
          << "\"" << scene << "\", " << level->gameObject().name() << ": the map names level \""
          << level->GetNameLevel() << "\", which is no scene of assets/project.json";
    }
  }
  EXPECT_GT(named, 0) << "no scene holds a world-map level button";
}

}  // namespace
}  // namespace menu_test
