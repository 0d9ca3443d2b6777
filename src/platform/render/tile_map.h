#pragma once
// A grid of tiles written as text: `rows` top row first, one ASCII character a cell, each
// character looked up in `legend` (a sprite, whether it is solid ground, and an optional
// slope). Cell (column c, row r counted from the bottom) spans
// [origin + (c, r) * cellSize, origin + (c + 1, r + 1) * cellSize] in the object's space; a
// space or '.' without a legend entry is empty. At creation the solid cells become merged
// ground colliders on a child object "TileMap Colliders" on this object's layer: one polygon
// per connected region (edge chains for regions with holes). The map draws every tile
// stretched over its cell; the object is not rotated.

#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/core/asset_refs.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/render/drawables.h"
#include "platform/render/tile_outline.h"

namespace engine {

template <class T>
class RecordBuilder;

// null, "up", "down", "upHalfLow", "upHalfHigh", "downHalfHigh", "downHalfLow".
enum class TileSlope { None, Up, Down, UpHalfLow, UpHalfHigh, DownHalfHigh, DownHalfLow };

struct TileDef {
  Sprite sprite;
  bool solid = true;
  TileSlope slope = TileSlope::None;
  static void DescribeRecord(RecordBuilder<TileDef>& b);
};

struct TileLegend {
  std::map<char, TileDef> tiles;
};

class TileMap final : public Component, public WorldDrawable {
  HT_COMPONENT(TileMap, Component)

 public:
  static constexpr const char* kColliderObjectName = "TileMap Colliders";

  void Awake() override;

  float cellSize() const { return cellSize_; }
  Vec2 origin() const { return origin_; }
  const std::vector<std::string>& rows() const { return rows_; }
  const TileLegend& legend() const { return legend_; }
  // The tile at a cell (row 0 the bottom one); null when empty.
  const TileDef* TileAt(int column, int row) const;
  int columns() const;
  // The solid cells as collider shapes.
  TileGrid SolidGrid() const;
  // The object holding the ground colliders (none before creation or without solid cells).
  GameObject* colliderObject() const { return colliders_.get(); }

  int worldSortingOrder() const override { return sortingOrder_; }
  void DrawWorld(Painter& painter, const WorldView& view) override;

 private:
  void BuildLookup();
  void ReportUnknownTile() const;
  void BuildColliders();

  float cellSize_ = 1;
  Vec2 origin_;
  std::vector<std::string> rows_;
  TileLegend legend_;
  int sortingOrder_ = 0;
  Color color_;
  std::array<const TileDef*, 256> lookup_{};
  bool lookupBuilt_ = false;
  Handle<GameObject> colliders_;
};

TileShape ShapeOf(const TileDef& tile);

}  // namespace engine
