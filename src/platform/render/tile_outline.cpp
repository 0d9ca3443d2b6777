#include "platform/render/tile_outline.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <span>

namespace engine {

namespace {

// Points are in half-cell units so half slopes land on whole numbers and every sum is exact.
struct P {
  int x = 0, y = 0;
  auto operator<=>(const P&) const = default;
  P operator+(P o) const { return {x + o.x, y + o.y}; }
  P operator-(P o) const { return {x - o.x, y - o.y}; }
};

struct Edge {
  P a, b;
  auto operator<=>(const Edge&) const = default;
};

long long Cross(P a, P b) { return static_cast<long long>(a.x) * b.y - static_cast<long long>(a.y) * b.x; }
long long Dot(P a, P b) { return static_cast<long long>(a.x) * b.x + static_cast<long long>(a.y) * b.y; }

// The solid part of each shape, counter-clockwise, from the cell's lower-left corner.
std::span<const P> ShapeOutline(TileShape s) {
  static constexpr P kFull[] = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
  static constexpr P kUp[] = {{0, 0}, {2, 0}, {2, 2}};
  static constexpr P kDown[] = {{0, 0}, {2, 0}, {0, 2}};
  static constexpr P kUpHalfLow[] = {{0, 0}, {2, 0}, {2, 1}};
  static constexpr P kUpHalfHigh[] = {{0, 0}, {2, 0}, {2, 2}, {0, 1}};
  static constexpr P kDownHalfHigh[] = {{0, 0}, {2, 0}, {2, 1}, {0, 2}};
  static constexpr P kDownHalfLow[] = {{0, 0}, {2, 0}, {0, 1}};
  switch (s) {
    case TileShape::Full: return kFull;
    case TileShape::SlopeUp: return kUp;
    case TileShape::SlopeDown: return kDown;
    case TileShape::UpHalfLow: return kUpHalfLow;
    case TileShape::UpHalfHigh: return kUpHalfHigh;
    case TileShape::DownHalfHigh: return kDownHalfHigh;
    case TileShape::DownHalfLow: return kDownHalfLow;
    case TileShape::Empty: break;
  }
  return {};
}

// An edge shared by two solid cells is inside the ground: the second copy, running the other
// way, cancels the first.
void AddUnitEdge(std::set<Edge>& edges, P a, P b) {
  auto it = edges.find(Edge{b, a});
  if (it != edges.end()) {
    edges.erase(it);
  } else {
    edges.insert(Edge{a, b});
  }
}

// Straight sides are cut into half-cell pieces, so a half-height side cancels against the
// matching half of its neighbour's full side.
void AddSide(std::set<Edge>& edges, P a, P b) {
  P d = b - a;
  if (d.x != 0 && d.y != 0) {
    AddUnitEdge(edges, a, b);
    return;
  }
  int n = std::abs(d.x + d.y);
  P step{d.x / n, d.y / n};
  for (int i = 0; i < n; ++i) {
    P from{a.x + step.x * i, a.y + step.y * i};
    AddUnitEdge(edges, from, from + step);
  }
}

std::set<Edge> BoundaryEdges(const TileGrid& grid) {
  std::set<Edge> edges;
  for (int r = 0; r < grid.rows(); ++r) {
    for (int c = 0; c < grid.columns(); ++c) {
      std::span<const P> outline = ShapeOutline(grid.at(c, r));
      P corner{c * 2, r * 2};
      for (size_t i = 0; i < outline.size(); ++i) {
        AddSide(edges, corner + outline[i], corner + outline[(i + 1) % outline.size()]);
      }
    }
  }
  return edges;
}

double Turn(P in, P out) {
  return std::atan2(static_cast<double>(Cross(in, out)), static_cast<double>(Dot(in, out)));
}

// Follows boundary edges into closed loops. Where two regions touch at a corner only, the
// sharpest left turn keeps each loop around its own region.
std::vector<std::vector<P>> TraceLoops(const std::set<Edge>& edges) {
  std::map<P, std::vector<P>> outgoing;
  for (const Edge& e : edges) outgoing[e.a].push_back(e.b);
  std::set<Edge> used;
  std::vector<std::vector<P>> loops;
  for (const Edge& first : edges) {
    if (used.count(first)) continue;
    used.insert(first);
    std::vector<P> points{first.a};
    Edge cur = first;
    bool closed = false;
    for (;;) {
      std::optional<Edge> best;
      double bestTurn = -std::numeric_limits<double>::infinity();
      for (P to : outgoing[cur.b]) {
        Edge cand{cur.b, to};
        if (cand != first && used.count(cand)) continue;
        double t = Turn(cur.b - cur.a, to - cur.b);
        if (t > bestTurn) {
          bestTurn = t;
          best = cand;
        }
      }
      if (!best) break;
      if (*best == first) {
        closed = true;
        break;
      }
      used.insert(*best);
      points.push_back(cur.b);
      cur = *best;
    }
    if (closed) loops.push_back(std::move(points));
  }
  return loops;
}

// Drops the points where the outline runs straight on.
std::vector<P> Simplify(const std::vector<P>& loop) {
  std::vector<P> out;
  size_t n = loop.size();
  for (size_t i = 0; i < n; ++i) {
    P prev = loop[(i + n - 1) % n], cur = loop[i], next = loop[(i + 1) % n];
    if (Cross(cur - prev, next - cur) != 0) out.push_back(cur);
  }
  return out;
}

long long Area2(const std::vector<P>& loop) {
  long long a = 0;
  for (size_t i = 0; i < loop.size(); ++i) a += Cross(loop[i], loop[(i + 1) % loop.size()]);
  return a;
}

bool Inside(const std::vector<P>& loop, double x, double y) {
  bool in = false;
  for (size_t i = 0, j = loop.size() - 1; i < loop.size(); j = i++) {
    double xi = loop[i].x, yi = loop[i].y, xj = loop[j].x, yj = loop[j].y;
    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
  }
  return in;
}

// The smallest outer loop around a hole, by a point just inside the hole's first edge.
int OwnerOf(const std::vector<P>& hole, const std::vector<std::vector<P>>& loops, const std::vector<long long>& areas) {
  P a = hole[0], b = hole[1];
  double dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
  // Just right of the edge is the empty side; the odd offsets keep the test ray off vertices.
  double x = (a.x + b.x) * 0.5 + dy / len * 0.05 + 0.0013;
  double y = (a.y + b.y) * 0.5 - dx / len * 0.05 + 0.00071;
  int owner = -1;
  for (size_t i = 0; i < loops.size(); ++i) {
    if (areas[i] <= 0 || !Inside(loops[i], x, y)) continue;
    if (owner < 0 || areas[i] < areas[static_cast<size_t>(owner)]) owner = static_cast<int>(i);
  }
  return owner;
}

std::vector<Vec2> ToWorld(const std::vector<P>& loop, float cellSize, Vec2 origin, bool close) {
  std::vector<Vec2> out;
  out.reserve(loop.size() + 1);
  float half = cellSize * 0.5f;
  for (P p : loop) out.push_back({origin.x + static_cast<float>(p.x) * half, origin.y + static_cast<float>(p.y) * half});
  if (close && !out.empty()) out.push_back(out.front());
  return out;
}

}  // namespace

GroundShapes TraceGround(const TileGrid& grid, float cellSize, Vec2 origin) {
  std::vector<std::vector<P>> raw = TraceLoops(BoundaryEdges(grid));
  std::vector<std::vector<P>> loops;
  std::vector<long long> areas;
  for (const auto& l : raw) {
    loops.push_back(Simplify(l));
    areas.push_back(Area2(loops.back()));
  }
  std::vector<std::vector<size_t>> holesOf(loops.size());
  for (size_t i = 0; i < loops.size(); ++i) {
    if (areas[i] >= 0) continue;
    int owner = OwnerOf(raw[i], loops, areas);
    if (owner >= 0) holesOf[static_cast<size_t>(owner)].push_back(i);
  }
  GroundShapes shapes;
  for (size_t i = 0; i < loops.size(); ++i) {
    if (areas[i] <= 0) continue;
    if (holesOf[i].empty()) {
      shapes.polygons.push_back(ToWorld(loops[i], cellSize, origin, false));
      continue;
    }
    shapes.chains.push_back(ToWorld(loops[i], cellSize, origin, true));
    for (size_t h : holesOf[i]) shapes.chains.push_back(ToWorld(loops[h], cellSize, origin, true));
  }
  return shapes;
}

}  // namespace engine
