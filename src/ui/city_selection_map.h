#pragma once
// A city button on the world map: open (its board of levels) or locked, with its price shown,
// and bought with gold through the buy dialog. Its state is stored under "City_" + number.
// A city whose board names no scene of the project is coming soon: shown locked with its
// coming-soon label, never opened nor sold, whatever is stored.

#include <cstdint>
#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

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
  bool isComingSoon() const { return _isComingSoon; }
  const std::string& cityKey() const { return _nameCity; }
  int32_t indexCity() const { return _indexCity; }
  const BoardLevelInCity* board() const { return _boardLevelInCity.get(); }

  void Awake() override;
  void OnEnable() override;

 private:
  void ShowLock(bool locked);
  void ShowComingSoon(bool soon);

  int32_t _indexCity = 0;
  bool _isUnlockStart = false;
  int32_t _goldUnlock = 1000;
  engine::Handle<engine::Text> _textGold;
  engine::Handle<engine::GameObject> _imageUnlock;
  engine::Handle<BoardLevelInCity> _boardLevelInCity;
  engine::Handle<DisplayShowBuyCity> _displayShowBuyCity;
  std::string _nameCity;
  bool _isUnlockCity = false;
  engine::Handle<engine::GameObject> _objComingSoon;
  // Tint of the city's picture while it is coming soon.
  engine::Color _colorComingSoon{0.62f, 0.64f, 0.7f, 1};
  engine::Color _colorOpen{1, 1, 1, 1};
  bool _isComingSoon = false;
};
