#pragma once
// A menu panel on top of the others (the world map over the menu, a board or a dialog over
// the map): while it is shown only its own buttons take touches and keys, so Escape or
// Return acts on the topmost panel alone.

#include "platform/core/component.h"
#include "services/button_block.h"

class MenuModalPanel final : public engine::Component {
  HT_COMPONENT(MenuModalPanel, engine::Component)

 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  ButtonBlock _block;
};
