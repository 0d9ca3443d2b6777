#pragma once
// Every pointer that can hold a button, each tracked on its own: fingers of any touch device,
// the mouse (one more finger), keys, gamepad buttons and script touches. A finger is
// hit-tested wherever it goes while down: sliding off a button leaves it, sliding onto another
// arrives there. The button a pointer went down on is pressed when the pointer is lifted over
// it. A key or pad button goes down on every button that lists it at once.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/input/ui_raycaster.h"

namespace engine {

class Button;
class World;

struct PointerId {
  enum class Kind : uint8_t { Mouse, Finger, Key, PadButton, Script };
  Kind kind = Kind::Mouse;
  int64_t device = 0;  // touch device, game controller
  int64_t index = 0;   // finger, keycode, pad button, script target object
  bool operator==(const PointerId&) const = default;
};

class PointerRouter final {
 public:
  explicit PointerRouter(World& world);

  // Fingers and the mouse, at canvas points.
  void Down(PointerId id, Vec2 canvasPoint);
  void Move(PointerId id, Vec2 canvasPoint);
  void Up(PointerId id, Vec2 canvasPoint);
  // A key or pad button: goes down on every button taking input that `listens` picks.
  void SourceDown(PointerId id, const std::function<bool(const Button&)>& listens);
  // A touch straight onto one button (scripts); nothing when the button takes no input.
  void DownOn(PointerId id, Button& button);
  // Lifts every pointer with this id: each leaves its button, which is pressed if the pointer
  // went down on it.
  void Release(PointerId id);
  // Lifts without pressing: focus lost, controller unplugged.
  void Cancel(PointerId id);
  void CancelDevice(PointerId::Kind kind, int64_t device);
  void CancelAll();
  // Pointers on buttons that stopped taking input (hidden, disabled, no longer a raycast
  // target) leave them. True when one did.
  bool DropStale();
  // Pointers still down that a button dropped that way come back when a button takes input
  // where they are again (a finger at its place, a key or script touch on the button it went
  // down on): a finger kept on the pad through a pause holds it again once play resumes.
  // True when one did.
  bool Reattach();

  bool IsDown(PointerId id) const;
  // The first pointer of `kind` still down on a button `which` picks (the one it went down on,
  // shown or hidden).
  bool FindHolding(PointerId::Kind kind, const std::function<bool(const Button&)>& which, PointerId& out) const;
  size_t pointerCount() const { return pointers_.size(); }

 private:
  static void PressIfOnDown(Button& button);
  struct Pointer {
    PointerId id;
    Handle<Button> pressed;  // the button it went down on; owns it until lifted
    Handle<Button> over;     // the button it is on now
    Vec2 point{};            // a finger's or the mouse's last place
    bool located = false;    // `point` is known (not a key, pad button or script touch)
    bool dropped = false;    // its button stopped taking input while it was on it
  };

  void SetOver(Pointer& pointer, Button* button);
  // Removes the pointers matching `which` and lifts them, pressing if `press`.
  void Lift(const std::function<bool(const PointerId&)>& which, bool press);
  static void Leave(Button& button);

  World& world_;
  UiRaycaster raycaster_;
  std::vector<Pointer> pointers_;
  std::vector<Pointer> lifting_;
  std::vector<Handle<Button>> scratch_;
};

}  // namespace engine
