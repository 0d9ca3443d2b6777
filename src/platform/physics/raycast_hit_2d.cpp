/*
 * Answers which body, transform and object a hit belongs to, and converts hits to and from JSON.
 * The hit accessors start from the collider pointer and give null without one; the JSON side
 * carries only the geometry, so a hit read back has no collider and tests false.
 */
#include "platform/physics/raycast_hit_2d.h"

#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/collision_2d.h"
#include "platform/physics/physics_codecs.h"
#include "platform/physics/rigidbody_2d.h"

namespace engine {

Rigidbody2D* RaycastHit2D::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

Transform* RaycastHit2D::transform() const {
  if (Rigidbody2D* rb = rigidbody()) return &rb->transform();
  return collider ? &collider->transform() : nullptr;
}

// The collider's own object, which may be a child of the one transform() belongs to when a body
// higher up owns the collider.
GameObject* RaycastHit2D::gameObject() const { return collider ? &collider->gameObject() : nullptr; }

Transform* Collision2D::transform() const {
  if (rigidbody) return &rigidbody->transform();
  return collider ? &collider->transform() : nullptr;
}

void Codec<RaycastHit2D>::Read(const Json& j, RaycastHit2D& out, ReadContext& ctx) {
  // Starting from a blank hit makes null mean no hit and leaves absent fields at zero.
  out = RaycastHit2D{};
  if (j.is_null()) return;
  if (!j.is_object()) ctx.Fail(std::string("expected a ray hit object, got ") + JsonKindName(j));
  for (auto it = j.begin(); it != j.end(); ++it) {
    ReadContext::Scope s(ctx, it.key());
    if (it.key() == "point") Codec<Vec2>::Read(it.value(), out.point, ctx);
    else if (it.key() == "normal") Codec<Vec2>::Read(it.value(), out.normal, ctx);
    else if (it.key() == "distance") Codec<float>::Read(it.value(), out.distance, ctx);
    else if (it.key() == "fraction") Codec<float>::Read(it.value(), out.fraction, ctx);
    else ctx.Fail("unknown field \"" + it.key() + "\" of a ray hit");
  }
}

Json Codec<RaycastHit2D>::Write(const RaycastHit2D& v, const WriteContext& ctx) {
  return Json{{"point", Codec<Vec2>::Write(v.point, ctx)},
              {"normal", Codec<Vec2>::Write(v.normal, ctx)},
              {"distance", FloatToJson(v.distance)},
              {"fraction", FloatToJson(v.fraction)}};
}

}  // namespace engine
