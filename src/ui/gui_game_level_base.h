#pragma once
// The base of every screen drawn over a level (touch pad, corner buttons, status bar, dialogs,
// shop). Each screen is keyed by an `Enum::GUI` value; the level's screen switcher shows and
// hides it by that key.

#include "core/enum.h"
#include "platform/core/component.h"

class GUIGameLevelBase : public engine::Component {
  HT_COMPONENT(GUIGameLevelBase, engine::Component)

 public:
  virtual Enum::GUI stypeGUI() const = 0;
  // Activates the screen's own scene object.
  virtual void ShowGUI();
  // Deactivates it.
  virtual void HideGUI();
};
