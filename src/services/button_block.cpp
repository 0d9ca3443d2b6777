/*
 * Disables buttons and lists them by handle, so Release can enable them again.
 */
#include "services/button_block.h"

#include "platform/core/world.h"
#include "platform/input/button.h"

void ButtonBlock::Block(engine::World& world, const engine::GameObject* keep) {
  // Blocking again first gives back the earlier set.
  Release();
  blocking_ = true;
  std::vector<engine::Button*> buttons;
  world.ForEachObject([&](engine::GameObject& o) {
    if (keep && (&o == keep || o.IsDescendantOf(*keep))) return;
    buttons.clear();
    o.GetComponents(buttons);
    for (engine::Button* b : buttons) {
      // Buttons already off are not listed, so Release leaves them off.
      if (!b->enabled()) continue;
      b->SetEnabled(false);
      blocked_.push_back(b->handle<engine::Button>());
    }
  });
}

void ButtonBlock::Release() {
  for (const auto& h : blocked_) {
    // A button destroyed meanwhile yields null.
    if (engine::Button* b = h.get()) b->SetEnabled(true);
  }
  blocked_.clear();
  blocking_ = false;
}
