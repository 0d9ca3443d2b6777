/*
 * Turns pointer, key and pad activity into a button's events and answers whether input reaches it.
 * Arrivals and departures are counted, so the enter and exit events mark only the first and last
 * of them. Locking blocks clicks alone and dims the Image.
 */
#include "platform/input/button.h"

#include <SDL2/SDL_gamecontroller.h>
#include <SDL2/SDL_keyboard.h>

#include "platform/core/codec.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace engine {

HT_DEFINE_COMPONENT(Button)

void Button::Describe(TypeBuilder<Button>& t) {
  t.Field("onClick", &Button::onClick)
      .Field("onPointerEnter", &Button::onPointerEnter)
      .Field("onPointerExit", &Button::onPointerExit)
      .Field("keys", &Button::keys)
      .Field("padButtons", &Button::padButtons)
      .Field("control", &Button::control)
      .Field("interactable", &Button::interactable)
      .Field("hitPadding", &Button::hitPadding)
      .Field("pressOnDown", &Button::pressOnDown)
      .Method("SetLocked", &Button::SetLocked);
}

Image* Button::ownImage() const { return GetComponent<Image>(); }

void Button::SetLocked(bool locked) {
  // A repeated lock must stop here, or the dimmed colour would be saved as the unlocked one.
  if (locked == locked_) return;
  locked_ = locked;
  Image* image = ownImage();
  if (!image) return;
  if (locked) {
    unlockedColor_ = image->color();
    Color dim = unlockedColor_;
    // A red of 0.8 becomes 0.4; alpha stays as it was.
    dim.r *= kLockedDim;
    dim.g *= kLockedDim;
    dim.b *= kLockedDim;
    image->SetColor(dim);
  } else {
    image->SetColor(unlockedColor_);
  }
}

bool Button::receivesInput() const {
  if (destroyed() || !enabled() || !interactable || !gameObject().activeInHierarchy()) return false;
  const Image* image = ownImage();
  return !image || (image->enabled() && image->raycastTarget());
}

bool Button::HitRect(Rect& out) const {
  // A button without a rectangle of its own is hit where its Image is drawn: over its
  // parent's rectangle. Without either it has no place on screen (keys only).
  if (const RectTransform* rect = GetComponent<RectTransform>()) {
    out = rect->CanvasRect();
  } else if (ownImage()) {
    out = ParentCanvasRect(gameObject());
  } else {
    return false;
  }
  // Padding of 10 turns a 100 by 40 rectangle at (20, 30) into 120 by 60 at (10, 20).
  out.x -= hitPadding;
  out.y -= hitPadding;
  out.w += 2 * hitPadding;
  out.h += 2 * hitPadding;
  return true;
}

bool Button::ListensToKey(int sdlKeycode) const {
  // SDL returns this same value for a name it does not know, so without the check a misspelt entry
  // would match unknown keys.
  if (sdlKeycode == SDLK_UNKNOWN) return false;
  for (const std::string& name : keys) {
    if (SDL_GetKeyFromName(name.c_str()) == sdlKeycode) return true;
  }
  return false;
}

bool Button::ListensToPadButton(int sdlPadButton) const {
  if (sdlPadButton == SDL_CONTROLLER_BUTTON_INVALID) return false;
  for (const std::string& name : padButtons) {
    if (SDL_GameControllerGetButtonFromString(name.c_str()) == sdlPadButton) return true;
  }
  return false;
}

void Button::PointerArrived() {
  if (pointersOn_++ > 0) return;
  onPointerEnter.Invoke();
  onDown.Invoke();
}

void Button::PointerLeft(bool fireEvents) {
  // A departure without an arrival is ignored, which keeps the count from going negative.
  if (pointersOn_ <= 0) return;
  if (--pointersOn_ > 0) return;
  if (fireEvents) onPointerExit.Invoke();
  onUp.Invoke();
}

void Button::Pressed() {
  if (!locked_) onClick.Invoke();
}

}  // namespace engine
