#pragma once
// The main menu scene's start: fires the designer's start event on the first frame (the menu
// music, the opening effects).

#include "platform/core/component.h"
#include "platform/core/event.h"

class MenuGame final : public engine::Component {
  HT_COMPONENT(MenuGame, engine::Component)

 public:
  void Awake() override;
  void Start() override;

 private:
  engine::Event<> _StartMenu;
};
