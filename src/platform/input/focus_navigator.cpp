/*
 * Keeps one button focused for key and gamepad play, held through a handle so that a button that
 * is gone reads as null. Refresh is the gate: Move and DrawRing run it first, and it walks the
 * world through Gather only when the current focus has gone stale. Gather fills candidates_ with
 * raw pointers and looks for a button that claims the arrows; Choose picks a new focus from that
 * list and Neighbour scores it for a move. The pointers hold only while the world stays as it was,
 * so each use of the list follows a fresh Gather.
 */
#include "platform/input/focus_navigator.h"

#include <SDL.h>

#include <cmath>

#include "platform/core/world.h"
#include "platform/input/button.h"
#include "platform/render/painter.h"
#include "platform/ui/rect_transform.h"

namespace engine {

namespace {

bool UsesArrows(const Button& b) {
  return b.ListensToKey(SDLK_UP) || b.ListensToKey(SDLK_DOWN) || b.ListensToKey(SDLK_LEFT) ||
         b.ListensToKey(SDLK_RIGHT) || b.ListensToPadButton(SDL_CONTROLLER_BUTTON_DPAD_UP) ||
         b.ListensToPadButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN) ||
         b.ListensToPadButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT) ||
         b.ListensToPadButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
}

Vec2 Centre(const Rect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

}  // namespace

template <size_t N>
void FocusNavigator::Recent<N>::Push(const Handle<Button>& b) {
  // Once all N slots are used this overwrites the oldest entry. A button pushed twice takes two
  // slots.
  items[next] = b;
  next = (next + 1) % N;
}

template <size_t N>
template <class F>
Button* FocusNavigator::Recent<N>::NewestWhere(F&& f) const {
  for (size_t i = 0; i < N; ++i) {
    // The newest entry sits just before next, and adding N first keeps the unsigned index from
    // dropping below zero. With N = 8 and next = 0 the walk reads slots 7, 6 and so on down to 0.
    Button* b = items[(next + N - 1 - i) % N].get();
    if (b && f(*b)) return b;
  }
  return nullptr;
}

FocusNavigator::FocusNavigator(World& world) : world_(world) { candidates_.reserve(32); }

bool FocusNavigator::Focusable(const Button& button) {
  Rect rect;
  return button.receivesInput() && button.focusable() && !button.locked() && FocusRect(button, rect);
}

// The layout rectangle wins over the hit area; without a RectTransform a button has a place only
// if HitRect can give one.
bool FocusNavigator::FocusRect(const Button& button, Rect& out) {
  if (const RectTransform* rect = button.GetComponent<RectTransform>()) {
    out = rect->CanvasRect();
    return true;
  }
  return button.HitRect(out);
}

Button* FocusNavigator::focused() const {
  // Repairs nothing, unlike Refresh: a stale or blocked focus reads as null here until a Refresh
  // replaces it.
  Button* b = focused_.get();
  return b && Focusable(*b) && !Blocked() ? b : nullptr;
}

bool FocusNavigator::Blocked() const {
  const Button* b = blocker_.get();
  // Checks afresh the button that the last Gather found, so navigation can resume once it stops
  // taking input.
  return b && b->receivesInput() && UsesArrows(*b);
}

void FocusNavigator::Gather() {
  candidates_.clear();
  blocker_.reset();
  world_.ForEachObject([&](GameObject& o) {
    Button* b = o.GetComponent<Button>();
    if (!b || !b->receivesInput()) return;
    if (!blocker_ && UsesArrows(*b)) blocker_ = b->handle<Button>();
    if (Focusable(*b)) candidates_.push_back(b);
  });
}

Button* FocusNavigator::Choose() {
  auto listed = [&](const Button& b) {
    for (const Button* c : candidates_) {
      if (c == &b) return true;
    }
    return false;
  };
  // An old entry counts only if the latest Gather listed it, so a button that still exists but is
  // hidden or locked is passed over.
  if (Button* b = history_.NewestWhere(listed)) return b;
  if (Button* b = preferred_.NewestWhere(listed)) return b;
  for (Button* c : candidates_) {
    if (c->ListensToKey(SDLK_RETURN)) return c;
  }
  return candidates_.empty() ? nullptr : candidates_.front();
}

bool FocusNavigator::Refresh() {
  if (Blocked()) return false;
  Button* current = focused_.get();
  if (current && Focusable(*current)) return true;
  Gather();
  // Remembered even if a blocker ends the search below, so the focus can come back here later. The
  // push must come before the reset, which empties the handle.
  if (current) history_.Push(focused_);
  focused_.reset();
  if (blocker_) return false;
  if (Button* b = Choose()) focused_ = b->handle<Button>();
  return focused_.get() != nullptr;
}

void FocusNavigator::Focus(Button& button) {
  if (focused_.get() == &button) return;
  if (focused_.get()) history_.Push(focused_);
  focused_ = button.handle<Button>();
}

void FocusNavigator::Prefer(Button& button) { preferred_.Push(button.handle<Button>()); }

void FocusNavigator::Move(FocusDirection direction) {
  if (!Refresh()) return;
  Button* from = focused_.get();
  // Refresh may have returned early and left an old list, so it is rebuilt before its pointers are
  // read.
  Gather();
  if (Button* to = Neighbour(candidates_, *from, direction)) Focus(*to);
}

Button* FocusNavigator::Neighbour(const std::vector<Button*>& candidates, const Button& from,
                                  FocusDirection direction) {
  Rect fromRect;
  if (!FocusRect(from, fromRect)) return nullptr;
  const Vec2 origin = Centre(fromRect);
  // Within a cone of the direction first; only when none lies there, anything on that side,
  // so that every button stays reachable.
  for (const bool cone : {true, false}) {
    Button* best = nullptr;
    float bestScore = 0;
    for (Button* b : candidates) {
      Rect r;
      if (b == &from || !FocusRect(*b, r)) continue;
      const Vec2 d = Centre(r) - origin;
      float along = 0, across = 0;
      switch (direction) {
        case FocusDirection::Right: along = d.x, across = d.y; break;
        case FocusDirection::Left: along = -d.x, across = d.y; break;
        case FocusDirection::Up: along = d.y, across = d.x; break;  // canvas y points up
        case FocusDirection::Down: along = -d.y, across = d.x; break;
      }
      // Half a pixel ahead at least: buttons side by side are not above one another.
      if (along < 0.5f || (cone && std::fabs(across) > 2 * along)) continue;
      // Going right, a button offset by (100, 40) scores 100 + 2 * 40 = 180 and loses to one
      // straight ahead at 150. One at (10, 30) lies outside the cone, as 30 > 2 * 10, and waits
      // for the second pass. On a tie the earlier candidate stays.
      const float score = along + 2 * std::fabs(across);
      if (!best || score < bestScore) {
        best = b;
        bestScore = score;
      }
    }
    if (best) return best;
  }
  return nullptr;
}

void FocusNavigator::DrawRing(Painter& painter, float seconds) {
  if (!ringWanted_ || !Refresh()) return;
  Button* b = focused_.get();
  Rect rect;
  if (!b || !FocusRect(*b, rect)) return;
  const float scale = painter.canvasScale();
  SDL_FRect px = painter.CanvasToPixels(rect);
  // A gold frame with a dark rim, a little outside the art, breathing slowly.
  const float gap = 6 * scale, gold = 5 * scale, rim = 2 * scale;
  const float pulse = 0.8f + 0.2f * std::sin(seconds * 5.0f);
  auto frame = [&](float grow, float width, Uint8 r, Uint8 g, Uint8 bl, Uint8 a) {
    const SDL_FRect o{px.x - grow, px.y - grow, px.w + 2 * grow, px.h + 2 * grow};
    // The left and right sides stop short of the top and bottom ones, so no corner is filled
    // twice; with blending on, a translucent colour would look denser there.
    const SDL_FRect sides[] = {{o.x, o.y, o.w, width},
                               {o.x, o.y + o.h - width, o.w, width},
                               {o.x, o.y + width, width, o.h - 2 * width},
                               {o.x + o.w - width, o.y + width, width, o.h - 2 * width}};
    SDL_SetRenderDrawColor(painter.renderer(), r, g, bl, a);
    SDL_RenderFillRectsF(painter.renderer(), sides, 4);
  };
  // At scale 1 the dark frame covers 4 to 13 pixels outside the art and the gold one 6 to 11.
  // Drawn second, the gold leaves 2 dark pixels on both edges.
  frame(gap + gold + rim, gold + 2 * rim, 40, 24, 60, 220);
  frame(gap + gold, gold, 255, 214, 64, static_cast<Uint8>(255 * pulse));
}

}  // namespace engine
