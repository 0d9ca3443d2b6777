/*
 * Works out the canvas size and the world-to-pixel view for a picture from its pixel size, with
 * fallbacks for a missing window or camera.
 */
#include "platform/render/view.h"

#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"

namespace engine {

Vec2 CanvasSizeFor(Vec2 pixels, Vec2 reference) {
  if (pixels.x <= 0 || pixels.y <= 0) return reference;
  // A 1920x1080 window at a reference height of 720 gives 1280x720.
  return {reference.y * pixels.x / pixels.y, reference.y};
}

Vec2 ViewCanvasSize(World& world) {
  Vec2 reference = world.project().referenceResolution();
  if (RenderSystem* r = world.GetSystem<RenderSystem>()) return CanvasSizeFor(r->drawableSize(), reference);
  return reference;
}

WorldView MakeWorldView(const Camera* camera, Vec2 pixelSize) {
  WorldView v;
  v.pixelSize = pixelSize;
  float size = camera ? camera->orthographicSize() : Camera::kDefaultSize;
  // The orthographic size is half the visible height: size 5 on 720 pixels gives 72 pixels per
  // unit.
  v.pixelsPerUnit = pixelSize.y / (2 * size);
  if (camera) v.center = camera->transform().position();
  return v;
}

}  // namespace engine
