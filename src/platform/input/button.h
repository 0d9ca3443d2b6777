#pragma once
// An on-screen button: press (onClick), touch enter and touch exit, driven by every kind of
// input. The input system routes fingers, the mouse, keys and gamepad buttons to it; each of
// them "arrives" on the button (enter) and "leaves" it (exit), and a press is a pointer lifted
// over the button it went down on. Enter and exit are per button, not per pointer: the first
// pointer to arrive fires onPointerEnter and onDown, the last one to leave fires onPointerExit
// and onUp, so a key and a finger on the same button keep it held until both are gone.

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/math.h"

namespace engine {

class Image;

class Button final : public Component {
  HT_COMPONENT(Button, Component)

 public:
  // Level data.
  Event<> onClick;
  Event<> onPointerEnter;
  Event<> onPointerExit;
  // SDL key names ("Right", "D", "Space", "Escape", "Return", "1"), matched case-insensitively.
  std::vector<std::string> keys;
  // SDL game-controller button names ("a", "b", "x", "y", "dpleft", "dpright", "start", ...).
  std::vector<std::string> padButtons;
  // The name scripts and input maps use for this button.
  std::string control;
  bool interactable = true;
  // Reference pixels added on every side of the art's rectangle for hit testing.
  float hitPadding = 0;
  // Presses the moment a finger, key or pad button goes down on it rather than when it is
  // lifted: jump and attack buttons, which must answer at once.
  bool pressOnDown = false;

  // Code-level twins of onPointerEnter / onPointerExit (the touch pad subscribes to these).
  Event<> onDown{EventSource::Code};
  Event<> onUp{EventSource::Code};

  // True while at least one pointer, key or pad button is on it.
  bool isHeld() const { return pointersOn_ > 0; }

  // A locked button ignores presses (onClick) but still tracks enter, exit and the held
  // state, and looks dimmed. The game's touch pad locks its controls while heroes switch.
  void SetLocked(bool locked);
  bool locked() const { return locked_; }
  static constexpr float kLockedDim = 0.5f;

  // Run-time only, never level data: whether keyboard and gamepad focus may rest on it (a
  // locked level or a city coming soon takes presses but does nothing with them).
  void SetFocusable(bool focusable) { focusable_ = focusable; }
  bool focusable() const { return focusable_; }

  // Whether touches (and keys) reach it now: active, enabled, interactable, and its Image (if
  // it has one) drawn and a raycast target.
  bool receivesInput() const;
  // The rectangle touches hit, in canvas pixels: the art's rectangle grown by hitPadding.
  // False when it has no place on screen.
  bool HitRect(Rect& out) const;
  bool ListensToKey(int sdlKeycode) const;
  bool ListensToPadButton(int sdlPadButton) const;

  // Called by the input system only.
  void PointerArrived();
  // `fireEvents` false when the button's object went inactive: its designer-bound exit is not
  // sent to an inactive object, but code listeners still hear onUp.
  void PointerLeft(bool fireEvents);
  void Pressed();

 private:
  Image* ownImage() const;

  int pointersOn_ = 0;
  bool locked_ = false;
  bool focusable_ = true;
  Color unlockedColor_{};
};

}  // namespace engine
