/*
 * Draws small tile grids as text, has TraceGround turn them into outlines, and compares the result
 * with hand-written points. Both sides go through Sorted, which fixes the starting point of each
 * loop and the order of the loops, and then through Show, so the comparison depends on shape and
 * direction only. Regions without holes are expected as polygons, and regions with holes as closed
 * chains.
 */
#include "platform/render/tile_outline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace engine {
namespace {

using Loop = std::vector<Vec2>;

// Rows top first: '#' full, '/' slope up, '\' slope down, 'a' up half low, 'b' up half high,
// 'c' down half high, 'd' down half low, anything else empty.
TileGrid Grid(const std::vector<std::string>& rows) {
  // The longest row sets the width. Cells past the end of a shorter row are never Set here.
  size_t cols = 0;
  for (const auto& r : rows) cols = std::max(cols, r.size());
  TileGrid g(static_cast<int>(cols), static_cast<int>(rows.size()));
  for (size_t i = 0; i < rows.size(); ++i) {
    // Grid rows count upward, text rows downward. For {"#..", "###"} the first string gets row 2 -
    // 1 - 0 = 1, so its '#' ends up between y 1 and y 2.
    int row = static_cast<int>(rows.size() - 1 - i);
    for (size_t c = 0; c < rows[i].size(); ++c) {
      TileShape s = TileShape::Empty;
      switch (rows[i][c]) {
        case '#': s = TileShape::Full; break;
        case '/': s = TileShape::SlopeUp; break;
        case '\\': s = TileShape::SlopeDown; break;
        case 'a': s = TileShape::UpHalfLow; break;
        case 'b': s = TileShape::UpHalfHigh; break;
        case 'c': s = TileShape::DownHalfHigh; break;
        case 'd': s = TileShape::DownHalfLow; break;
        default: break;
      }
      g.Set(static_cast<int>(c), row, s);
    }
  }
  return g;
}

// Starts the loop at its lowest, then leftmost point, keeping its direction.
Loop Normalised(Loop loop) {
  auto first = std::min_element(loop.begin(), loop.end(), [](Vec2 a, Vec2 b) {
    return a.y != b.y ? a.y < b.y : a.x < b.x;
  });
  // Rotating changes only the starting point. A loop traced the wrong way round still prints
  // differently and fails.
  std::rotate(loop.begin(), first, loop.end());
  return loop;
}

// Orders loops by first point, x before y. Normalising has to come first, because the comparison
// reads only point 0, which also means that no loop may be empty.
std::vector<Loop> Sorted(std::vector<Loop> loops) {
  for (auto& l : loops) l = Normalised(l);
  std::sort(loops.begin(), loops.end(), [](const Loop& a, const Loop& b) {
    return a[0].x != b[0].x ? a[0].x < b[0].x : a[0].y < b[0].y;
  });
  return loops;
}

// Comparing text makes a failed test print the points themselves. %g writes 1 and 0.5 without
// trailing zeros and keeps six significant digits.
std::string Show(const std::vector<Loop>& loops) {
  std::string s;
  for (const auto& l : loops) {
    s += "{";
    for (Vec2 p : l) {
      char buf[48];
      std::snprintf(buf, sizeof buf, "(%g,%g)", static_cast<double>(p.x), static_cast<double>(p.y));
      s += buf;
    }
    s += "} ";
  }
  return s;
}

struct OutlineCase {
  // Becomes part of the GoogleTest test name, so it may hold only letters, digits and underscores.
  const char* name;
  std::vector<std::string> rows;
  std::vector<Loop> polygons;  // counter-clockwise from the lowest, leftmost point
};

class TileOutline : public ::testing::TestWithParam<OutlineCase> {};

TEST_P(TileOutline, MergesSolidCellsIntoOneOutlinePerRegion) {
  const OutlineCase& c = GetParam();
  // With cell size 1 and origin 0, the expected points are simply the corners of grid cells.
  GroundShapes shapes = TraceGround(Grid(c.rows), 1, {0, 0});
  EXPECT_TRUE(shapes.chains.empty());
  EXPECT_EQ(Show(Sorted(shapes.polygons)), Show(Sorted(c.polygons)));
}

// Half slopes show when points merge. In "ab" the surface climbs 0 to 0.5 and then 0.5 to 1, one
// straight edge without a point at (1,0.5). In "a#" that point stays, because the full cell's side
// rises from there to (1,1).
INSTANTIATE_TEST_SUITE_P(
    Rows, TileOutline,
    ::testing::Values(
        OutlineCase{"one_cell", {"#"}, {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}},
        // No corner points inside a straight run: nothing for a sliding body to catch on.
        OutlineCase{"run", {"####"}, {{{0, 0}, {4, 0}, {4, 1}, {0, 1}}}},
        OutlineCase{"block", {"###", "###"}, {{{0, 0}, {3, 0}, {3, 2}, {0, 2}}}},
        OutlineCase{"step", {"#..", "###"}, {{{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 2}, {0, 2}}}},
        OutlineCase{"slope_onto_flat", {"./#", "###"}, {{{0, 0}, {3, 0}, {3, 2}, {2, 2}, {1, 1}, {0, 1}}}},
        OutlineCase{"slope_down", {"#\\.", "###"}, {{{0, 0}, {3, 0}, {3, 1}, {2, 1}, {1, 2}, {0, 2}}}},
        // Slope cells on one diagonal make one straight edge.
        OutlineCase{"slope_run", {"../#", "./##", "####"}, {{{0, 0}, {4, 0}, {4, 3}, {3, 3}, {1, 1}, {0, 1}}}},
        OutlineCase{"lone_slope", {"/"}, {{{0, 0}, {1, 0}, {1, 1}}}},
        OutlineCase{"gap", {"#.#"}, {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{2, 0}, {3, 0}, {3, 1}, {2, 1}}}},
        // Regions touching at a corner stay apart.
        OutlineCase{"corner_touch", {"#.", ".#"}, {{{0, 1}, {1, 1}, {1, 2}, {0, 2}}, {{1, 0}, {2, 0}, {2, 1}, {1, 1}}}},
        OutlineCase{"half_slopes_in_line", {"ab"}, {{{0, 0}, {2, 0}, {2, 1}}}},
        OutlineCase{"half_slope_beside_full", {"a#"}, {{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 0.5f}}}},
        OutlineCase{"half_down_pair", {"cd"}, {{{0, 0}, {2, 0}, {0, 1}}}},
        OutlineCase{"hill", {"/#\\"}, {{{0, 0}, {3, 0}, {2, 1}, {1, 1}}}},
        OutlineCase{"empty", {"...", "   "}, {}}),
    [](const ::testing::TestParamInfo<OutlineCase>& i) { return std::string(i.param.name); });

TEST(TileOutlineShapes, ARegionWithAHoleBecomesClosedChainsWithGroundOnTheirLeft) {
  GroundShapes shapes = TraceGround(Grid({"###", "#.#", "###"}), 1, {0, 0});
  EXPECT_TRUE(shapes.polygons.empty());
  ASSERT_EQ(shapes.chains.size(), 2u);
  for (const Loop& chain : shapes.chains) {
    // Four corners plus the first one repeated to close the chain.
    ASSERT_EQ(chain.size(), 5u);
    EXPECT_EQ(chain.front(), chain.back());
  }
  // Shoelace formula: half the sum of the cross products of neighbouring points, positive for
  // counter-clockwise loops. The repeated last point supplies the closing edge. The outer loop
  // gives the full 3 x 3 = 9, with the hole not subtracted.
  auto area = [](const Loop& l) {
    float a = 0;
    for (size_t i = 0; i + 1 < l.size(); ++i) a += Vec2::Cross(l[i], l[i + 1]);
    return a / 2;
  };
  EXPECT_FLOAT_EQ(area(shapes.chains[0]), 9);   // outer loop, counter-clockwise
  EXPECT_FLOAT_EQ(area(shapes.chains[1]), -1);  // the hole, clockwise
}

TEST(TileOutlineShapes, AnIslandInsideAHoleIsAPolygonOfItsOwn) {
  GroundShapes shapes = TraceGround(Grid({"#####", "#...#", "#.#.#", "#...#", "#####"}), 1, {0, 0});
  ASSERT_EQ(shapes.polygons.size(), 1u);
  // The wanted loop does not pass through Sorted, so it must be written from its lowest, leftmost
  // point.
  EXPECT_EQ(Show(Sorted(shapes.polygons)), Show({{{2, 2}, {3, 2}, {3, 3}, {2, 3}}}));
  EXPECT_EQ(shapes.chains.size(), 2u);
}

TEST(TileOutlineShapes, CellSizeAndOriginPlaceThePoints) {
  // Two cells of 0.5 reach from x = -3 to -2, and one row from y = 2 to 2.5.
  GroundShapes shapes = TraceGround(Grid({"##"}), 0.5f, {-3, 2});
  EXPECT_EQ(Show(Sorted(shapes.polygons)), Show({{{-3, 2}, {-2, 2}, {-2, 2.5f}, {-3, 2.5f}}}));
}

}  // namespace
}  // namespace engine
