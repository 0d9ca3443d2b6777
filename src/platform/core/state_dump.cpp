/*
 * Turns the running world into one JSON value. DumpWorld writes the clock and the active scene's
 * name, then the static fields of the registered types, then the objects. Each object gets an
 * entry from DumpEntry, to which the world adds its extras before it joins the array.
 */
#include "platform/core/state_dump.h"

#include "platform/core/codec.h"
#include "platform/core/scene_builder.h"
#include "platform/core/world.h"

namespace engine {
namespace {

Json DumpEntry(const World& world, const GameObject& o) {
  WriteContext ctx(WriteContext::Mode::Dump);
  ctx.set_holder(&o);
  const Transform& t = o.transform();
  Json e = Json::object();
  e["path"] = o.path();
  e["active"] = o.activeSelf();
  e["activeInHierarchy"] = o.activeInHierarchy();
  e["layer"] = world.project().LayerName(o.layer());
  e["tag"] = o.tag();
  e["position"] = Codec<Vec2>::Write(t.position(), ctx);
  e["localPosition"] = Codec<Vec2>::Write(t.localPosition(), ctx);
  // Rotation is the world value but scale is the local one: under a parent scaled by 2, an own
  // scale of 3 is written as 3, not 6.
  e["rotation"] = FloatToJson(t.rotation());
  e["scale"] = Codec<Vec2>::Write(t.localScale(), ctx);
  Json comps = Json::array();
  for (const auto& c : o.components()) {
    if (!c->destroyed()) comps.push_back(WriteComponent(*c, ctx));
  }
  e["components"] = std::move(comps);
  return e;
}

}  // namespace

Json DumpWorld(const World& world) {
  Json d = Json::object();
  const Time& time = world.time();
  d["frame"] = time.frameCount;
  d["time"] = FloatToJson(static_cast<float>(time.time));
  Scene* active = world.activeScene();
  d["scene"] = active ? active->name() : "";
  d["timeScale"] = FloatToJson(time.timeScale);

  Json statics = Json::object();
  WriteContext ctx(WriteContext::Mode::Dump);
  for (const TypeInfo* t : world.types().All()) {
    if (t->statics.empty()) continue;
    Json s = Json::object();
    // Static fields belong to no instance, so their writers get a null owner and must not read
    // through it.
    for (const FieldInfo& f : t->statics) s[f.name] = f.write(nullptr, ctx);
    statics[t->name] = std::move(s);
  }
  d["statics"] = std::move(statics);

  Json objects = Json::array();
  world.ForEachObject([&](GameObject& o) {
    Json e = DumpEntry(world, o);
    // Extras must be added before the entry is moved into the array, since `e` is given up there.
    world.DumpObjectExtras(o, e);
    objects.push_back(std::move(e));
  });
  d["objects"] = std::move(objects);
  return d;
}

}  // namespace engine
