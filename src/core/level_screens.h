#pragma once
// What the level flow needs of the in-level screens: the screen switcher shows and hides
// screens by key, and the touch pad's hero buttons can be pressed by code at the level start.
// The screen classes implement these; the level flow finds them in the open scenes.

#include "core/enum.h"

class IGameLevelScreens {
 public:
  virtual ~IGameLevelScreens() = default;
  virtual void ShowGUI(Enum::GUI _GUIShow) = 0;
  virtual void HideGUI(Enum::GUI _GUIHide) = 0;
  virtual void HideAllGUI() = 0;
};

class IHeroButtons {
 public:
  virtual ~IHeroButtons() = default;
  virtual void Event_BT_HeroRed() = 0;
  virtual void Event_BT_HeroBlue() = 0;
  virtual void Event_BT_HeroGreen() = 0;
};
