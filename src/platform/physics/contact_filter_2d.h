#pragma once
// Which colliders a query or a probe counts: by layer, trigger flag, the angle of the surface
// normal (degrees counter-clockwise from +x) and depth (the object's z). The default counts
// every layer and leaves trigger colliders out.

#include "platform/core/asset_refs.h"
#include "platform/core/math.h"

namespace engine {

template <class T>
class RecordBuilder;

struct ContactFilter2D {
  bool useLayerMask = false;
  LayerMask layerMask{};
  bool useTriggers = false;
  bool useNormalAngle = false;
  float minNormalAngle = 0;
  float maxNormalAngle = 0;
  bool useDepth = false;
  float minDepth = 0;
  float maxDepth = 0;

  // Counts everything, trigger colliders included.
  static ContactFilter2D NoFilter();
  ContactFilter2D& SetLayerMask(LayerMask mask);
  ContactFilter2D& SetNormalAngle(float minAngle, float maxAngle);
  ContactFilter2D& SetDepth(float minZ, float maxZ);

  bool PassesLayer(int layer) const { return !useLayerMask || layerMask.Contains(layer); }
  bool PassesTrigger(bool isTrigger) const { return useTriggers || !isTrigger; }
  bool PassesDepth(float z) const { return !useDepth || (z >= minDepth && z <= maxDepth); }
  // Inclusive range, measured counter-clockwise from minNormalAngle, so 315..45 works too.
  bool PassesNormal(Vec2 normal) const;

  bool operator==(const ContactFilter2D&) const = default;
  static void DescribeRecord(RecordBuilder<ContactFilter2D>& b);
};

}  // namespace engine
