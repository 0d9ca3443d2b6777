/*
 * Passes a close press to the handler set by the overlay's owner and writes the countdown if a
 * label exists.
 */
#include "services/house_ad_overlay.h"

#include "platform/core/codec.h"
#include "platform/ui/text.h"

HT_DEFINE_COMPONENT(HouseAdOverlay)

void HouseAdOverlay::Describe(engine::TypeBuilder<HouseAdOverlay>& t) {
  t.Field("_textCountdown", &HouseAdOverlay::_textCountdown).Method("Close", &HouseAdOverlay::Close);
}

void HouseAdOverlay::Close() {
  // Taken first: the handler removes this overlay.
  std::function<void()> close = std::move(onClose);
  // Moving leaves a std::function unspecified; emptying it makes a second Close do nothing.
  onClose = nullptr;
  if (close) close();
}

void HouseAdOverlay::SetCountdown(const std::string& text) {
  if (engine::Text* label = _textCountdown.get()) label->SetText(text);
}
