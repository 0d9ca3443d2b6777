#pragma once
// How the picture is laid out: the canvas (reference height, width by the window's aspect, so
// nothing is stretched) and the world view of an orthographic camera.

#include "platform/core/math.h"

namespace engine {

class World;
class Camera;

// Canvas size in canvas pixels: the window's aspect at the reference height. Headless runs
// (no window) use the reference resolution itself.
Vec2 ViewCanvasSize(World& world);
// The canvas size for a drawable area of `pixels` at reference resolution `reference`.
Vec2 CanvasSizeFor(Vec2 pixels, Vec2 reference);

// The world as one camera shows it on a drawable area, in pixels with y down.
struct WorldView {
  Vec2 center;               // world point at the middle of the picture
  float pixelsPerUnit = 72;  // drawable pixels per world unit
  Vec2 pixelSize{1280, 720};

  Vec2 ToPixels(Vec2 world) const {
    return {pixelSize.x * 0.5f + (world.x - center.x) * pixelsPerUnit,
            pixelSize.y * 0.5f - (world.y - center.y) * pixelsPerUnit};
  }
  Vec2 ToWorld(Vec2 pixels) const {
    return {center.x + (pixels.x - pixelSize.x * 0.5f) / pixelsPerUnit,
            center.y - (pixels.y - pixelSize.y * 0.5f) / pixelsPerUnit};
  }
};

// The view of `camera` (or of a default camera at the origin when null).
WorldView MakeWorldView(const Camera* camera, Vec2 pixelSize);

}  // namespace engine
