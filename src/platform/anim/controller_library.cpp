#include "platform/anim/controller_library.h"

#include "platform/core/event.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace engine {

namespace {
// Once the holder's components are all there: each clip event must name an operation that a
// call by name can reach, or the hero silently never jumps. `file` and `base` say where the
// controller was written (its own file, or inline at a path of the level file).
void CheckClipEvents(const std::shared_ptr<const AnimatorController>& controller, std::string file, std::string base,
                     ReadContext& ctx) {
  if (!ctx.holder()) return;  // set by code, outside a scene or copy being built
  ctx.DeferRef(".", [controller, file = std::move(file), base = std::move(base)](GameObject& holder, ReadContext&) {
    for (const ControllerState& state : controller->states()) {
      for (const ClipEvent& e : state.clip.events) {
        const std::string problem = MissingOperation(holder, e.method);
        if (!problem.empty()) throw LoadError(file, base.empty() ? e.jsonPath : base + "." + e.jsonPath, problem);
      }
    }
  });
}

// Cached per assets folder, so two worlds on different folders never share a parse.
std::string CacheKey(const World& world, const std::string& what) {
  return world.assets().root().string() + '\n' + what;
}
}  // namespace

ControllerLibrary& ControllerLibrary::Instance() {
  static ControllerLibrary library;
  return library;
}

std::shared_ptr<const AnimatorController> ControllerLibrary::Load(World& world, const std::string& path) {
  const std::string key = CacheKey(world, path);
  if (auto it = cache_.find(key); it != cache_.end()) return it->second;
  std::shared_ptr<Json> data = world.ReadJsonFile(path);
  ReadContext ctx(world, nullptr, path);
  auto controller = AnimatorController::Parse(*data, ctx);
  cache_.emplace(key, controller);
  return controller;
}

std::shared_ptr<const AnimatorController> ControllerLibrary::LoadInline(const Json& data, ReadContext& ctx) {
  const std::string key = CacheKey(ctx.world(), data.dump());
  if (auto it = cache_.find(key); it != cache_.end()) return it->second;
  auto controller = AnimatorController::Parse(data, ctx);
  cache_.emplace(key, controller);
  return controller;
}

void Codec<AnimatorControllerRef>::Read(const Json& j, AnimatorControllerRef& out, ReadContext& ctx) {
  out = AnimatorControllerRef{};
  if (j.is_null()) return;
  if (j.is_string()) {
    out.path = j.get<std::string>();
    ctx.CheckAsset(out.path);
    out.controller = ControllerLibrary::Instance().Load(ctx.world(), out.path);
    CheckClipEvents(out.controller, out.path, "", ctx);
    return;
  }
  if (!j.is_object()) {
    ctx.Fail(std::string("expected a controller file path or a controller object, got ") + JsonKindName(j));
  }
  out.inlineData = j;
  out.controller = ControllerLibrary::Instance().LoadInline(j, ctx);
  CheckClipEvents(out.controller, ctx.file(), ctx.path(), ctx);
}

Json Codec<AnimatorControllerRef>::Write(const AnimatorControllerRef& v, const WriteContext&) {
  if (!v.path.empty()) return v.path;
  return v.inlineData;
}

}  // namespace engine
