#pragma once
// A button that opens an external web link in the system browser.

#include <string>

#include "platform/core/component.h"

class ShowLinkGame final : public engine::Component {
  HT_COMPONENT(ShowLinkGame, engine::Component)

 public:
  void OpenLink();

 private:
  std::string linkGame;
};
