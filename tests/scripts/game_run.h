#pragma once
// The shared game-run helpers, and this folder's own data files.

#include <functional>
#include <string>

#include "support/game_run.h"

namespace flow {

using namespace gametest;

inline std::string Data(const std::string& name) { return std::string(HEROTRIO_TEST_DATA) + "/" + name; }

// The gold a level's coins hold together, read from its scene file, crates holding coins
// included: its solution takes them all.
inline Json Asset(const std::string& path) { return Json::parse(Slurp(std::string(HEROTRIO_ASSETS) + "/" + path)); }

inline int GoldOfTemplate(const std::string& path) {
  for (const Json& c : Asset(path).value("components", Json::array())) {
    if (c.value("type", "") == "ItemsGold") return c.value("_goldPluss", 0);
  }
  return 0;
}

// What a crate of this template holds unless the level says otherwise.
inline std::string HeldByTemplate(const std::string& path) {
  for (const Json& c : Asset(path).value("components", Json::array())) {
    if (c.value("type", "") == "TrapContainItems") return c["_itemsContain"].value("template", "");
  }
  return "";
}

inline int GoldInLevel(const std::string& sceneFile) {
  int sum = 0;
  std::function<void(const Json&)> walk = [&](const Json& objects) {
    for (const Json& o : objects) {
      const std::string prefab = o.value("prefab", "");
      std::string held = prefab.empty() ? "" : HeldByTemplate(prefab);
      for (const Json& c : o.value("components", Json::array())) {
        const std::string type = c.value("type", "");
        if (type == "ItemsGold") sum += c.value("_goldPluss", GoldOfTemplate(prefab));
        if (type == "TrapContainItems" && c.contains("_itemsContain")) held = c["_itemsContain"].value("template", "");
      }
      if (!held.empty()) sum += GoldOfTemplate(held);
      walk(o.value("children", Json::array()));
    }
  };
  walk(Asset("scenes/" + sceneFile)["objects"]);
  return sum;
}

}  // namespace flow
