#pragma once
// The shared game-run helpers, and this folder's own data files.

#include <functional>
#include <string>

#include "support/game_run.h"

namespace flow {

using namespace gametest;

inline std::string Data(const std::string& name) { return std::string(HEROTRIO_TEST_DATA) + "/" + name; }

// The gold a level's coins hold together, read from its scene file: its solution takes them all.
inline int GoldInLevel(const std::string& sceneFile) {
  int sum = 0;
  std::function<void(const Json&)> walk = [&](const Json& objects) {
    for (const Json& o : objects) {
      for (const Json& c : o.value("components", Json::array())) {
        if (c.value("type", "") == "ItemsGold") sum += c.value("_goldPluss", 0);
      }
      walk(o.value("children", Json::array()));
    }
  };
  walk(Json::parse(Slurp(std::string(HEROTRIO_ASSETS) + "/scenes/" + sceneFile))["objects"]);
  return sum;
}

}  // namespace flow
