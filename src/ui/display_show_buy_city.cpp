/*
 * Holds one pending purchase, made of a price, a name and a callback, from opening until it is
 * accepted or replaced. Yes compares the wallet with the price, then either reveals the shortage
 * or runs the callback and closes. The dialog takes no gold itself; that is left to the callback.
 */
#include "ui/display_show_buy_city.h"

#include "core/game_contain.h"
#include "platform/core/codec.h"
#include "platform/ui/text.h"

HT_DEFINE_COMPONENT(DisplayShowBuyCity)

void DisplayShowBuyCity::Describe(engine::TypeBuilder<DisplayShowBuyCity>& t) {
  t.Field("textShowNotification", &DisplayShowBuyCity::textShowNotification)
      .Field("textShowLoseGold", &DisplayShowBuyCity::textShowLoseGold)
      .Field("objShowLoseGold", &DisplayShowBuyCity::objShowLoseGold)
      .Field("_nameCityBuy", &DisplayShowBuyCity::_nameCityBuy)
      .Field("_goldBuy", &DisplayShowBuyCity::_goldBuy)
      .Method("EventButtonYes", &DisplayShowBuyCity::EventButtonYes)
      .Method("EventButtonNo", &DisplayShowBuyCity::EventButtonNo)
      .Method("OffDisplayShowBuyCity", &DisplayShowBuyCity::OffDisplayShowBuyCity);
}

void DisplayShowBuyCity::OnEnable() {
  if (engine::GameObject* shortage = objShowLoseGold.get()) shortage->SetActive(false);
}

void DisplayShowBuyCity::ShowDisplayBuyCity(const std::string& name, int32_t gold, Purchase actionYes) {
  gameObject().SetActive(true);
  if (engine::Text* question = textShowNotification.get()) question->SetText(kQuestion + name);
  if (engine::Text* shortage = textShowLoseGold.get()) {
    // Filled in at opening, although its object stays hidden until a yes finds too little gold.
    shortage->SetText("You do not have enough " + std::to_string(gold) + " gold!");
  }
  _goldBuy = gold;
  _nameCityBuy = name;
  _actionYes = std::move(actionYes);
}

void DisplayShowBuyCity::OffDisplayShowBuyCity() { gameObject().SetActive(false); }

void DisplayShowBuyCity::EventButtonYes() {
  const GameContain* wallet = GameContain::Instance;
  if (!wallet || !wallet->CheckGold(_goldBuy)) {
    if (engine::GameObject* shortage = objShowLoseGold.get()) shortage->SetActive(true);
    return;
  }
  // Taken out before it runs, so that a second yes cannot buy again. A moved-from std::function
  // has unspecified content, hence the explicit null.
  Purchase purchase = std::move(_actionYes);
  _actionYes = nullptr;
  if (purchase) purchase(_goldBuy);
  OffDisplayShowBuyCity();
  _nameCityBuy.clear();
  _goldBuy = 0;
}

void DisplayShowBuyCity::EventButtonNo() { OffDisplayShowBuyCity(); }
