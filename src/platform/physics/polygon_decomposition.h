#pragma once
// Splits a simple polygon (convex or not, either winding) into convex pieces of at most
// `maxVertices` points each, counter-clockwise. Level outlines are split once, when their
// collider is built.

#include <span>
#include <vector>

#include "platform/core/math.h"

namespace engine {

std::vector<std::vector<Vec2>> DecomposePolygon(std::span<const Vec2> outline, size_t maxVertices = 8);

}  // namespace engine
