/*
 * Makes variants of the shipped menu scene by parsing its JSON, editing city boards in memory and
 * writing the result to the caller's path. Both writers walk by name from Canvas through WorldMap
 * to Board_N, and a missing object throws, so a renamed one stops the test instead of giving a
 * scene without the edit.
 */
#include "support/menu_scene.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/core/json.h"

namespace gametest {
namespace {

using engine::Json;

// Searches direct children only and returns a reference into the tree, so edits reach the scene.
// Adding to or erasing from that array can invalidate the reference.
Json& Child(Json& parent, const std::string& name) {
  for (Json& c : parent["children"]) {
    if (c["name"] == name) return c;
  }
  throw std::runtime_error("menu scene: no object " + name);
}

Json& Top(Json& scene, const std::string& name) {
  for (Json& o : scene["objects"]) {
    if (o["name"] == name) return o;
  }
  throw std::runtime_error("menu scene: no object " + name);
}

Json ShippedMenu() {
  std::ifstream in(std::string(HEROTRIO_ASSETS) + "/scenes/menu_game.json");
  std::stringstream text;
  text << in.rdbuf();
  return Json::parse(text.str());
}

bool IsLevelButton(const Json& o) {
  for (const Json& c : o.value("components", Json::array())) {
    if (c.value("type", std::string()) == "LevelInCity") return true;
  }
  return false;
}

}  // namespace

std::string WriteMenuWithEmptyBoards(const std::string& path, const std::vector<int>& cities) {
  Json scene = ShippedMenu();
  Json& map = Child(Top(scene, "Canvas"), "WorldMap");
  for (int city : cities) {
    Json& children = Child(map, "Board_" + std::to_string(city))["children"];
    Json kept = Json::array();
    for (const Json& c : children) {
      if (!IsLevelButton(c)) kept.push_back(c);
    }
    children = kept;
  }
  std::ofstream(path) << scene.dump(1);
  return path;
}

std::string WriteMenuWithLevels(const std::string& path, const BoardLevels& levels) {
  Json scene = ShippedMenu();
  Json& map = Child(Top(scene, "Canvas"), "WorldMap");
  // A copy, because inserting into board 1 below may move the very button it was taken from.
  const Json model = Child(Child(map, "Board_1"), "Level_Level_1-1");
  for (const auto& [city, level] : levels) {
    Json button = model;
    // "Level 1-2" gives the object name "Level_Level_1-2", while the control keeps the space:
    // "level-Level 1-2".
    std::string name = "Level_" + level;
    for (char& ch : name) {
      if (ch == ' ') ch = '_';
    }
    button["name"] = name;
    for (Json& c : button["components"]) {
      if (c["type"] == "LevelInCity") {
        c["_nameLevelLoading"] = level;
        c["_indexLevel"] = city;
      } else if (c["type"] == "Button") {
        c["control"] = "level-" + level;
      }
    }
    Json& children = Child(map, "Board_" + std::to_string(city))["children"];
    // In place of the board's coming-soon note, before its back button.
    for (auto it = children.begin(); it != children.end(); ++it) {
      if ((*it)["name"] == "ComingSoon") {
        children.erase(it);
        break;
      }
    }
    // Goes in ahead of the last two children, so the board needs at least two; levels added to one
    // board in turn keep the order of `levels`.
    children.insert(children.end() - 2, button);
  }
  std::ofstream(path) << scene.dump(1);
  return path;
}

}  // namespace gametest
