#pragma once
// Keyboard and gamepad focus over the on-screen buttons. One button at a time holds the focus;
// the arrow keys and the d-pad move it to the nearest button in that direction, and the
// confirm keys press it. The buttons that can hold it are those taking input with a place on
// screen, unless they are locked or their owner marked them unfocusable. While a button that
// takes input listens to an arrow key or a d-pad direction itself (the touch pad during play),
// there is no focus at all: those keys drive the hero.
//
// When the focused button stops taking input (its screen closed, a dialog opened over it) the
// focus moves on: back to a button focused before, newest first, then to the newest button
// that a screen asked for (`Prefer`), then to the button that listens to Return, then to the
// first one in hierarchy order.

#include <array>
#include <cstddef>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace engine {

class Button;
class Painter;
class World;

enum class FocusDirection { Up, Down, Left, Right };

class FocusNavigator final {
 public:
  explicit FocusNavigator(World& world);

  // Picks a new focus if the current one went stale; true when there is focus navigation now.
  bool Refresh();
  Button* focused() const;
  // Moves the focus; stays where it is when no button lies that way.
  void Move(FocusDirection direction);
  void Focus(Button& button);
  // A screen's natural first choice (the first open city, the first unfinished level).
  void Prefer(Button& button);

  // The ring shows after a key or pad button and hides at a touch or a mouse move.
  void SetRingWanted(bool wanted) { ringWanted_ = wanted; }
  bool ringWanted() const { return ringWanted_; }
  bool ringShown() const { return ringWanted_ && focused() != nullptr; }
  // Windowed runs: the ring around the focused button, over everything else.
  void DrawRing(Painter& painter, float seconds);

  // The nearest of `candidates` from `from` in `direction`, or null: nearest along the
  // direction with a sideways offset counting twice as much, among those within 63 degrees of
  // it, else among all on that side.
  static Button* Neighbour(const std::vector<Button*>& candidates, const Button& from, FocusDirection direction);
  static bool Focusable(const Button& button);
  // The rectangle the ring goes around, in canvas pixels.
  static bool FocusRect(const Button& button, Rect& out);

 private:
  template <size_t N>
  struct Recent {
    std::array<Handle<Button>, N> items{};
    size_t next = 0;
    void Push(const Handle<Button>& b);
    template <class F>
    Button* NewestWhere(F&& f) const;
  };

  void Gather();
  Button* Choose();
  bool Blocked() const;

  World& world_;
  Handle<Button> focused_;
  Handle<Button> blocker_;  // the button using the arrows itself, while it takes input
  Recent<8> history_;
  Recent<8> preferred_;
  std::vector<Button*> candidates_;
  bool ringWanted_ = false;
};

}  // namespace engine
