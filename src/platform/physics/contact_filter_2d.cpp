/*
 * Builds contact filters and tests surface normals against their angle range. Each setter switches
 * its check on together with its limits and returns the filter, so calls can be chained.
 */
#include "platform/physics/contact_filter_2d.h"

#include <cmath>

#include "platform/core/codec.h"

namespace engine {

ContactFilter2D ContactFilter2D::NoFilter() {
  ContactFilter2D f;
  // The other checks are off by default; only triggers need letting in.
  f.useTriggers = true;
  return f;
}

ContactFilter2D& ContactFilter2D::SetLayerMask(LayerMask mask) {
  useLayerMask = true;
  layerMask = mask;
  return *this;
}

ContactFilter2D& ContactFilter2D::SetNormalAngle(float minAngle, float maxAngle) {
  useNormalAngle = true;
  minNormalAngle = minAngle;
  maxNormalAngle = maxAngle;
  return *this;
}

ContactFilter2D& ContactFilter2D::SetDepth(float minZ, float maxZ) {
  useDepth = true;
  minDepth = minZ;
  maxDepth = maxZ;
  return *this;
}

bool ContactFilter2D::PassesNormal(Vec2 normal) const {
  if (!useNormalAngle) return true;
  float span = maxNormalAngle - minNormalAngle;
  // Must be settled before the angles are wrapped, as a full turn has no outside.
  if (span >= 360) return true;
  if (span < 0) return false;
  float angle = std::atan2(normal.y, normal.x) * kRadToDeg;
  // Degrees from the start of the range, wrapped to 0..360. For 315 to 405 the span is 90: a
  // normal at 0 degrees gives -315, then 45, and passes; one at 90 gives 135 and fails.
  float from = std::fmod(angle - minNormalAngle, 360.0f);
  if (from < 0) from += 360;
  // Within a hair of the start counts as the start (a normal of exactly 45 degrees may come
  // out of atan2 a rounding below it).
  constexpr float kTolerance = 1e-3f;
  // The second test catches angles just below the start: with a minimum of 45, 44.9999 wraps to
  // 359.9999.
  return from <= span + kTolerance || from >= 360 - kTolerance;
}

void ContactFilter2D::DescribeRecord(RecordBuilder<ContactFilter2D>& b) {
  b.Field("useLayerMask", &ContactFilter2D::useLayerMask)
      .Field("layerMask", &ContactFilter2D::layerMask)
      .Field("useTriggers", &ContactFilter2D::useTriggers)
      .Field("useNormalAngle", &ContactFilter2D::useNormalAngle)
      .Field("minNormalAngle", &ContactFilter2D::minNormalAngle)
      .Field("maxNormalAngle", &ContactFilter2D::maxNormalAngle)
      .Field("useDepth", &ContactFilter2D::useDepth)
      .Field("minDepth", &ContactFilter2D::minDepth)
      .Field("maxDepth", &ContactFilter2D::maxDepth);
}

}  // namespace engine
