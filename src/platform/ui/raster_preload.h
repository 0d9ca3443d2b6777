#pragma once
// Rasterises ahead what a scene will draw, so that drawing it later costs no rasterising: the
// sprites of its objects at the size they take on screen, inactive ones included (dialogs shown
// later), every sprite their components name (animation frames, swapped pictures) at the size
// of the object's own renderer, and the same for the templates they name (shots, effects).
// The rasters stay in the texture cache until the next scene's are prepared. Work is done in
// time-boxed steps, so a loading screen keeps moving meanwhile.

#include <cstddef>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/json.h"
#include "platform/core/math.h"
#include "platform/render/view.h"

namespace engine {

class GameObject;
class Painter;
class Scene;
class World;

class RasterPreload final {
 public:
  // The scene named `name` in the project, built aside and never made live. Null without a
  // window (headless runs draw nothing) or when the scene cannot be read (its load reports it).
  static std::unique_ptr<RasterPreload> ForScene(World& world, const std::string& name);
  // The scenes open now (the persistent one included); null without a window.
  static std::unique_ptr<RasterPreload> ForOpenScenes(World& world);

  RasterPreload(World& world, Painter& painter);
  // Queues what the tree under `root` draws, seen through `view`.
  void AddTree(const GameObject& root, const WorldView& view);

  // Rasterises queued sprites until `budgetSeconds` have passed (at least one); true when
  // nothing is left. What is shown now comes before what is hidden (dialogs, templates).
  bool Step(double budgetSeconds);
  // Everything at once.
  void Finish() { Step(1e9); }
  // What is shown now, at once; the hidden rest is left to Step.
  void FinishShown();
  float progress() const;
  size_t total() const { return requests_.size(); }
  bool done() const { return next_ >= requests_.size(); }

 private:
  struct Request {
    std::string sprite;
    Vec2 perNaturalPixel;  // world sprites: screen pixels per pixel of the picture
    Vec2 pixels;           // UI images and tiles: the rectangle drawn
    bool preserveAspect = false;
  };
  void Visit(const GameObject& o, const WorldView& view, const std::optional<Rect>& uiParent, bool shown);
  // Sprite paths named anywhere in a component's data, following controller and template files.
  void CollectNames(const Json& value, std::vector<std::string>& sprites, int depth);
  void AddTemplate(const std::string& file, const Json& data);
  void Add(Request r, bool shown);
  void Prepare(const Request& r);

  World& world_;
  Painter& painter_;
  std::vector<Request> requests_;
  std::set<std::tuple<std::string, int, int, int, int>> seen_;
  std::set<std::string> templates_;
  std::vector<std::pair<std::string, std::shared_ptr<const Json>>> pendingTemplates_;
  size_t shown_ = 0;  // requests_ begins with those of objects active now
  size_t next_ = 0;
};

}  // namespace engine
