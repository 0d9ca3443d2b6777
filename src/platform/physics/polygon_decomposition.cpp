/*
 * Cuts an outline into convex polygons in stages that pass vertex indices, not points.
 * DecomposePolygon first has Clean drop needless points and fix the winding; the later stages rely
 * on that counter-clockwise order, because they read a positive Turn as a convex corner. A convex
 * outline goes straight to SplitFan, another one through Triangulate and MergeConvex, and the
 * indices become points again at the end.
 */
#include "platform/physics/polygon_decomposition.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using Piece = std::vector<size_t>;  // indices into the cleaned outline

constexpr float kWeld = 1e-4f;
constexpr float kFlat = 1e-7f;

float SignedArea(const std::vector<Vec2>& v) {
  float a = 0;
  for (size_t i = 0; i < v.size(); ++i) a += Vec2::Cross(v[i], v[(i + 1) % v.size()]);
  return a * 0.5f;
}

// Twice the signed area of triangle abc: positive for a left turn at b, negative for a right turn,
// near zero when the three lie on a line. For (0,0), (1,0), (1,1) it is 1.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return Vec2::Cross(b - a, c - b); }

// Drops repeated and collinear points; makes the winding counter-clockwise.
std::vector<Vec2> Clean(std::span<const Vec2> outline) {
  std::vector<Vec2> v;
  for (Vec2 p : outline) {
    if (v.empty() || (p - v.back()).SqrMagnitude() > kWeld * kWeld) v.push_back(p);
  }
  while (v.size() > 1 && (v.front() - v.back()).SqrMagnitude() <= kWeld * kWeld) v.pop_back();
  bool removed = true;
  // Removing a point changes the corners at its neighbours, and the erase makes the scan skip the
  // next point, so passes repeat until one removes nothing.
  while (removed && v.size() >= 3) {
    removed = false;
    for (size_t i = 0; i < v.size() && v.size() >= 3; ++i) {
      Vec2 a = v[(i + v.size() - 1) % v.size()], b = v[i], c = v[(i + 1) % v.size()];
      if (std::fabs(Turn(a, b, c)) <= kFlat * std::max(1.0f, (c - a).SqrMagnitude())) {
        v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
        removed = true;
      }
    }
  }
  if (v.size() < 3) return {};
  if (SignedArea(v) < 0) std::reverse(v.begin(), v.end());
  return v;
}

bool IsConvex(const std::vector<Vec2>& v, const Piece& p) {
  for (size_t i = 0; i < p.size(); ++i) {
    Vec2 a = v[p[i]], b = v[p[(i + 1) % p.size()]], c = v[p[(i + 2) % p.size()]];
    if (Turn(a, b, c) < -kFlat) return false;
  }
  return true;
}

// Needs a counter-clockwise abc. Points on an edge count as inside, so an outline vertex touching
// a candidate ear blocks it.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
}

// Ear clipping; an outline that crosses itself leaves no ear and stops early.
std::vector<Piece> Triangulate(const std::vector<Vec2>& v) {
  std::vector<size_t> ring(v.size());
  for (size_t i = 0; i < ring.size(); ++i) ring[i] = i;
  std::vector<Piece> triangles;
  while (ring.size() > 3) {
    bool clipped = false;
    for (size_t i = 0; i < ring.size(); ++i) {
      size_t ia = ring[(i + ring.size() - 1) % ring.size()], ib = ring[i], ic = ring[(i + 1) % ring.size()];
      if (Turn(v[ia], v[ib], v[ic]) <= kFlat) continue;
      bool blocked = false;
      for (size_t k : ring) {
        if (k != ia && k != ib && k != ic && InTriangle(v[k], v[ia], v[ib], v[ic])) blocked = true;
      }
      if (blocked) continue;
      triangles.push_back({ia, ib, ic});
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
      break;
    }
    // Without an ear the loop would never end. The triangles cut so far are still returned, the
    // rest of the ring is not.
    if (!clipped) break;
  }
  if (ring.size() == 3) triangles.push_back(ring);
  return triangles;
}

// Joins `a` and `b` across a shared edge; empty when they share none.
Piece Join(const Piece& a, const Piece& b) {
  for (size_t i = 0; i < a.size(); ++i) {
    size_t p = a[i], q = a[(i + 1) % a.size()];
    for (size_t j = 0; j < b.size(); ++j) {
      // Both pieces wind the same way, so a shared edge runs p to q in one and q to p in the
      // other. Joining 0,1,2 with 0,2,3 meets at edge 2-0 and gives 0,1,2,3.
      if (b[j] != q || b[(j + 1) % b.size()] != p) continue;
      Piece joined;
      for (size_t k = 0; k <= i; ++k) joined.push_back(a[k]);
      for (size_t k = 2; k < b.size(); ++k) joined.push_back(b[(j + k) % b.size()]);
      for (size_t k = i + 1; k < a.size(); ++k) joined.push_back(a[k]);
      return joined;
    }
  }
  return {};
}

void MergeConvex(const std::vector<Vec2>& v, std::vector<Piece>& pieces, size_t maxVertices) {
  bool merged = true;
  while (merged) {
    merged = false;
    for (size_t i = 0; i < pieces.size() && !merged; ++i) {
      for (size_t j = i + 1; j < pieces.size() && !merged; ++j) {
        // The ends of the shared edge are in both pieces but count once: two triangles make 3 + 3
        // - 2 = 4 points.
        if (pieces[i].size() + pieces[j].size() - 2 > maxVertices) continue;
        Piece joined = Join(pieces[i], pieces[j]);
        if (joined.empty() || !IsConvex(v, joined)) continue;
        pieces[i] = std::move(joined);
        pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
        merged = true;
      }
    }
  }
}

// A convex outline with too many points becomes a fan of pieces around its first point.
std::vector<Piece> SplitFan(size_t count, size_t maxVertices) {
  std::vector<Piece> pieces;
  for (size_t start = 1; start + 1 < count;) {
    // Ten points with a limit of 8 give 0,1..7 and then 0,7,8,9: the next piece starts at the last
    // point of this one, so the two share an edge and leave no gap.
    size_t end = std::min(start + maxVertices - 2, count - 1);
    Piece p{0};
    for (size_t k = start; k <= end; ++k) p.push_back(k);
    pieces.push_back(std::move(p));
    start = end;
  }
  return pieces;
}

}  // namespace

std::vector<std::vector<Vec2>> DecomposePolygon(std::span<const Vec2> outline, size_t maxVertices) {
  // With a limit of 2, SplitFan would never move past its first start.
  maxVertices = std::max<size_t>(maxVertices, 3);
  std::vector<Vec2> v = Clean(outline);
  if (v.empty()) return {};
  Piece all(v.size());
  for (size_t i = 0; i < all.size(); ++i) all[i] = i;
  std::vector<Piece> pieces;
  if (IsConvex(v, all)) {
    pieces = SplitFan(v.size(), maxVertices);
  } else {
    pieces = Triangulate(v);
    MergeConvex(v, pieces, maxVertices);
  }
  std::vector<std::vector<Vec2>> out;
  out.reserve(pieces.size());
  for (const Piece& p : pieces) {
    std::vector<Vec2> poly;
    for (size_t i : p) poly.push_back(v[i]);
    out.push_back(std::move(poly));
  }
  return out;
}

}  // namespace engine
