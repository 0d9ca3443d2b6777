// What the level tests share: running a shipped level by a script with its city bought, and
// reading the roster, the stars and the events of the run.
#pragma once

#include <regex>
#include <string>
#include <vector>

#include "platform/core/json.h"
#include "support/game_run.h"

namespace levelrun {

using gametest::GameRun;
using gametest::Json;

inline std::string Data(const std::string& name) { return std::string(HEROTRIO_TEST_DATA) + "/" + name; }

// The runner's arguments for "Level C-L" played by `script` for `seconds`, city C bought.
inline std::string LevelArgs(const std::string& scene, const std::string& script, double seconds) {
  std::string args = "--scene " + gametest::Quote(scene) + " --seconds " + gametest::Fixed(seconds) +
                     " --input " + gametest::Quote(script);
  static const std::regex name(R"(Level (\d+)-\d+)");
  std::smatch m;
  if (std::regex_match(scene, m, name) && m[1] != "1") args += " --store-set City_" + m[1].str() + "=1";
  return args;
}

inline const Json& Roster(const Json& dump) { return gametest::Component(dump, "/PlayerManager", "PlayerManager"); }
inline std::string CurrentHero(const Json& dump) {
  return "/PlayerManager/Hero" + Roster(dump)["_stypeHeroCurrent"].get<std::string>();
}
inline int Stars(const Json& dump) {
  return gametest::Component(dump, "/GameLevelManager", "GameLevelManager")["_numberStarCurrent"].get<int>();
}

// The frames at which `object` raised `event`.
inline std::vector<int> Raised(const GameRun& r, const std::string& object, const std::string& event) {
  std::vector<int> frames;
  for (const Json& j : r.trace) {
    if (j["kind"] == "event" && j["object"] == object && j["event"] == event) frames.push_back(j["frame"].get<int>());
  }
  return frames;
}

}  // namespace levelrun
