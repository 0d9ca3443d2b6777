/*
 * Supplies the vector, colour, rectangle and angle arithmetic as small values passed by copy.
 * Functions that turn a vector take degrees and convert to radians only around the library calls.
 * The stepping functions land exactly on their target once it is within reach, so repeated steps
 * do not overshoot it.
 */
#pragma once
// Small 2D/3D value types in world units; angles in degrees, counter-clockwise from +x.

#include <cmath>
#include <cstdint>

namespace engine {

inline constexpr float kDegToRad = 0.017453292f;
inline constexpr float kRadToDeg = 57.29578f;

struct Vec2 {
  float x = 0, y = 0;

  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
  constexpr bool operator==(const Vec2&) const = default;

  float SqrMagnitude() const { return x * x + y * y; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  // A vector of length 1e-5 or less gives the zero vector, so callers need no check before
  // dividing by the length.
  Vec2 Normalized() const {
    float m = Magnitude();
    return m > 1e-5f ? Vec2{x / m, y / m} : Vec2{};
  }
  static float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
  // Positive when b lies counter-clockwise from a: (1,0) and (0,1) give 1, swapped they give -1.
  static float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
  static float Distance(Vec2 a, Vec2 b) { return (a - b).Magnitude(); }
  // Unsigned angle between two vectors in degrees (0..180).
  static float Angle(Vec2 a, Vec2 b) {
    float denom = std::sqrt(a.SqrMagnitude() * b.SqrMagnitude());
    // A zero-length vector has no direction; returning 0 here avoids dividing by zero.
    if (denom < 1e-15f) return 0;
    float c = Dot(a, b) / denom;
    // Rounding can push the cosine of parallel vectors slightly past 1, where acos would return
    // NaN.
    c = c < -1 ? -1 : (c > 1 ? 1 : c);
    return std::acos(c) * kRadToDeg;
  }
  // Rotates counter-clockwise by degrees.
  Vec2 Rotated(float degrees) const {
    const float r = degrees * kDegToRad;
    // Most transforms are not turned: the sine and cosine of ±0 are ±0 and 1 exactly, so the
    // library call is skipped with the same result to the bit.
    const float c = r == 0 ? 1.0f : std::cos(r), s = r == 0 ? r : std::sin(r);
    return {x * c - y * s, x * s + y * c};
  }
  // t is not clamped: from 0 to 10, a t of 1.5 gives 15.
  static Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
  static Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    Vec2 d = to - from;
    float m = d.Magnitude();
    // The second test keeps the division below from meeting a zero length when maxStep is
    // negative. From (0,0) to (3,4) with a step of 2, the length is 5 and the result (1.2, 1.6).
    if (m <= maxStep || m < 1e-9f) return to;
    return from + d / m * maxStep;
  }
};

inline constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Not explicit, so a Vec2 can be passed where a Vec3 is expected and gets z = 0.
  constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
  constexpr Vec2 xy() const { return {x, y}; }
  constexpr bool operator==(const Vec3&) const = default;
};

// Colour with components in 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
  static Color Lerp(Color p, Color q, float t) {
    return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t};
  }
};

// Axis-aligned rectangle: min corner and size.
struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  // All four edges count as inside, so a point on the border of two touching rectangles is in
  // both.
  bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
};

inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline float MoveTowards(float from, float to, float maxStep) {
  if (std::fabs(to - from) <= maxStep) return to;
  return from + (to > from ? maxStep : -maxStep);
}
// Angle difference in degrees folded into [-180, 180].
inline float DeltaAngle(float from, float to) {
  // fmod keeps the sign of its first argument, so d lies between -360 and 360 and one correction
  // is enough. From 350 to 10 the difference is -340, which becomes 20.
  float d = std::fmod(to - from, 360.0f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}
// Turns the shorter way round and does not wrap the result: from 358 towards 10 by 5 gives 363.
inline float MoveTowardsAngle(float from, float to, float maxStep) {
  float d = DeltaAngle(from, to);
  if (std::fabs(d) <= maxStep) return to;
  return from + (d > 0 ? maxStep : -maxStep);
}

}  // namespace engine
