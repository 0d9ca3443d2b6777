#pragma once
// The root of a house advertisement drawn by the game (banner strip, full-screen
// interstitial, rewarded video): its close button calls Close, and the rewarded video's
// countdown label is written through it.

#include <functional>
#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace engine {
class Text;
}

class HouseAdOverlay final : public engine::Component {
  HT_COMPONENT(HouseAdOverlay, engine::Component)

 public:
  // Set by the provider that shows the overlay.
  std::function<void()> onClose;

  void Close();
  void SetCountdown(const std::string& text);

 private:
  engine::Handle<engine::Text> _textCountdown;
};
