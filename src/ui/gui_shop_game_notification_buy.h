#pragma once
// The shop's two small dialogs: the question before a purchase (yes runs the purchase, no
// just closes) and the notice with a single OK button (not enough gold, no video ready).
// Each keeps at most one callback per button and forgets it once run. While one is open only
// its own buttons take touches and keys (the shop's Escape and the dialog's no never both act).

#include <functional>
#include <string>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/handle.h"
#include "services/button_block.h"

namespace engine {
class Text;
}

// What both dialogs share: the label, the yes button's callback, showing and hiding.
class GUIShopGameDialog : public engine::Component {
  HT_COMPONENT(GUIShopGameDialog, engine::Component)

 public:
  using Action = std::function<void()>;

  void EventBTYes();
  void ShowGUI();
  void HideGUI();

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // Opens the dialog with the text and the yes callback (none: yes only closes).
  void Open(const std::string& _notification, Action _actionYes);
  static void Store(engine::Event<>& _slot, Action _action);

  engine::Handle<engine::Text> textShowNotification;
  engine::Event<> actionYes{engine::EventSource::Code};

 private:
  ButtonBlock _block;
};

class GUIShopGameNotificationBuy final : public GUIShopGameDialog {
  HT_COMPONENT(GUIShopGameNotificationBuy, GUIShopGameDialog)

 public:
  void ShowGUIBuy(const std::string& _notification, Action _actionYes, Action _actionNo);
  void EventBTNo();

 private:
  engine::Event<> actionNo{engine::EventSource::Code};
};

class GUIShopGameNotificationBuyNotGold final : public GUIShopGameDialog {
  HT_COMPONENT(GUIShopGameNotificationBuyNotGold, GUIShopGameDialog)

 public:
  void ShowGUIBuy(const std::string& _notification, Action _actionYes);

 private:
  // Fired each time the notice opens (the level data binds the refusal sound).
  engine::Event<> _eventShowNotification;
};
