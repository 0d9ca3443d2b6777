/*
 * Makes both the picture and the colliders of a level's ground from rows of characters and a
 * legend. The codecs and Describe read these from level data; Awake then builds the character
 * lookup, reports an unknown character and creates a child object with colliders traced from the
 * solid cells. DrawWorld paints the cells in view. Rows are stored top first while cells are
 * counted from the bottom, and TileAt converts between the two, so drawing and colliders agree.
 */
#include "platform/render/tile_map.h"

#include <algorithm>
#include <cmath>

#include "platform/core/codec.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/render/painter.h"
#include "platform/render/view.h"

namespace engine {

namespace {

struct SlopeName {
  TileSlope slope;
  const char* name;
};
constexpr SlopeName kSlopeNames[] = {{TileSlope::Up, "up"},
                                     {TileSlope::Down, "down"},
                                     {TileSlope::UpHalfLow, "upHalfLow"},
                                     {TileSlope::UpHalfHigh, "upHalfHigh"},
                                     {TileSlope::DownHalfHigh, "downHalfHigh"},
                                     {TileSlope::DownHalfLow, "downHalfLow"}};

// Only spares these characters the missing-entry report. TileAt does not ask it, so a legend may
// still give '.' a tile.
bool IsBlank(char c) { return c == ' ' || c == '.'; }

}  // namespace

template <>
struct Codec<TileSlope> {
  static void Read(const Json& j, TileSlope& out, ReadContext& ctx) {
    if (j.is_null()) {
      out = TileSlope::None;
      return;
    }
    if (j.is_string()) {
      for (const SlopeName& s : kSlopeNames) {
        if (j.get_ref<const std::string&>() == s.name) {
          out = s.slope;
          return;
        }
      }
    }
    ctx.Fail("expected null, \"up\", \"down\", \"upHalfLow\", \"upHalfHigh\", \"downHalfHigh\" or \"downHalfLow\"");
  }
  static Json Write(const TileSlope& v, const WriteContext&) {
    for (const SlopeName& s : kSlopeNames) {
      if (s.slope == v) return s.name;
    }
    // None has no name in the table and is written as null, which Read turns back into None.
    return nullptr;
  }
};

template <>
struct Codec<TileLegend> {
  static void Read(const Json& j, TileLegend& out, ReadContext& ctx) {
    if (!j.is_object()) ctx.Fail(std::string("expected an object of tiles by character, got ") + JsonKindName(j));
    out.tiles.clear();
    for (auto it = j.begin(); it != j.end(); ++it) {
      ReadContext::Scope s(ctx, it.key());
      // Lookup goes by single bytes, so a letter such as "é", two bytes in UTF-8, fails this
      // check.
      if (it.key().size() != 1) ctx.Fail("a legend key is one character");
      Codec<TileDef>::Read(it.value(), out.tiles[it.key()[0]], ctx);
    }
  }
  static Json Write(const TileLegend& v, const WriteContext& ctx) {
    Json o = Json::object();
    for (const auto& [c, tile] : v.tiles) o[std::string(1, c)] = Codec<TileDef>::Write(tile, ctx);
    return o;
  }
};

void TileDef::DescribeRecord(RecordBuilder<TileDef>& b) {
  b.Field("sprite", &TileDef::sprite);
  b.Field("solid", &TileDef::solid);
  b.Field("slope", &TileDef::slope);
}

HT_DEFINE_COMPONENT(TileMap)

void TileMap::Describe(TypeBuilder<TileMap>& t) {
  // World units a cell spans: the ground shapes and their Box2D bodies scale with it.
  t.Field("cellSize", &TileMap::cellSize_).Range(0.01, 100);
  t.Field("origin", &TileMap::origin_);
  t.Field("rows", &TileMap::rows_);
  t.Field("legend", &TileMap::legend_);
  t.Field("sortingOrder", &TileMap::sortingOrder_);
  t.Field("color", &TileMap::color_);
}

TileShape ShapeOf(const TileDef& tile) {
  // Slope counts for solid tiles only: a tile with slope Up that is not solid is Empty.
  if (!tile.solid) return TileShape::Empty;
  switch (tile.slope) {
    case TileSlope::None: return TileShape::Full;
    case TileSlope::Up: return TileShape::SlopeUp;
    case TileSlope::Down: return TileShape::SlopeDown;
    case TileSlope::UpHalfLow: return TileShape::UpHalfLow;
    case TileSlope::UpHalfHigh: return TileShape::UpHalfHigh;
    case TileSlope::DownHalfHigh: return TileShape::DownHalfHigh;
    case TileSlope::DownHalfLow: return TileShape::DownHalfLow;
  }
  // A slope value without a case above counts as a full block.
  return TileShape::Full;
}

// The table points into legend_.tiles, so it must be built again after any change to the legend.
// The unsigned char cast keeps bytes above 127 from becoming negative indexes.
void TileMap::BuildLookup() {
  lookup_.fill(nullptr);
  for (const auto& [c, tile] : legend_.tiles) lookup_[static_cast<unsigned char>(c)] = &tile;
  lookupBuilt_ = true;
}

// Rows may differ in length; the longest sets the width, and TileAt gives null past the end of a
// shorter one.
int TileMap::columns() const {
  size_t n = 0;
  for (const auto& r : rows_) n = std::max(n, r.size());
  return static_cast<int>(n);
}

const TileDef* TileMap::TileAt(int column, int row) const {
  // With 10 rows, row 0 reads rows_[9] and row 9 reads rows_[0]. Row 10 gives -1 and row -1 gives
  // 10, both caught by the check below.
  int top = static_cast<int>(rows_.size()) - 1 - row;
  if (column < 0 || top < 0 || top >= static_cast<int>(rows_.size())) return nullptr;
  const std::string& line = rows_[static_cast<size_t>(top)];
  if (column >= static_cast<int>(line.size())) return nullptr;
  char c = line[static_cast<size_t>(column)];
  // Before BuildLookup has run, the legend itself is searched, with the same result.
  if (lookupBuilt_) return lookup_[static_cast<unsigned char>(c)];
  auto it = legend_.tiles.find(c);
  return it == legend_.tiles.end() ? nullptr : &it->second;
}

TileGrid TileMap::SolidGrid() const {
  TileGrid grid(columns(), static_cast<int>(rows_.size()));
  for (int r = 0; r < grid.rows(); ++r) {
    for (int c = 0; c < grid.columns(); ++c) {
      if (const TileDef* t = TileAt(c, r)) grid.Set(c, r, ShapeOf(*t));
    }
  }
  return grid;
}

// The lookup comes first because ReportUnknownTile reads the table directly, without TileAt's
// fallback.
void TileMap::Awake() {
  BuildLookup();
  ReportUnknownTile();
  BuildColliders();
}

// Names the first character that has no legend entry; such cells stay empty.
void TileMap::ReportUnknownTile() const {
  for (size_t r = 0; r < rows_.size(); ++r) {
    for (size_t c = 0; c < rows_[r].size(); ++c) {
      char ch = rows_[r][c];
      if (IsBlank(ch) || lookup_[static_cast<unsigned char>(ch)]) continue;
      Log::Error("TileMap " + gameObject().path() + ": no legend entry for '" + std::string(1, ch) + "' (row " +
                 std::to_string(r) + ", column " + std::to_string(c) + ")");
      return;
    }
  }
}

void TileMap::BuildColliders() {
  if (gameObject().FindChild(kColliderObjectName)) return;  // a copy of a map brings its colliders along
  GroundShapes shapes = TraceGround(SolidGrid(), cellSize_, origin_);
  // A map with no solid cells gets no collider child.
  if (shapes.polygons.empty() && shapes.chains.empty()) return;
  // The collider types are found by name in the registry, so a world without them still loads and
  // draws the map.
  if (!world().types().Find("PolygonCollider2D") || !world().types().Find("EdgeCollider2D")) {
    Log::Warning("TileMap " + gameObject().path() + ": no physics colliders available; the ground is not solid");
    return;
  }
  auto points = [](const std::vector<Vec2>& loop) {
    Json a = Json::array();
    for (Vec2 p : loop) a.push_back(Json::array({FloatToJson(p.x), FloatToJson(p.y)}));
    return a;
  };
  Json components = Json::array();
  for (const auto& p : shapes.polygons) components.push_back({{"type", "PolygonCollider2D"}, {"points", points(p)}});
  for (const auto& c : shapes.chains) components.push_back({{"type", "EdgeCollider2D"}, {"points", points(c)}});
  auto data = std::make_shared<const Json>(
      Json{{"name", kColliderObjectName}, {"layer", gameObject().layer()}, {"components", std::move(components)}});
  // Built from level data, so every collider has its points before it first becomes active.
  GameObject* child = world().Instantiate(ObjectTemplate::FromFile("tile map " + gameObject().path(), data), &gameObject());
  if (child) colliders_ = child->handle();
}

void TileMap::DrawWorld(Painter& painter, const WorldView& view) {
  // Covers a draw that comes before Awake.
  if (!lookupBuilt_) BuildLookup();
  int rows = static_cast<int>(rows_.size());
  int cols = columns();
  if (rows == 0 || cols == 0 || cellSize_ <= 0) return;
  Vec2 pos = transform().position();
  Vec2 scale = transform().lossyScale();
  Vec2 cell{cellSize_ * scale.x, cellSize_ * scale.y};
  // The corner where cell (0, 0) starts. The origin is scaled along with the cells, so the map
  // keeps its shape when its object is resized.
  Vec2 base{pos.x + origin_.x * scale.x, pos.y + origin_.y * scale.y};
  int c0 = 0, c1 = cols, r0 = 0, r1 = rows;
  // The visible range can be worked out this way only for positive cell sizes; a mirrored map goes
  // through all its cells instead.
  if (cell.x > 0 && cell.y > 0) {
    // Pixel y runs downwards, so the lower-left world corner comes from the bottom of the picture.
    Vec2 lo = view.ToWorld({0, view.pixelSize.y}), hi = view.ToWorld({view.pixelSize.x, 0});
    c0 = std::max(0, static_cast<int>(std::floor((lo.x - base.x) / cell.x)));
    // The + 1 makes the end exclusive while keeping the partly visible last cell. With base.x 0,
    // cells 1 wide and a view from -2.5 to 7.2, c0 is 0 and c1 is 8, so columns 0 to 7 are drawn.
    c1 = std::min(cols, static_cast<int>(std::floor((hi.x - base.x) / cell.x)) + 1);
    r0 = std::max(0, static_cast<int>(std::floor((lo.y - base.y) / cell.y)));
    r1 = std::min(rows, static_cast<int>(std::floor((hi.y - base.y) / cell.y)) + 1);
  }
  for (int r = r0; r < r1; ++r) {
    // Edges are rounded, not sizes, so neighbouring cells share an edge and leave no gap or
    // overlap. Cells 33.4 pixels wide starting at 0 have edges 0, 33, 67 and 100, giving widths
    // 33, 34 and 33.
    float top = std::round(view.ToPixels({0, base.y + cell.y * static_cast<float>(r + 1)}).y);
    float bottom = std::round(view.ToPixels({0, base.y + cell.y * static_cast<float>(r)}).y);
    for (int c = c0; c < c1; ++c) {
      const TileDef* t = TileAt(c, r);
      if (!t || t->sprite.empty()) continue;
      float left = std::round(view.ToPixels({base.x + cell.x * static_cast<float>(c), 0}).x);
      float right = std::round(view.ToPixels({base.x + cell.x * static_cast<float>(c + 1), 0}).x);
      // A negative scale swaps the edges; the minimum and the absolute difference keep the
      // rectangle the right way round.
      SDL_Rect dst{static_cast<int>(std::min(left, right)), static_cast<int>(std::min(top, bottom)),
                   static_cast<int>(std::fabs(right - left)), static_cast<int>(std::fabs(bottom - top))};
      painter.DrawTile(t->sprite.path, dst, color_);
    }
  }
}

}  // namespace engine
