#pragma once
// The city buy dialog: asks to unlock a city for its price; yes buys it when the gold is
// there and otherwise shows the shortage and stays open, no closes it.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace engine {
class Text;
}

class DisplayShowBuyCity final : public engine::Component {
  HT_COMPONENT(DisplayShowBuyCity, engine::Component)

 public:
  using Purchase = std::function<void(int32_t)>;

  static constexpr const char* kQuestion = "Do you unlock it?\n";

  // `actionYes` becomes the pending purchase, replacing any earlier one.
  void ShowDisplayBuyCity(const std::string& _nameCityBuy, int32_t _goldBuy, Purchase actionYes);
  void OffDisplayShowBuyCity();
  void EventButtonYes();
  void EventButtonNo();

  const std::string& nameCityBuy() const { return _nameCityBuy; }
  int32_t goldBuy() const { return _goldBuy; }

  void OnEnable() override;

 private:
  engine::Handle<engine::Text> textShowNotification;
  engine::Handle<engine::Text> textShowLoseGold;
  engine::Handle<engine::GameObject> objShowLoseGold;
  Purchase _actionYes;
  std::function<void()> actionNo;
  std::string _nameCityBuy;
  int32_t _goldBuy = 0;
};
