#pragma once
// What the render system draws. World drawables (sprites, tile maps) are sorted by sorting
// order, then depth (greater z is farther, so drawn first), then creation order. Screen layers
// (UI canvases) come after the world, by their own sorting order, then hierarchy order.

namespace engine {

class Painter;
struct WorldView;

class WorldDrawable {
 public:
  virtual int worldSortingOrder() const = 0;
  virtual void DrawWorld(Painter& painter, const WorldView& view) = 0;

 protected:
  ~WorldDrawable() = default;
};

class ScreenLayer {
 public:
  virtual int screenSortingOrder() const = 0;
  virtual void DrawScreen(Painter& painter) = 0;

 protected:
  ~ScreenLayer() = default;
};

}  // namespace engine
