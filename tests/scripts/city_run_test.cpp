// The whole game in one run of the real binary, as a player goes through it: menu, world map,
// every city's levels by their solutions with an interstitial after each, each city opened for
// free by the last level of the one before, and the city after the last one with levels shown
// as coming soon. The script's sections start on the game's own status changes, so it follows
// the levels however long each takes.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "game_run.h"

namespace flow {
namespace {

// The whole run's script: each level's solution in a section that starts when the level
// enters play, each finish dialog's taps in one that starts when the level is finished.
class Script final {
 public:
  void Add(double t, const std::string& command) { text_ << Fixed(t) << " " << command << "\n"; }
  void From(const std::string& status) { text_ << "0 from " << status << "\n"; }
  // A level's solution, its times moved from the start of a level started on its own (where
  // play begins at `ownStart`) to the start of play.
  void AddSolution(const std::string& file, double ownStart) {
    std::istringstream lines(Slurp(file));
    for (std::string line; std::getline(lines, line);) {
      std::istringstream words(line);
      double t;
      if (!(words >> t)) continue;
      std::string rest;
      std::getline(words, rest);
      text_ << Fixed(std::max(0.0, t - ownStart)) << rest << "\n";
    }
  }
  GameRun Run(const std::string& tag, double seconds, const std::string& args) const {
    const std::string path = Tmp(tag + "_script.txt");
    std::ofstream(path) << text_.str();
    return Play(tag, "--seconds " + Fixed(seconds) + " --input " + Quote(path) + " " + args);
  }

 private:
  std::ostringstream text_;
};

// The project's cities in order, each with its levels in board order ("Level C-L" by L).
std::vector<std::vector<std::string>> Cities() {
  static const std::regex name(R"(Level (\d+)-(\d+))");
  std::map<int, std::map<int, std::string>> byCity;
  const Json project = Asset("project.json");
  for (const auto& [scene, file] : project["scenes"].items()) {
    std::smatch m;
    if (std::regex_match(scene, m, name)) byCity[std::stoi(m[1])][std::stoi(m[2])] = scene;
  }
  std::vector<std::vector<std::string>> cities;
  for (int c = 1; byCity.count(c); ++c) {
    cities.emplace_back();
    for (const auto& [n, scene] : byCity[c]) cities.back().push_back(scene);
  }
  return cities;
}

// The world map's city buttons.
constexpr int kMapCities = 6;

std::string SceneFile(const std::string& scene) {
  std::string file = Asset("project.json")["scenes"][scene].get<std::string>();
  return file.substr(file.rfind('/') + 1);
}

TEST(CityRun, EveryCityFromTheMenuEachOpenedByTheLastLevelOfTheOneBefore) {
  GameRun direct = Play("direct", "--scene 'Level 1-1' --seconds 1.5");
  const double ownStart = direct.StatusTime("Playing");
  ASSERT_GT(ownStart, 0);
  const auto cities = Cities();
  ASSERT_FALSE(cities.empty());

  Script script;
  script.Add(0.5, "tap play");
  script.Add(1.0, "tap city-1");
  script.Add(1.5, "tap level-Level 1-1");
  std::vector<std::string> scenes = {"Menu Game"};
  int played = 0, cityOneGold = 0;
  for (size_t c = 0; c < cities.size(); ++c) {
    for (size_t l = 0; l < cities[c].size(); ++l) {
      const std::string& level = cities[c][l];
      // The next level follows from the finish dialog; a city's first is picked on its board,
      // reached from the menu.
      if (c > 0 && l == 0) {
        script.Add(2, "tap ad-close");
        script.Add(2.5, "tap home");
        script.Add(3, "tap play");
        script.Add(3.5, "tap city-" + std::to_string(c + 1));
        script.Add(4, "tap level-" + level);
        scenes.push_back("Menu Game");
      } else if (l > 0) {
        script.Add(2, "tap ad-close");
        script.Add(2.5, "tap next");
      }
      script.From("Playing");
      script.AddSolution(Solution(level), ownStart);
      script.From("GameFinish");
      ++played;
      scenes.insert(scenes.end(), {"Scenes Loading Level", level});
      if (c == 0) cityOneGold += GoldInLevel(SceneFile(level));  // their solutions take every coin
    }
  }
  // The city after the last one with levels, if the map has one, is pressed at the end.
  const int next = static_cast<int>(cities.size()) + 1;
  const bool comingSoon = next <= kMapCities;
  script.Add(2, "tap ad-close");
  script.Add(2.5, "tap home");
  script.Add(3, "tap play");
  if (comingSoon) script.Add(3.5, "tap city-" + std::to_string(next));
  script.Add(4.5, "quit");

  GameRun r = script.Run("city", 250.0 * played, "");
  ASSERT_EQ(r.status, 0) << r.err;
  scenes.push_back("Menu Game");
  EXPECT_EQ(r.Scenes(), scenes);
  int shown = 0;
  for (const Json& j : r.Kind("ad")) shown += j["what"] == "interstitial-show" && j["detail"] == "shown";
  EXPECT_EQ(shown, played) << "each level end shows an interstitial";

  const Json& saved = r.dump["store"];
  int finished = 0;
  for (const Json& j : r.Kind("status")) finished += j["to"] == "GameFinish";
  EXPECT_EQ(finished, played) << "a level was not finished";
  for (const auto& city : cities) {
    for (const std::string& level : city) EXPECT_EQ(saved.value(level, -1), 3) << level << ": each solution takes every star";
  }
  for (int c = 2; c <= next && c <= kMapCities; ++c) EXPECT_EQ(saved.value("City_" + std::to_string(c), 0), 1) << "city " << c;
  EXPECT_FALSE(saved.contains("City_" + std::to_string(next + 1)));
  // No city was bought: the buy dialog never took a press, and the coins stayed (a city costs
  // more than a run's coins, so a purchase would show as a fall).
  for (const Json& j : r.Kind("event")) {
    EXPECT_EQ(j.value("object", "").rfind("/Canvas/WorldMap/BuyDialog", 0), std::string::npos) << j.dump();
  }
  EXPECT_GT(cityOneGold, 0);
  EXPECT_GE(saved.value("gold", 0), cityOneGold) << "a city was paid for";
  if (comingSoon) {
    // The city after the last one with levels: pressed, it offers neither its empty board nor a sale.
    EXPECT_TRUE(Shown(r.dump, "/Canvas/WorldMap/MapArea/City_" + std::to_string(next) + "/ComingSoon"));
    EXPECT_FALSE(Shown(r.dump, "/Canvas/WorldMap/BuyDialog"));
    EXPECT_FALSE(Shown(r.dump, "/Canvas/WorldMap/Board_" + std::to_string(next)));
  }
}

}  // namespace
}  // namespace flow
