// The game's main-menu scene with level buttons added to or taken off city boards. The shipped map may have
// no city for sale that holds a level; tests of buying and opening cities make one.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace gametest {

// {city number, scene name}: a copy of city 1's first level button, naming the scene.
using BoardLevels = std::vector<std::pair<int, std::string>>;

// Writes the menu scene with the levels added to `path` and returns it.
std::string WriteMenuWithLevels(const std::string& path, const BoardLevels& levels);
// Writes the menu scene with every level button taken off these cities' boards (a city of the
// game not built yet: coming soon) to `path` and returns it.
std::string WriteMenuWithEmptyBoards(const std::string& path, const std::vector<int>& cities);

}  // namespace gametest
