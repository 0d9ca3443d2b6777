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

class GUIShopGameNotificationBuy final : public engine::Component {
  HT_COMPONENT(GUIShopGameNotificationBuy, engine::Component)

 public:
  using Action = std::function<void()>;

  void ShowGUIBuy(const std::string& _notification, Action _actionYes, Action _actionNo);
  void EventBTYes();
  void EventBTNo();
  void ShowGUI();
  void HideGUI();

  const engine::Text* text() const { return textShowNotification.get(); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Handle<engine::Text> textShowNotification;
  engine::Callback<> actionYes;
  engine::Callback<> actionNo;
  ButtonBlock _block;
};

class GUIShopGameNotificationBuyNotGold final : public engine::Component {
  HT_COMPONENT(GUIShopGameNotificationBuyNotGold, engine::Component)

 public:
  using Action = std::function<void()>;

  void ShowGUIBuy(const std::string& _notification, Action _actionYes);
  void EventBTYes();
  void ShowGUI();
  void HideGUI();

  const engine::Text* text() const { return textShowNotification.get(); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Handle<engine::Text> textShowNotification;
  engine::Callback<> actionYes;
  ButtonBlock _block;
  // Fired each time the notice opens (the level data binds the refusal sound).
  engine::Event<> _eventShowNotification;
};
