#pragma once
// Level-data and dump forms of the physics value types that components keep as fields.
// A ray hit keeps its numbers only: the collider it names may be gone by the time it is read.

#include "platform/core/codec.h"
#include "platform/physics/contact_filter_2d.h"
#include "platform/physics/raycast_hit_2d.h"

namespace engine {

template <>
struct Codec<RaycastHit2D> {
  static void Read(const Json& j, RaycastHit2D& out, ReadContext& ctx);
  static Json Write(const RaycastHit2D& v, const WriteContext& ctx);
};

}  // namespace engine
