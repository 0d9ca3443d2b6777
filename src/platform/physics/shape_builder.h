#pragma once
// Turns a collider's shapes, given in its object's scaled local space, into fixtures on the
// body it belongs to. Degenerate shapes (too small for the physics world) are skipped.

#include <span>
#include <vector>

#include <box2d/box2d.h>

#include "platform/core/math.h"

namespace engine {

class ShapeBuilder final {
 public:
  // `toBody` maps the collider's scaled local space into the body's space.
  ShapeBuilder(b2Body& body, const b2FixtureDef& def, const b2Transform& toBody, Vec2 scale,
               std::vector<b2Fixture*>& out)
      : body_(body), def_(def), toBody_(toBody), scale_(scale), out_(out) {}

  // The object's world scale; colliders multiply their local geometry by it.
  Vec2 scale() const { return scale_; }
  float uniformScale() const;
  // A point of the collider's local geometry in the object's scaled local space.
  Vec2 Scaled(Vec2 local) const { return {local.x * scale_.x, local.y * scale_.y}; }

  void AddCircle(Vec2 center, float radius);
  void AddBox(Vec2 center, Vec2 halfSize);
  // A convex outline of at most 8 points.
  void AddPolygon(std::span<const Vec2> points);
  void AddEdge(Vec2 a, Vec2 b);

 private:
  b2Vec2 ToBody(Vec2 p) const;
  void Add(const b2Shape& shape);

  b2Body& body_;
  b2FixtureDef def_;
  b2Transform toBody_;
  Vec2 scale_;
  std::vector<b2Fixture*>& out_;
};

}  // namespace engine
