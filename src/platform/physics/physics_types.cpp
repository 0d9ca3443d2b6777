/*
 * Hands the body component, the collider base class and the five concrete collider kinds to the
 * registry, one Add per class, so a new kind stays unknown to level data until it gets a line
 * here.
 */
#include "platform/physics/physics_types.h"

#include "platform/core/type_info.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/capsule_collider_2d.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/physics/edge_collider_2d.h"
#include "platform/physics/polygon_collider_2d.h"
#include "platform/physics/rigidbody_2d.h"

namespace engine {

void RegisterPhysicsTypes(TypeRegistry& registry) {
  registry.Add<Rigidbody2D>();
  registry.Add<Collider2D>();
  registry.Add<BoxCollider2D>();
  registry.Add<CircleCollider2D>();
  registry.Add<CapsuleCollider2D>();
  registry.Add<PolygonCollider2D>();
  registry.Add<EdgeCollider2D>();
}

}  // namespace engine
