#pragma once
// Ground outlines of a tile grid: the union of its solid cells (squares and slope pieces) traced
// into closed loops. A run of ground becomes one shape whose corners are only where the surface
// really turns, so bodies sliding along it find no seams between cells to catch on.

#include <cstdint>
#include <vector>

#include "platform/core/math.h"

namespace engine {

// The solid part of a cell. Slopes name the direction the surface takes left to right; the
// half pieces rise or fall by half a cell ("low" spans 0..0.5 of the height, "high" 0.5..1).
enum class TileShape : uint8_t { Empty, Full, SlopeUp, SlopeDown, UpHalfLow, UpHalfHigh, DownHalfHigh, DownHalfLow };

class TileGrid final {
 public:
  TileGrid(int columns, int rows) : columns_(columns), rows_(rows), cells_(static_cast<size_t>(columns * rows)) {}
  int columns() const { return columns_; }
  int rows() const { return rows_; }
  // Row 0 is the bottom row.
  TileShape at(int column, int row) const {
    if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return TileShape::Empty;
    return cells_[static_cast<size_t>(row * columns_ + column)];
  }
  void Set(int column, int row, TileShape shape) { cells_[static_cast<size_t>(row * columns_ + column)] = shape; }

 private:
  int columns_, rows_;
  std::vector<TileShape> cells_;
};

struct GroundShapes {
  // Regions without holes: one outline each, counter-clockwise, first point not repeated.
  std::vector<std::vector<Vec2>> polygons;
  // Regions with holes cannot be one simple polygon: each of their loops is a closed chain
  // (first point repeated at the end) with the ground on its left.
  std::vector<std::vector<Vec2>> chains;
};

// Cell (c, r) spans [origin + (c, r) * cellSize, origin + (c + 1, r + 1) * cellSize].
GroundShapes TraceGround(const TileGrid& grid, float cellSize, Vec2 origin);

}  // namespace engine
