#pragma once
// A city button on the world map: open (its board of levels) or locked, with its price shown,
// and bought with gold through the buy dialog. Its state is stored under "City_" + number.

#include <cstdint>
#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace engine {
class Text;
}
class BoardLevelInCity;
class DisplayShowBuyCity;

class City_Selection_Map final : public engine::Component {
  HT_COMPONENT(City_Selection_Map, engine::Component)

 public:
  static constexpr const char* nameCity = "City_";

  void EventBTPlayCity();
  void UnlockCity(int32_t _goldUnlock);

  bool isUnlockCity() const { return _isUnlockCity; }
  const std::string& cityKey() const { return _nameCity; }

  void Awake() override;
  void OnEnable() override;

 private:
  void ShowLock(bool locked);

  int32_t _indexCity = 0;
  bool _isUnlockStart = false;
  int32_t _goldUnlock = 1000;
  engine::Handle<engine::Text> _textGold;
  engine::Handle<engine::GameObject> _imageUnlock;
  engine::Handle<BoardLevelInCity> _boardLevelInCity;
  engine::Handle<DisplayShowBuyCity> _displayShowBuyCity;
  std::string _nameCity;
  bool _isUnlockCity = false;
};
