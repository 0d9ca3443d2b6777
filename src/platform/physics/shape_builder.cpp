/*
 * Places each shape in body space with toBody_, turns away sizes Box2D cannot handle, and ends in
 * Add, which creates the fixture from a copy of the shared definition and appends it to the
 * caller's list. A rejected shape leaves no entry, so that list can grow by less than the number
 * of calls.
 */
#include "platform/physics/shape_builder.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Below these the physics world welds points together or cannot compute a mass.
constexpr float kMinLength = 2.0f * b2_linearSlop;
constexpr float kMinArea = 1e-5f;

bool UsablePolygon(const b2Vec2* v, int count) {
  if (count < 3) return false;
  float area = 0;
  for (int i = 0; i < count; ++i) {
    const b2Vec2& a = v[i];
    const b2Vec2& b = v[(i + 1) % count];
    area += b2Cross(a, b);
    for (int j = i + 1; j < count; ++j) {
      // Compares all pairs, not just neighbours, because Set welds close points wherever they
      // stand in the list.
      if (b2DistanceSquared(v[i], v[j]) < kMinLength * kMinLength) return false;
    }
  }
  return std::fabs(area) * 0.5f > kMinArea;
}

}  // namespace

float ShapeBuilder::uniformScale() const { return std::max(std::fabs(scale_.x), std::fabs(scale_.y)); }

b2Vec2 ShapeBuilder::ToBody(Vec2 p) const { return b2Mul(toBody_, b2Vec2(p.x, p.y)); }

void ShapeBuilder::Add(const b2Shape& shape) {
  b2FixtureDef def = def_;
  def.shape = &shape;
  out_.push_back(body_.CreateFixture(&def));
}

void ShapeBuilder::AddCircle(Vec2 center, float radius) {
  // The negated test also turns away a NaN radius, which a plain <= would let through.
  if (!(radius > b2_linearSlop)) return;
  b2CircleShape circle;
  circle.m_p = ToBody(center);
  circle.m_radius = radius;
  Add(circle);
}

void ShapeBuilder::AddBox(Vec2 center, Vec2 halfSize) {
  // A mirrored object has a negative scale, which can make the half sizes negative.
  halfSize = {std::fabs(halfSize.x), std::fabs(halfSize.y)};
  if (halfSize.x * 2 < kMinLength || halfSize.y * 2 < kMinLength) return;
  b2PolygonShape box;
  box.SetAsBox(halfSize.x, halfSize.y, ToBody(center), toBody_.q.GetAngle());
  Add(box);
}

void ShapeBuilder::AddPolygon(std::span<const Vec2> points) {
  if (points.size() < 3 || points.size() > b2_maxPolygonVertices) return;
  b2Vec2 v[b2_maxPolygonVertices];
  int count = 0;
  for (Vec2 p : points) v[count++] = ToBody(p);
  if (!UsablePolygon(v, count)) return;
  b2PolygonShape polygon;
  polygon.Set(v, count);
  Add(polygon);
}

void ShapeBuilder::AddEdge(Vec2 a, Vec2 b) {
  b2Vec2 p = ToBody(a), q = ToBody(b);
  if (b2DistanceSquared(p, q) < kMinLength * kMinLength) return;
  b2EdgeShape edge;
  edge.SetTwoSided(p, q);
  Add(edge);
}

}  // namespace engine
