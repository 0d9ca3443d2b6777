/*
 * Turns downs, moves and lifts of fingers, mouse, keys, pads and scripts into arrive, leave and
 * press calls on buttons. Each held pointer is a row in pointers_ with the button it went down on
 * and the one it is over; SetOver reports changes between buttons, and Lift takes rows out and
 * reports the end. Move ignores an id that has no row, so Down must come first. DropStale and
 * Reattach work as a pair: the first marks rows whose button stopped taking input, the second puts
 * them back on a button.
 */
#include "platform/input/pointer_router.h"

#include <algorithm>

#include "platform/core/world.h"
#include "platform/input/button.h"

namespace engine {

PointerRouter::PointerRouter(World& world) : world_(world) {
  pointers_.reserve(16);
  lifting_.reserve(16);
  scratch_.reserve(16);
}

bool PointerRouter::IsDown(PointerId id) const {
  return std::any_of(pointers_.begin(), pointers_.end(), [&](const Pointer& p) { return p.id == id; });
}

// Matches the button the pointer went down on, not the one it is over, so a finger that has slid
// off still counts. `out` is left untouched when the answer is false.
bool PointerRouter::FindHolding(PointerId::Kind kind, const std::function<bool(const Button&)>& which,
                                PointerId& out) const {
  for (const Pointer& p : pointers_) {
    const Button* button = p.pressed.get();
    if (p.id.kind == kind && button && which(*button)) {
      out = p.id;
      return true;
    }
  }
  return false;
}

void PointerRouter::Leave(Button& button) {
  // An inactive object hears no designer-bound exit; code listeners still get onUp.
  button.PointerLeft(button.enabled() && button.gameObject().activeInHierarchy());
}

void PointerRouter::SetOver(Pointer& pointer, Button* button) {
  Button* old = pointer.over.get();
  if (old == button) return;
  // Stored before the callbacks run, so code they reach already sees the pointer in its new place.
  pointer.over = button ? button->handle<Button>() : Handle<Button>();
  if (old) Leave(*old);
  if (button) button->PointerArrived();
}

void PointerRouter::Down(PointerId id, Vec2 canvasPoint) {
  // A second down without an up (a lost event) starts over.
  if (IsDown(id)) Cancel(id);
  Button* button = raycaster_.ButtonAt(world_, canvasPoint);
  // `over` starts empty so that SetOver sees a change and reports the arrival. A down on nothing
  // still gets a row: the finger can slide onto buttons later, but lifting it presses none, as
  // `pressed` is empty.
  Pointer pointer{id, button ? button->handle<Button>() : Handle<Button>(), Handle<Button>()};
  pointer.point = canvasPoint;
  pointer.located = true;
  pointers_.push_back(pointer);
  if (button) {
    SetOver(pointers_.back(), button);
    PressIfOnDown(*button);
  }
}

void PointerRouter::PressIfOnDown(Button& button) {
  // Input is asked for again because the arrival callback just before may have switched the button
  // off.
  if (button.pressOnDown && button.receivesInput()) button.Pressed();
}

void PointerRouter::Move(PointerId id, Vec2 canvasPoint) {
  auto it = std::find_if(pointers_.begin(), pointers_.end(), [&](const Pointer& p) { return p.id == id; });
  if (it == pointers_.end()) return;  // the mouse hovering: not a finger
  const size_t index = static_cast<size_t>(it - pointers_.begin());
  Button* button = raycaster_.ButtonAt(world_, canvasPoint);
  pointers_[index].point = canvasPoint;
  if (button) pointers_[index].dropped = false;  // still waiting while it moves over nothing
  // Index access: callbacks never add pointers, but keep clear of iterator rules anyway.
  SetOver(pointers_[index], button);
}

void PointerRouter::Up(PointerId id, Vec2 canvasPoint) {
  // The last point counts before the lift: down on A and up over B leaves A, arrives at and leaves
  // B, and presses neither, as B is not the button it went down on.
  Move(id, canvasPoint);
  Release(id);
}

void PointerRouter::SourceDown(PointerId id, const std::function<bool(const Button&)>& listens) {
  if (IsDown(id)) return;  // held already: a repeat never presses again
  // Gather first: the arrival callbacks may change the hierarchy being walked.
  scratch_.clear();
  world_.ForEachObject([&](GameObject& o) {
    Button* button = o.GetComponent<Button>();
    if (button && button->receivesInput() && listens(*button)) scratch_.push_back(button->handle<Button>());
  });
  // One entry with no button keeps the source marked as held.
  if (scratch_.empty()) pointers_.push_back(Pointer{id, {}, {}});
  for (const Handle<Button>& h : scratch_) {
    Button* button = h.get();
    // An earlier button's callback may have removed this one since the list was gathered.
    if (!button) continue;
    // One row per button, all under the same id, so a single Release lifts them together.
    pointers_.push_back(Pointer{id, h, {}});
    SetOver(pointers_.back(), button);
    PressIfOnDown(*button);
  }
}

void PointerRouter::DownOn(PointerId id, Button& button) {
  // A refused touch adds no row, so IsDown stays false and the same id can try again.
  if (IsDown(id) || !button.receivesInput()) return;
  pointers_.push_back(Pointer{id, button.handle<Button>(), {}});
  SetOver(pointers_.back(), &button);
  PressIfOnDown(button);
}

void PointerRouter::Lift(const std::function<bool(const PointerId&)>& which, bool press) {
  // Out of the list before any callback runs, so listeners see the pointers gone.
  lifting_.clear();
  for (size_t i = 0; i < pointers_.size();) {
    if (which(pointers_[i].id)) {
      lifting_.push_back(std::move(pointers_[i]));
      // The next row slides into slot i, so i advances only when nothing was taken out.
      pointers_.erase(pointers_.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
  for (const Pointer& p : lifting_) {
    Button* over = p.over.get();
    if (!over) continue;
    Leave(*over);
    // A pressOnDown button had its press in PressIfOnDown; without this test one touch would press
    // it twice.
    if (press && over == p.pressed.get() && !over->pressOnDown) over->Pressed();
  }
  lifting_.clear();
}

void PointerRouter::Release(PointerId id) {
  Lift([&](const PointerId& p) { return p == id; }, true);
}

void PointerRouter::Cancel(PointerId id) {
  Lift([&](const PointerId& p) { return p == id; }, false);
}

void PointerRouter::CancelDevice(PointerId::Kind kind, int64_t device) {
  // Both must match, so losing gamepad 1 does not lift the fingers of touch device 1.
  Lift([&](const PointerId& p) { return p.kind == kind && p.device == device; }, false);
}

void PointerRouter::CancelAll() {
  Lift([](const PointerId&) { return true; }, false);
}

bool PointerRouter::DropStale() {
  bool dropped = false;
  for (size_t i = 0; i < pointers_.size(); ++i) {
    Button* button = pointers_[i].over.get();
    if (button && !button->receivesInput()) {
      // The row stays in the list and keeps `pressed`, so the pointer is still down and can press
      // that button if it is lifted there after Reattach.
      pointers_[i].dropped = true;
      SetOver(pointers_[i], nullptr);
      dropped = true;
    }
  }
  return dropped;
}

bool PointerRouter::Reattach() {
  bool back = false;
  for (size_t i = 0; i < pointers_.size(); ++i) {
    if (!pointers_[i].dropped) continue;
    // A finger is hit-tested again and may land on another button than the one it lost; a key or
    // script touch has no point and can only return to its own.
    Button* button = pointers_[i].located ? raycaster_.ButtonAt(world_, pointers_[i].point) : pointers_[i].pressed.get();
    if (!button || !button->receivesInput()) continue;
    pointers_[i].dropped = false;
    // Only the arrival is reported, without PressIfOnDown, so a pressOnDown button is not pressed
    // again by a pointer that was held all along.
    SetOver(pointers_[i], button);
    back = true;
  }
  return back;
}

}  // namespace engine
