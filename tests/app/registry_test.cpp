#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_setup.h"
#include "bosses/register_boss_types.h"
#include "core/register_core_types.h"
#include "enemies/register_enemy_types.h"
#include "heroes/register_hero_types.h"
#include "items/register_item_types.h"
#include "level/register_level_types.h"
#include "platform/core/type_info.h"
#include "platform/core/world.h"
#include "services/register_service_types.h"
#include "ui/register_menu_types.h"
#include "ui/register_ui_level_types.h"

namespace {

namespace fs = std::filesystem;

// The component classes the sources declare or define (HT_COMPONENT, HT_DEFINE_COMPONENT and
// its abstract form), by the src/ folder that holds them: read from the tree at test time, so
// a class added anywhere is in the list.
const std::map<std::string, std::set<std::string>>& ComponentsInTree() {
  static const std::map<std::string, std::set<std::string>> byFolder = [] {
    static const std::regex component(R"(\bHT_(?:COMPONENT|DEFINE_COMPONENT|DEFINE_ABSTRACT_COMPONENT)\(\s*(\w+))");
    std::map<std::string, std::set<std::string>> found;
    for (const auto& entry : fs::recursive_directory_iterator(HEROTRIO_SOURCE)) {
      const fs::path& path = entry.path();
      if (!entry.is_regular_file() || (path.extension() != ".h" && path.extension() != ".cpp")) continue;
      std::string folder = fs::relative(path, HEROTRIO_SOURCE).begin()->string();
      std::ifstream in(path);
      std::string line;
      while (std::getline(in, line)) {
        if (line.find("#define") != std::string::npos) continue;  // the macros themselves
        for (std::sregex_iterator it(line.begin(), line.end(), component), end; it != end; ++it) {
          found[folder].insert((*it)[1]);
        }
      }
    }
    return found;
  }();
  return byFolder;
}

std::set<std::string> Names(const engine::TypeRegistry& types) {
  std::set<std::string> names;
  for (const engine::TypeInfo* t : types.All()) names.insert(t->name);
  return names;
}

TEST(TypeRegistration, EveryComponentClassOfTheTreeIsRegistered) {
  const auto& tree = ComponentsInTree();
  ASSERT_TRUE(tree.count("platform") && tree.count("core")) << "no component classes found under " << HEROTRIO_SOURCE;
  engine::World world(engine::Project(), engine::Assets(HEROTRIO_ASSETS));
  app::RegisterAllTypes(world);
  const std::set<std::string> registered = Names(world.types());
  for (const auto& [folder, classes] : tree) {
    for (const std::string& name : classes) {
      EXPECT_TRUE(registered.count(name)) << name << " (src/" << folder << "/) is not registered";
    }
  }
}

// A folder's register function makes exactly that folder's classes known: none of its own
// left out for another folder to register, none of another folder's.
TEST(TypeRegistration, EachGameFolderRegistersExactlyItsOwnClasses) {
  struct Case {
    std::string folder;
    std::vector<std::function<void(engine::TypeRegistry&)>> registers;
  };
  const std::vector<Case> cases = {
      {"core", {RegisterGameCoreTypes}},
      {"services", {RegisterServiceTypes}},
      {"items", {RegisterItemTypes}},
      {"heroes", {RegisterHeroTypes}},
      {"level", {RegisterLevelTypes}},
      {"enemies", {RegisterEnemyTypes}},
      {"bosses", {RegisterBossTypes}},
      {"ui", {RegisterUiLevelTypes, RegisterMenuTypes}},
  };
  const auto& tree = ComponentsInTree();
  std::set<std::string> covered = {"platform", "app"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    engine::TypeRegistry types;
    for (const auto& reg : c.registers) reg(types);
    auto own = tree.find(c.folder);
    EXPECT_EQ(Names(types), own == tree.end() ? std::set<std::string>{} : own->second);
    covered.insert(c.folder);
  }
  // A new game folder with components needs its own register function here and in the app.
  for (const auto& [folder, classes] : tree) {
    EXPECT_TRUE(covered.count(folder)) << "src/" << folder << "/ has component classes but no register function";
  }
}

}  // namespace
