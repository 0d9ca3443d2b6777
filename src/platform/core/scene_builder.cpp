/*
 * Turns scene and template JSON into game objects, and live objects back into JSON. BuildScene
 * makes each root through BuildObject, which creates an object or builds it from a template file;
 * Apply then lays the JSON keys over it and recurses through components and children. References
 * met on the way are queued, since the object they name may not exist yet, and ResolveReferences
 * has to run once building is done. ReadContext carries the file, JSON path and holder that errors
 * and relative references need. WriteObject and WriteComponent go the other way, with WriteContext
 * choosing how references are written.
 */
#include "platform/core/scene_builder.h"

#include <algorithm>

#include "platform/core/codec.h"
#include "platform/core/load_limits.h"
#include "platform/core/scene.h"
#include "platform/core/world.h"

namespace engine {

// ---- ReadContext / WriteContext ---------------------------------------------------------

void ReadContext::DeferRef(const std::string& refPath, std::function<void(GameObject&, ReadContext&)> apply) {
  // A context made without a builder has no queue to put the reference in.
  if (!builder_) Fail("references cannot be resolved here");
  // The current holder, file and path are stored with the reference, because the context will have
  // moved on by the time it is resolved.
  builder_->Defer(refPath, holder_, *this, std::move(apply));
}

ObjectTemplate ReadContext::LoadTemplate(const std::string& file) {
  // Checking first reports a bad path as a load error at the field that names it, before the data
  // is asked for.
  CheckAsset(file);
  return ObjectTemplate::FromFile(file, world_.TemplateData(file));
}

void ReadContext::CheckAsset(const std::string& path) {
  std::string problem = world_.assets().Check(path);
  if (!problem.empty()) Fail(problem);
}

namespace {

// Path from `from` to `to` when `to` lies inside the tree of `root`: "../../A/B".
std::string RelativePath(const GameObject* from, const GameObject* to) {
  // Collects the start object and its ancestors, then climbs from the target until it meets one of
  // them. From /R/A/B to /R/C, the chain is B, A, R and the meeting point is R: two steps up, then
  // C, giving "../../C". An object relative to itself is ".", and two objects without a common
  // ancestor give an empty string.
  std::vector<const GameObject*> up;
  for (const GameObject* o = from; o; o = o->parent()) up.push_back(o);
  std::vector<std::string> down;
  for (const GameObject* o = to; o; o = o->parent()) {
    auto it = std::find(up.begin(), up.end(), o);
    if (it != up.end()) {
      std::string p;
      for (auto i = up.begin(); i != it; ++i) p += p.empty() ? ".." : "/..";
      for (auto d = down.rbegin(); d != down.rend(); ++d) p += (p.empty() ? "" : "/") + *d;
      return p.empty() ? "." : p;
    }
    down.push_back(o->name());
  }
  return {};
}

}  // namespace

Json WriteContext::Ref(const GameObject* target) const {
  if (!target) return nullptr;
  if (mode_ == Mode::Copy) {
    // A target inside the copied tree is written relative to the holder, so in the new copy it
    // names the copy's own object. A target outside is written by id, as "#12", and keeps naming
    // the same live object.
    if (copyRoot_ && (target == copyRoot_ || target->IsDescendantOf(*copyRoot_)) && holder_) {
      return Json{{"ref", RelativePath(holder_, target)}};
    }
    std::string id = "#";
    id += std::to_string(target->id());
    return Json{{"ref", id}};
  }
  return Json{{"ref", target->path()}};
}

// ---- building ---------------------------------------------------------------------------

void SceneBuilder::Defer(std::string refPath, GameObject* holder, const ReadContext& at,
                         std::function<void(GameObject&, ReadContext&)> apply) {
  pending_.push_back({std::move(refPath), holder, at.file(), at.path(), std::move(apply)});
}

std::shared_ptr<GameObject> SceneBuilder::BuildObject(const Json& object, ReadContext& ctx) {
  if (!object.is_object()) ctx.Fail(std::string("expected an object, got ") + JsonKindName(object));
  // Each object inside another, and each template under an object, is one more level.
  struct Nesting {
    // Refers to the builder's own counter, and the destructor lowers it again on every way out, a
    // thrown error included.
    int& depth;
    explicit Nesting(int& d) : depth(++d) {}
    ~Nesting() { --depth; }
  } nesting(depth_);
  if (depth_ > load_limits::kMaxObjectDepth) {
    ctx.Fail("objects nested more than " + std::to_string(load_limits::kMaxObjectDepth) +
             " deep (through children and templates)");
  }
  // Needed even with a template, since this name replaces the one in the template file.
  if (!object.contains("name") || !object["name"].is_string()) {
    ctx.Fail("an object needs a \"name\"");
  }
  std::shared_ptr<GameObject> obj;
  bool fromTemplate = false;
  if (object.contains("prefab")) {
    ReadContext::Scope s(ctx, "prefab");
    if (!object["prefab"].is_string()) ctx.Fail("expected a template file path");
    std::string file = object["prefab"].get<std::string>();
    // The stack holds the template files now being built. If a.json uses b.json and b.json uses
    // a.json again, the message reads "a.json -> b.json -> a.json". The same file used twice side
    // by side is fine, as it is popped in between.
    if (std::find(templateStack_.begin(), templateStack_.end(), file) != templateStack_.end()) {
      std::string cycle;
      for (const auto& f : templateStack_) cycle += f + " -> ";
      ctx.Fail("template cycle: " + cycle + file);
    }
    ctx.CheckAsset(file);
    std::shared_ptr<const Json> data = world_.TemplateData(file);
    templateStack_.push_back(file);
    // A fresh context makes errors inside the template name that file, with a path starting at its
    // root. The builder is shared, so the depth, the object count and the queued references carry
    // on.
    ReadContext tctx(world_, this, file);
    obj = BuildObject(*data, tctx);
    templateStack_.pop_back();
    fromTemplate = true;
  } else {
    // Counted only where an object is really made: a template that is itself based on a template
    // still adds one.
    if (++built_ > load_limits::kMaxObjectsPerBuild) {
      ctx.Fail("more than " + std::to_string(load_limits::kMaxObjectsPerBuild) + " objects in one build");
    }
    obj = std::make_shared<GameObject>(world_, object["name"].get<std::string>());
  }
  obj->name_ = object["name"].get<std::string>();
  // Keys given beside "prefab" are applied after the template's own, so they override it. The flag
  // lets components and children be matched with the ones the template already made.
  Apply(object, *obj, ctx, fromTemplate);
  return obj;
}

void SceneBuilder::Apply(const Json& object, GameObject& target, ReadContext& ctx, bool fromTemplate) {
  // Children are applied through the same context and set their own holder. Each call puts the
  // previous one back, so references in the parent's remaining keys still belong to the parent.
  GameObject* previousHolder = ctx.holder();
  ctx.set_holder(&target);
  for (auto it = object.begin(); it != object.end(); ++it) {
    const std::string& key = it.key();
    const Json& v = it.value();
    ReadContext::Scope s(ctx, key);
    // Both keys were already dealt with in BuildObject, or the name was used to find the existing
    // child in ApplyChildren.
    if (key == "name" || key == "prefab") {
      continue;
    } else if (key == "tag") {
      if (!v.is_string()) ctx.Fail("expected a tag name");
      const auto& tags = world_.project().tags();
      std::string tag = v.get<std::string>();
      // "Untagged" is accepted without being listed in the project settings.
      if (tag != "Untagged" && std::find(tags.begin(), tags.end(), tag) == tags.end()) {
        ctx.Fail("unknown tag \"" + tag + "\"");
      }
      target.tag_ = tag;
    } else if (key == "layer") {
      target.layer_ = ReadLayer(v, ctx);
    } else if (key == "active") {
      Codec<bool>::Read(v, target.activeSelf_, ctx);
    } else if (key == "position") {
      Vec3 p;
      Codec<Vec3>::Read(v, p, ctx);
      target.transform_.local_ = p;
    } else if (key == "rotation") {
      Codec<float>::Read(v, target.transform_.localRotation_, ctx);
    } else if (key == "scale") {
      Codec<Vec2>::Read(v, target.transform_.localScale_, ctx);
    } else if (key == "components") {
      ApplyComponents(v, target, ctx, fromTemplate);
    } else if (key == "children") {
      ApplyChildren(v, target, ctx, fromTemplate);
    } else {
      // Failing here means a misspelt key is reported instead of silently having no effect.
      ctx.Fail("unknown key \"" + key + "\" of an object");
    }
  }
  ctx.set_holder(previousHolder);
}

void SceneBuilder::ApplyComponents(const Json& list, GameObject& target, ReadContext& ctx, bool fromTemplate) {
  if (!list.is_array()) ctx.Fail("expected a list of components");
  for (size_t i = 0; i < list.size(); ++i) {
    ReadContext::Scope s(ctx, i);
    const Json& cj = list[i];
    if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string()) {
      ctx.Fail("a component needs a \"type\"");
    }
    std::string typeName = cj["type"].get<std::string>();
    const TypeInfo* type = world_.types().Find(typeName);
    if (!type) {
      ReadContext::Scope t(ctx, "type");
      ctx.Fail("unknown component class \"" + typeName + "\"");
    }
    Component* comp = nullptr;
    // Over a template, an entry changes the first component of exactly that type and leaves fields
    // it does not mention to ReadFields. Types are compared by address, so a component of a
    // derived class does not match. Without a template, each entry adds a component, even when the
    // type repeats.
    if (fromTemplate) {
      for (const auto& c : target.components_) {
        if (&c->Type() == type) {
          comp = c.get();
          break;
        }
      }
    }
    if (!comp) {
      // A type without a factory can still be named to change a component the template already
      // has.
      if (!type->factory) {
        ReadContext::Scope t(ctx, "type");
        ctx.Fail("class \"" + typeName + "\" cannot be created on its own");
      }
      std::shared_ptr<Component> c = type->factory();
      c->object_ = &target;
      // Runs the bind functions of the class and then of its bases. This happens once, for a new
      // component, after its owner is set and before its fields are read.
      for (const TypeInfo* t = type; t; t = t->base) {
        for (const FieldInfo& f : t->fields) {
          if (f.bind) f.bind(c.get(), *c);
        }
      }
      target.components_.push_back(c);
      comp = c.get();
    }
    std::vector<const FieldInfo*> fields;
    type->ForEachField([&fields](const FieldInfo& f) { fields.push_back(&f); });
    ReadFields(cj, comp, fields, typeName, ctx);
  }
}

void SceneBuilder::ApplyChildren(const Json& list, GameObject& target, ReadContext& ctx, bool fromTemplate) {
  if (!list.is_array()) ctx.Fail("expected a list of objects");
  for (size_t i = 0; i < list.size(); ++i) {
    ReadContext::Scope s(ctx, i);
    const Json& child = list[i];
    // A child with the name of one from the template is changed in place. One that names a
    // template of its own is built anew, and then fails below if the name is taken.
    if (fromTemplate && child.is_object() && child.contains("name") && child["name"].is_string() &&
        !child.contains("prefab")) {
      if (GameObject* existing = target.FindChild(child["name"].get<std::string>())) {
        Apply(child, *existing, ctx, true);
        continue;
      }
    }
    std::shared_ptr<GameObject> built = BuildObject(child, ctx);
    // Names must be unique among siblings, because paths and template overrides find a child by
    // name.
    if (target.FindChild(built->name())) ctx.Fail("two children named \"" + built->name() + "\"");
    target.AttachChild(std::move(built), target.children_.size());
  }
}

void SceneBuilder::BuildScene(const Json& sceneJson, const std::string& file, Scene& scene) {
  ReadContext ctx(world_, this, file);
  if (!sceneJson.is_object()) ctx.Fail("a scene file holds {\"scene\": NAME, \"objects\": [...]}");
  for (auto it = sceneJson.begin(); it != sceneJson.end(); ++it) {
    // Keys are checked before anything is built. "scene" is accepted but its value is not used
    // here.
    if (it.key() != "scene" && it.key() != "objects") {
      ReadContext::Scope s(ctx, it.key());
      ctx.Fail("unknown key \"" + it.key() + "\" of a scene");
    }
  }
  if (!sceneJson.contains("objects")) return;
  ReadContext::Scope s(ctx, "objects");
  const Json& objects = sceneJson["objects"];
  if (!objects.is_array()) ctx.Fail("expected a list of objects");
  for (size_t i = 0; i < objects.size(); ++i) {
    ReadContext::Scope e(ctx, i);
    std::shared_ptr<GameObject> obj = BuildObject(objects[i], ctx);
    // The check comes before the object is added, otherwise the lookup would find the object
    // itself.
    if (scene.Find(obj->name())) ctx.Fail("two root objects named \"" + obj->name() + "\"");
    obj->AssignScene(&scene);
    scene.AddRoot(std::move(obj), scene.roots().size());
  }
}

GameObject* SceneBuilder::Lookup(const std::string& refPath, GameObject* holder) const {
  if (refPath.empty()) return nullptr;
  // Three forms are told apart by the first character: "#12" is an object id, "/A/B" a path from
  // the root, and anything else a path relative to the holder. A root path is tried in the scene
  // being built first, so an object of the same path in another scene does not take its place. A
  // relative path without a holder finds nothing.
  if (refPath[0] == '#') {
    return world_.FindById(static_cast<uint32_t>(std::strtoul(refPath.c_str() + 1, nullptr, 10)));
  }
  if (refPath[0] == '/') {
    if (scene_) {
      if (GameObject* o = scene_->Find(refPath)) return o;
    }
    return world_.FindObject(refPath);
  }
  return holder ? holder->Find(refPath) : nullptr;
}

void SceneBuilder::ResolveReferences() {
  // Resolving may queue more (a reference inside a resolved value); run until none is left.
  for (size_t i = 0; i < pending_.size(); ++i) {
    // Copied, not referenced: apply may queue another entry, and the growing vector could move its
    // elements while this one is in use.
    Pending p = pending_[i];
    ReadContext ctx(world_, this, p.file);
    // The new context's path is empty, so the stored path is put in whole, without a leading dot,
    // and errors point at the original place in the file.
    ReadContext::Scope s(ctx, p.jsonPath);
    ctx.set_holder(p.holder);
    GameObject* target = Lookup(p.refPath, p.holder);
    if (!target) ctx.Fail("dangling reference \"" + p.refPath + "\": no such object");
    p.apply(*target, ctx);
  }
  pending_.clear();
}

// ---- writing ----------------------------------------------------------------------------

Json WriteComponent(const Component& component, const WriteContext& ctx) {
  Json c = Json::object();
  c["type"] = component.Type().name;
  component.Type().ForEachField([&](const FieldInfo& f) {
    // A copy carries only what level data could have set; the dump shows everything.
    if (ctx.mode() == WriteContext::Mode::Copy && !f.read) return;
    c[f.name] = f.write(&component, ctx);
  });
  return c;
}

Json WriteObject(const GameObject& object, const WriteContext& ctx, bool withChildren) {
  // The holder is set on a copy of the context, so references in this object's components start
  // from it while the caller's context stays unchanged.
  WriteContext local = ctx;
  local.set_holder(&object);
  const Transform& t = object.transform();
  Json o = Json::object();
  o["name"] = object.name();
  o["tag"] = object.tag();
  o["layer"] = object.world().project().LayerName(object.layer());
  o["active"] = object.activeSelf();
  o["position"] = Codec<Vec3>::Write(t.localPosition3(), local);
  o["rotation"] = FloatToJson(t.localRotation());
  o["scale"] = Codec<Vec2>::Write(t.localScale(), local);
  Json comps = Json::array();
  for (const auto& c : object.components()) {
    // Components marked destroyed but still in the list are left out, as are such children below.
    if (!c->destroyed()) comps.push_back(WriteComponent(*c, local));
  }
  o["components"] = std::move(comps);
  if (withChildren) {
    Json children = Json::array();
    for (const auto& ch : object.children()) {
      if (!ch->destroyed()) children.push_back(WriteObject(*ch, ctx, true));
    }
    o["children"] = std::move(children);
  }
  return o;
}

}  // namespace engine
