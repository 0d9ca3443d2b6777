#pragma once
// A level button on a city's board: shows its lock or the stars earned, as stored under the
// level's scene name, and starts the level when pressed.

#include <cstdint>
#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace engine {
class Image;
}
class BoardLevelInCity;

class LevelInCity final : public engine::Component {
  HT_COMPONENT(LevelInCity, engine::Component)

 public:
  const std::string& GetNameLevel() const { return _nameLevelLoading; }
  bool isUnlook() const { return _isUnlook; }
  // The number of the level's city, passed on when the level starts.
  int32_t indexLevel() const { return _indexLevel; }
  void EventButton();

  void Awake() override;
  void OnEnable() override;

 private:
  // Stars 1 to 3 tinted earned for the first `earned`, the lock shown or not.
  void ShowState(int earned, bool locked);

  int32_t _indexLevel = 0;
  std::string _nameLevelLoading;
  bool _isUnlockStart = false;
  engine::Handle<engine::GameObject> _objLock;
  engine::Handle<engine::GameObject> _textLevel;
  engine::Color _colorStarUnlock{1, 1, 1, 1};
  engine::Color _colorStarLock{0.17f, 0.18f, 0.26f, 0.55f};
  engine::Handle<engine::Image> _imageStar_1;
  engine::Handle<engine::Image> _imageStar_2;
  engine::Handle<engine::Image> _imageStar_3;
  engine::Handle<BoardLevelInCity> _boardLevelInCity;
  bool _isUnlook = false;
};
