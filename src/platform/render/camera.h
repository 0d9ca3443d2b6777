#pragma once
// The world camera: orthographic, `orthographicSize` world units from the middle of the picture
// to its top edge; the width follows the window's aspect. Its object's position is the middle
// of the picture.

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

class Camera final : public Component {
  HT_COMPONENT(Camera, Component)

 public:
  static constexpr float kDefaultSize = 5;

  // The first active camera of the open scenes (the persistent scene first), or null.
  static Camera* main(World& world);

  float orthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size) { orthographicSize_ = size > 1e-4f ? size : 1e-4f; }
  Color backgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(Color c) { backgroundColor_ = c; }

  // World point <-> canvas pixel (origin bottom-left, y up).
  Vec2 WorldToCanvas(Vec2 world);
  Vec2 CanvasToWorld(Vec2 canvas);
  // Half the visible width and height in world units.
  Vec2 HalfExtents();

 private:
  float orthographicSize_ = kDefaultSize;
  Color backgroundColor_{0.19f, 0.30f, 0.47f, 1};
};

}  // namespace engine
