/*
 * Works out which sprites a set of objects will draw and at what pixel size, then has the texture
 * cache prepare them in slices. ForScene builds a scene aside from its file, while ForOpenScenes
 * walks the live ones; both feed AddTree, which visits the objects and then the templates they
 * name. Add drops duplicates and keeps requests from shown objects at the front of the queue.
 * FinishShown completes that front part in one go, and Step works through the queue within a time
 * budget.
 */
#include "platform/ui/raster_preload.h"

#include <chrono>
#include <cmath>

#include "platform/core/load_error.h"
#include "platform/core/read_context.h"
#include "platform/core/scene.h"
#include "platform/core/scene_builder.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/painter.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/tile_map.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace engine {

namespace {

// Counts data files followed from one to the next, not nesting inside a file. It also ends the
// recursion when controllers name each other in a circle.
constexpr int kMaxDepth = 8;

bool EndsWith(const std::string& s, std::string_view tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

Camera* FirstCamera(const std::vector<std::shared_ptr<GameObject>>& roots) {
  for (const auto& r : roots) {
    if (Camera* c = r->GetComponentInChildren<Camera>(true)) return c;
  }
  return nullptr;
}

// Sizes the painter works in: the window may not have drawn a frame yet.
Painter* PainterOf(World& world) {
  RenderSystem* render = world.GetSystem<RenderSystem>();
  if (!render) return nullptr;
  render->painter().BeginFrame(render->drawableSize(), world.project().referenceResolution());
  return &render->painter();
}

}  // namespace

RasterPreload::RasterPreload(World& world, Painter& painter) : world_(world), painter_(painter) {}

std::unique_ptr<RasterPreload> RasterPreload::ForScene(World& world, const std::string& name) {
  Painter* painter = PainterOf(world);
  if (!painter) return nullptr;
  auto it = world.project().scenes().find(name);
  // An unknown scene returns before Unpin, so the rasters pinned so far stay pinned.
  if (it == world.project().scenes().end()) return nullptr;
  auto preload = std::make_unique<RasterPreload>(world, *painter);
  // The previous scene's rasters may go now; the new ones are pinned as they are made.
  painter->textures().Unpin();
  try {
    std::shared_ptr<Json> data = world.ReadJsonFile(it->second);
    // Lives only for this block: the requests keep sprite paths and sizes, not the objects.
    Scene aside(world, name);
    SceneBuilder builder(world, &aside);
    builder.BuildScene(*data, it->second, aside);
    WorldView view = MakeWorldView(FirstCamera(aside.roots()), painter->pixelSize());
    for (const auto& r : aside.roots()) preload->AddTree(*r, view);
  } catch (const LoadError&) {
    return nullptr;
  }
  return preload;
}

std::unique_ptr<RasterPreload> RasterPreload::ForOpenScenes(World& world) {
  Painter* painter = PainterOf(world);
  if (!painter) return nullptr;
  auto preload = std::make_unique<RasterPreload>(world, *painter);
  WorldView view = MakeWorldView(Camera::main(world), painter->pixelSize());
  for (const auto& r : world.persistentScene().roots()) preload->AddTree(*r, view);
  for (const auto& s : world.openScenes()) {
    for (const auto& r : s->roots()) preload->AddTree(*r, view);
  }
  return preload;
}

void RasterPreload::AddTree(const GameObject& root, const WorldView& view) {
  Visit(root, view, std::nullopt, true);
  // Templates named by the tree, then by those templates, each built aside once.
  while (!pendingTemplates_.empty()) {
    // Taken out before the visit, because Visit can push more templates onto this same vector.
    auto [file, data] = std::move(pendingTemplates_.back());
    pendingTemplates_.pop_back();
    try {
      Scene aside(world_, file);
      SceneBuilder builder(world_, &aside);
      ReadContext ctx(world_, &builder, file);
      std::shared_ptr<GameObject> copy = builder.BuildObject(*data, ctx);
      // Not shown, so these requests queue behind the visible ones. With no parent rectangle, an
      // Image in a template gets a request only under a root canvas of the template's own.
      Visit(*copy, view, std::nullopt, false);
    } catch (const LoadError&) {
      // Instantiating it reports the problem; nothing to prepare.
    }
  }
}

void RasterPreload::Visit(const GameObject& o, const WorldView& view, const std::optional<Rect>& uiParent,
                          bool shown) {
  // One inactive ancestor marks the whole subtree as not shown, yet its sprites are still
  // collected, only later in the queue.
  shown = shown && o.activeSelf();
  // The rectangle as Canvas lays it out.
  std::optional<Rect> rect = uiParent;
  if (o.GetComponent<Canvas>() && IsRootCanvas(o)) {
    Vec2 canvas = painter_.canvasSize();
    rect = Rect{0, 0, canvas.x, canvas.y};
  } else if (uiParent) {
    if (auto* rt = o.GetComponent<RectTransform>()) rect = rt->LayoutIn(*uiParent);
  }

  std::vector<std::string> sprites;
  WriteContext wctx(WriteContext::Mode::Dump);
  wctx.set_holder(&o);
  // Scanning the written-out fields finds file names in whatever component holds them. Their size
  // comes from this object's SpriteRenderer or else its Image; with neither, the names are
  // dropped.
  for (const auto& c : o.components()) CollectNames(WriteComponent(*c, wctx), sprites, 0);

  if (const auto* sr = o.GetComponent<SpriteRenderer>()) {
    float ppu = sr->pixelsPerUnit() > 0 ? sr->pixelsPerUnit() : 100;
    Vec2 scale = o.transform().lossyScale();
    // Output pixels per natural sprite pixel: scale 2, a view of 50 pixels per unit and ppu 100
    // give 2 * 50 / 100 = 1. A mirrored (negative) scale needs the same size, hence fabs.
    Vec2 per{std::fabs(scale.x * sr->drawScale().x) * view.pixelsPerUnit / ppu,
             std::fabs(scale.y * sr->drawScale().y) * view.pixelsPerUnit / ppu};
    for (std::string& s : sprites) Add({std::move(s), per, {}, false}, shown);
  } else if (const auto* image = o.GetComponent<Image>(); image && rect) {
    SDL_FRect dst = painter_.CanvasToPixels(*rect);
    for (std::string& s : sprites) Add({std::move(s), {}, {dst.w, dst.h}, image->preserveAspect()}, shown);
  }
  if (const auto* tiles = o.GetComponent<TileMap>()) {
    Vec2 scale = o.transform().lossyScale();
    Vec2 cell{std::fabs(tiles->cellSize() * scale.x) * view.pixelsPerUnit,
              std::fabs(tiles->cellSize() * scale.y) * view.pixelsPerUnit};
    for (const auto& [ch, tile] : tiles->legend().tiles) {
      if (!tile.sprite.empty()) Add({tile.sprite.path, {}, cell, false}, shown);
    }
  }
  for (const auto& child : o.children()) Visit(*child, view, rect, shown);
}

void RasterPreload::CollectNames(const Json& value, std::vector<std::string>& sprites, int depth) {
  if (depth > kMaxDepth) return;
  if (value.is_array() || value.is_object()) {
    for (const auto& v : value) CollectNames(v, sprites, depth);
    return;
  }
  if (!value.is_string()) return;
  const std::string& s = value.get_ref<const std::string&>();
  if (EndsWith(s, ".svg") || EndsWith(s, ".png")) {
    sprites.push_back(s);
  } else if (EndsWith(s, ".json")) {
    std::shared_ptr<const Json> data;
    try {
      data = world_.TemplateData(s);
    } catch (const LoadError&) {
      return;
    }
    if (data->is_object() && data->contains("name") && !data->contains("states")) {
      // A template: drawn by its own objects once copied.
      if (templates_.insert(s).second) pendingTemplates_.push_back({s, data});
    } else {
      // A controller (frames drawn by this object's renderer) or data that names more files.
      CollectNames(*data, sprites, depth + 1);
    }
  }
}

void RasterPreload::Add(Request r, bool shown) {
  // Sizes are compared in steps of 1/64, so 100 and 100.004 both become 6400 and share one
  // request. Doubling the width leaves the low bit free for preserveAspect: 12800 without it,
  // 12801 with it.
  auto q = [](float v) { return static_cast<int>(std::lround(v * 64)); };
  auto key = std::make_tuple(r.sprite, q(r.perNaturalPixel.x), q(r.perNaturalPixel.y), q(r.pixels.x) * 2 + r.preserveAspect,
                             q(r.pixels.y));
  if (!seen_.insert(std::move(key)).second) return;
  if (shown) {
    // Inserts behind the earlier shown requests, keeping their order. Once next_ has passed
    // shown_, an insert here would land among finished requests and be skipped, so add trees
    // before stepping.
    requests_.insert(requests_.begin() + static_cast<std::ptrdiff_t>(shown_++), std::move(r));
  } else {
    requests_.push_back(std::move(r));
  }
}

void RasterPreload::FinishShown() {
  while (next_ < shown_) Prepare(requests_[next_++]);
}

// The clock is read after a request, so even a zero budget prepares one and the queue moves on; a
// slow request can overrun the budget.
bool RasterPreload::Step(double budgetSeconds) {
  auto start = std::chrono::steady_clock::now();
  while (next_ < requests_.size()) {
    Prepare(requests_[next_++]);
    std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    if (spent.count() >= budgetSeconds) break;
  }
  return done();
}

void RasterPreload::Prepare(const Request& r) {
  TextureCache& textures = painter_.textures();
  Vec2 natural = textures.NaturalSize(r.sprite);
  if (natural.x <= 0 || natural.y <= 0) return;
  Vec2 size = r.pixels;
  if (r.perNaturalPixel.x > 0 || r.perNaturalPixel.y > 0) {
    size = {natural.x * r.perNaturalPixel.x, natural.y * r.perNaturalPixel.y};
  } else if (r.preserveAspect && size.x > 0 && size.y > 0) {
    // The same fit as Image::DrawUi, so the prepared size matches the drawn one: 200x100 in
    // 300x300 gives k = 1.5, so 300x150.
    float k = std::min(size.x / natural.x, size.y / natural.y);
    size = {natural.x * k, natural.y * k};
  }
  if (size.x > 0 || size.y > 0) textures.Prepare(r.sprite, size.x, size.y);
}

float RasterPreload::progress() const {
  // An empty queue counts as complete, which also avoids dividing by zero.
  return requests_.empty() ? 1.0f : static_cast<float>(next_) / static_cast<float>(requests_.size());
}

}  // namespace engine
