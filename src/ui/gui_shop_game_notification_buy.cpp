#include "ui/gui_shop_game_notification_buy.h"

#include "platform/core/codec.h"
#include "platform/core/world.h"
#include "platform/ui/text.h"

HT_DEFINE_COMPONENT(GUIShopGameNotificationBuy)
HT_DEFINE_COMPONENT(GUIShopGameNotificationBuyNotGold)

namespace {

void Store(engine::Callback<>& slot, std::function<void()> action) {
  slot.Clear();
  if (action) slot.Add(std::move(action));
}

// Runs the stored callback once: it is forgotten first, so a callback that opens the dialog
// again keeps its new one.
void RunOnce(engine::Callback<>& slot) {
  engine::Callback<> taken = std::move(slot);
  slot.Clear();
  taken.Invoke();
}

void SetLabel(const engine::Handle<engine::Text>& label, const std::string& text) {
  if (engine::Text* t = label.get()) t->SetText(text);
}

}  // namespace

void GUIShopGameNotificationBuy::Describe(engine::TypeBuilder<GUIShopGameNotificationBuy>& t) {
  t.Field("textShowNotification", &GUIShopGameNotificationBuy::textShowNotification)
      .Field("actionYes", &GUIShopGameNotificationBuy::actionYes)
      .Field("actionNo", &GUIShopGameNotificationBuy::actionNo)
      .Method("EventBTYes", &GUIShopGameNotificationBuy::EventBTYes)
      .Method("EventBTNo", &GUIShopGameNotificationBuy::EventBTNo)
      .Method("ShowGUI", &GUIShopGameNotificationBuy::ShowGUI)
      .Method("HideGUI", &GUIShopGameNotificationBuy::HideGUI);
}

void GUIShopGameNotificationBuy::ShowGUIBuy(const std::string& _notification, Action _actionYes, Action _actionNo) {
  ShowGUI();
  SetLabel(textShowNotification, _notification);
  Store(actionYes, std::move(_actionYes));
  Store(actionNo, std::move(_actionNo));
}

void GUIShopGameNotificationBuy::EventBTYes() {
  RunOnce(actionYes);
  HideGUI();
}

void GUIShopGameNotificationBuy::EventBTNo() {
  RunOnce(actionNo);
  HideGUI();
}

void GUIShopGameNotificationBuy::OnEnable() { _block.Block(world(), &gameObject()); }

void GUIShopGameNotificationBuy::OnDisable() { _block.Release(); }

void GUIShopGameNotificationBuy::ShowGUI() { gameObject().SetActive(true); }

void GUIShopGameNotificationBuy::HideGUI() { gameObject().SetActive(false); }

void GUIShopGameNotificationBuyNotGold::Describe(engine::TypeBuilder<GUIShopGameNotificationBuyNotGold>& t) {
  t.Field("textShowNotification", &GUIShopGameNotificationBuyNotGold::textShowNotification)
      .Field("actionYes", &GUIShopGameNotificationBuyNotGold::actionYes)
      .Field("_eventShowNotification", &GUIShopGameNotificationBuyNotGold::_eventShowNotification)
      .Method("EventBTYes", &GUIShopGameNotificationBuyNotGold::EventBTYes)
      .Method("ShowGUI", &GUIShopGameNotificationBuyNotGold::ShowGUI)
      .Method("HideGUI", &GUIShopGameNotificationBuyNotGold::HideGUI);
}

void GUIShopGameNotificationBuyNotGold::ShowGUIBuy(const std::string& _notification, Action _actionYes) {
  ShowGUI();
  SetLabel(textShowNotification, _notification);
  Store(actionYes, std::move(_actionYes));
  _eventShowNotification.Invoke();
}

void GUIShopGameNotificationBuyNotGold::EventBTYes() {
  RunOnce(actionYes);
  HideGUI();
}

void GUIShopGameNotificationBuyNotGold::OnEnable() { _block.Block(world(), &gameObject()); }

void GUIShopGameNotificationBuyNotGold::OnDisable() { _block.Release(); }

void GUIShopGameNotificationBuyNotGold::ShowGUI() { gameObject().SetActive(true); }

void GUIShopGameNotificationBuyNotGold::HideGUI() { gameObject().SetActive(false); }
