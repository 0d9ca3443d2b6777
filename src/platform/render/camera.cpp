/*
 * Finds the active camera and converts between world and canvas points. Both conversions share one
 * scale, canvas height over twice orthographicSize_, centre on the camera's position and ignore
 * its rotation, so they undo each other.
 */
#include "platform/render/camera.h"

#include "platform/core/codec.h"
#include "platform/core/world.h"
#include "platform/render/view.h"

namespace engine {

HT_DEFINE_COMPONENT(Camera)

void Camera::Describe(TypeBuilder<Camera>& t) {
  t.Field("orthographicSize", &Camera::orthographicSize_).Range(0.01, 1e4);  // the view divides by it
  t.Field("backgroundColor", &Camera::backgroundColor_);
}

namespace {

Camera* FirstCamera(const GameObject& o) {
  // An inactive or destroyed object ends the search for its whole subtree.
  if (!o.activeInHierarchy() || o.destroyed()) return nullptr;
  for (const auto& c : o.components()) {
    if (auto* cam = dynamic_cast<Camera*>(c.get()); cam && cam->isActiveAndEnabled()) return cam;
  }
  for (const auto& child : o.children()) {
    if (Camera* cam = FirstCamera(*child)) return cam;
  }
  return nullptr;
}

}  // namespace

Camera* Camera::main(World& world) {
  // The persistent scene is searched first, so its camera wins over one in an open scene.
  for (const auto& r : world.persistentScene().roots()) {
    if (Camera* c = FirstCamera(*r)) return c;
  }
  for (const auto& s : world.openScenes()) {
    for (const auto& r : s->roots()) {
      if (Camera* c = FirstCamera(*r)) return c;
    }
  }
  return nullptr;
}

Vec2 Camera::HalfExtents() {
  Vec2 canvas = ViewCanvasSize(world());
  return {orthographicSize_ * canvas.x / canvas.y, orthographicSize_};
}

Vec2 Camera::WorldToCanvas(Vec2 p) {
  Vec2 canvas = ViewCanvasSize(world());
  // With a canvas 1080 high and a size of 5, k is 108 canvas units per world unit.
  float k = canvas.y / (2 * orthographicSize_);
  Vec2 d = p - transform().position();
  return {canvas.x * 0.5f + d.x * k, canvas.y * 0.5f + d.y * k};
}

Vec2 Camera::CanvasToWorld(Vec2 c) {
  Vec2 canvas = ViewCanvasSize(world());
  float k = canvas.y / (2 * orthographicSize_);
  return transform().position() + Vec2{(c.x - canvas.x * 0.5f) / k, (c.y - canvas.y * 0.5f) / k};
}

}  // namespace engine
