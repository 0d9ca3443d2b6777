#pragma once
// A city's board of levels: the scene names of its level buttons, in board order, which the
// loader keeps as the city's list (next level, last level of the city).

#include <string>
#include <vector>

#include "platform/core/component.h"

namespace engine {
class Button;
}

class BoardLevelInCity final : public engine::Component {
  HT_COMPONENT(BoardLevelInCity, engine::Component)

 public:
  static constexpr const char* kErrorNoLevelName = " Kiem tra lai ten Level";

  const std::vector<std::string>& listNameLevelInCity() const { return _listNameLevelInCity; }
  void ShowLevelCity();
  // True when one of its level buttons names a scene of the project. Read from the buttons
  // themselves: a board is only created once it is first shown.
  bool HoldsAPlayableLevel() const;

  // The first level with no stars yet, else the first one; null without levels.
  engine::Button* NaturalFocus() const;

  void Awake() override;
  void OnEnable() override;

 private:
  std::vector<std::string> _listNameLevelInCity;
};
