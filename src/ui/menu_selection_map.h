#pragma once
// The world-map panel: opening it closes the panels listed (open boards, the buy dialog) and
// shows the gold balance while it is open.

#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace engine {
class Button;
class Text;
}

class MenuSelectionMap final : public engine::Component {
  HT_COMPONENT(MenuSelectionMap, engine::Component)

 public:
  // Deactivates first when open, so the opening steps run again every time.
  void ShowDisplay();
  void HideDisplay();
  void ShowGold(int32_t _gold);
  void EventButtonHome();

  // The first open city with a level not yet finished, else the first open city.
  engine::Button* NaturalFocus() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Handle<engine::Text> textGold;
  std::vector<engine::Handle<engine::GameObject>> _listObjHide;
};
