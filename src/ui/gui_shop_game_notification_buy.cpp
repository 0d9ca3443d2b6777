/*
 * Runs the shop's two small dialogs, a yes/no question and a notice, on a shared base. Open
 * activates the dialog, sets its text and stores the action for yes; a button then runs its stored
 * action and hides the dialog. Hiding does not clear the actions: the next opening replaces them.
 */
#include "ui/gui_shop_game_notification_buy.h"

#include "platform/core/codec.h"
#include "platform/core/world.h"
#include "platform/ui/text.h"

HT_DEFINE_ABSTRACT_COMPONENT(GUIShopGameDialog)
HT_DEFINE_COMPONENT(GUIShopGameNotificationBuy)
HT_DEFINE_COMPONENT(GUIShopGameNotificationBuyNotGold)

void GUIShopGameDialog::Describe(engine::TypeBuilder<GUIShopGameDialog>& t) {
  t.Field("textShowNotification", &GUIShopGameDialog::textShowNotification)
      .Field("actionYes", &GUIShopGameDialog::actionYes)
      .Method("EventBTYes", &GUIShopGameDialog::EventBTYes)
      .Method("ShowGUI", &GUIShopGameDialog::ShowGUI)
      .Method("HideGUI", &GUIShopGameDialog::HideGUI);
}

void GUIShopGameDialog::Store(engine::Event<>& _slot, Action _action) {
  // Cleared even when the new action is null, so an answer can never run the action of an earlier
  // question.
  _slot.Clear();
  if (_action) _slot.Add(std::move(_action));
}

void GUIShopGameDialog::Open(const std::string& _notification, Action _actionYes) {
  ShowGUI();
  if (engine::Text* label = textShowNotification.get()) label->SetText(_notification);
  Store(actionYes, std::move(_actionYes));
}

void GUIShopGameDialog::EventBTYes() {
  // The action runs while the dialog is still active, and the dialog is hidden afterwards.
  actionYes.InvokeOnce();
  HideGUI();
}

void GUIShopGameDialog::ShowGUI() { gameObject().SetActive(true); }

void GUIShopGameDialog::HideGUI() { gameObject().SetActive(false); }

// Tied to activation, not to ShowGUI and HideGUI, so the block is also released when something
// else deactivates the dialog.
void GUIShopGameDialog::OnEnable() { _block.Block(world(), &gameObject()); }

void GUIShopGameDialog::OnDisable() { _block.Release(); }

void GUIShopGameNotificationBuy::Describe(engine::TypeBuilder<GUIShopGameNotificationBuy>& t) {
  t.Field("actionNo", &GUIShopGameNotificationBuy::actionNo).Method("EventBTNo", &GUIShopGameNotificationBuy::EventBTNo);
}

void GUIShopGameNotificationBuy::ShowGUIBuy(const std::string& _notification, Action _actionYes, Action _actionNo) {
  Open(_notification, std::move(_actionYes));
  // Stored after Open, which handles only the yes action.
  Store(actionNo, std::move(_actionNo));
}

void GUIShopGameNotificationBuy::EventBTNo() {
  actionNo.InvokeOnce();
  HideGUI();
}

void GUIShopGameNotificationBuyNotGold::Describe(engine::TypeBuilder<GUIShopGameNotificationBuyNotGold>& t) {
  t.Field("_eventShowNotification", &GUIShopGameNotificationBuyNotGold::_eventShowNotification);
}

void GUIShopGameNotificationBuyNotGold::ShowGUIBuy(const std::string& _notification, Action _actionYes) {
  Open(_notification, std::move(_actionYes));
  // Raised last, so listeners find the notice active with its new text.
  _eventShowNotification.Invoke();
}
