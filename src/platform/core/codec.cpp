/*
 * Converts level data between JSON and field values. ReadFields hands each key's value to the
 * reader of the field with that name; readers check kind and range and report errors through
 * ctx.Fail, which the code relies on not to return. ReadContext::Scope records the key or index
 * being read while it lives. References to objects are queued with DeferRef and filled in later
 * through a captured reference, so the value being read must stay at its address until then.
 */
#include "platform/core/codec.h"

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <stdexcept>

#include "platform/core/load_limits.h"
#include "platform/core/shortest_text.h"
#include "platform/core/world.h"

namespace engine {

Json FloatToJson(float f) {
  // JSON has no NaN or infinity.
  if (!std::isfinite(f)) return nullptr;
  // Going through text writes 0.1f as 0.1; widening it straight to double would give
  // 0.10000000149011612.
  return std::strtod(ShortestText(f).c_str(), nullptr);
}

// Worded to follow "got" in error messages.
const char* JsonKindName(const Json& j) {
  switch (j.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return "a bool";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return "a whole number";
    case Json::value_t::number_float: return "a number";
    case Json::value_t::string: return "a string";
    case Json::value_t::array: return "a list";
    case Json::value_t::object: return "an object";
    default: return "an unknown value";
  }
}

void CheckInRange(double v, double lo, double hi, ReadContext& ctx) {
  // Written as a negation so that NaN, which fails every comparison, is refused too.
  if (!(v >= lo && v <= hi)) {
    ctx.Fail(NumberText(v) + " is out of range (" + NumberText(lo) + " to " + NumberText(hi) + ")");
  }
}

namespace {

// A whole number of any size, or nothing when `j` is not one.
std::optional<int64_t> WholeNumber(const Json& j) {
  // Tested first because is_number_integer is also true for unsigned values. Without the cap,
  // 18446744073709551615 would turn into -1 and could pass a range check.
  if (j.is_number_unsigned()) {
    const auto u = j.get<uint64_t>();
    return u > static_cast<uint64_t>(INT64_MAX) ? INT64_MAX : static_cast<int64_t>(u);
  }
  if (j.is_number_integer()) return j.get<int64_t>();
  if (j.is_number_float()) {
    const double d = j.get<double>();
    // 3.0 counts as a whole number, 3.5 does not; NaN is refused here as well, being unequal to
    // itself.
    if (std::floor(d) != d) return std::nullopt;
    // Beyond int64 it is out of any range asked for anyway.
    if (d >= 9.2e18) return INT64_MAX;
    if (d <= -9.2e18) return INT64_MIN;
    // Casting is defined here: the limits above lie just inside 2^63, about 9.223e18.
    return static_cast<int64_t>(d);
  }
  return std::nullopt;
}

// Both bounds are inclusive. Numbers capped by WholeNumber still fail, as the callers' ranges are
// far narrower than int64.
int64_t ReadWhole(const Json& j, int64_t lo, int64_t hi, ReadContext& ctx) {
  std::optional<int64_t> v = WholeNumber(j);
  if (!v) ctx.Fail(std::string("expected a whole number, got ") + JsonKindName(j));
  if (*v < lo || *v > hi) {
    // Prints the number as given in the data, not the capped `*v`.
    ctx.Fail((j.is_number_float() ? NumberText(j.get<double>()) : j.dump()) + " is out of range (" +
             std::to_string(lo) + " to " + std::to_string(hi) + ")");
  }
  return *v;
}

}  // namespace

int ReadWholeNumber(const Json& j, ReadContext& ctx) {
  return static_cast<int>(ReadWhole(j, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), ctx));
}

float ReadFloatNumber(const Json& j, ReadContext& ctx) {
  if (!j.is_number()) ctx.Fail(std::string("expected a number, got ") + JsonKindName(j));
  const double d = j.get<double>();
  // Checked as a double, before narrowing to float can change the value.
  CheckInRange(d, -load_limits::kMaxMagnitude, load_limits::kMaxMagnitude, ctx);
  return static_cast<float>(d);
}

// Accepts a layer name known to the project or an index from 0 to 31, the bits of a LayerMask.
// Unlike ReadWholeNumber it refuses 3.0, since just integer JSON numbers reach ReadWhole.
int ReadLayer(const Json& j, ReadContext& ctx) {
  const Project& p = ctx.world().project();
  if (j.is_string()) {
    int i = p.LayerIndex(j.get<std::string>());
    if (i < 0) ctx.Fail("unknown layer \"" + j.get<std::string>() + "\"");
    return i;
  }
  if (j.is_number_integer()) {
    const auto i = static_cast<int>(ReadWhole(j, 0, 31, ctx));
    return i;
  }
  ctx.Fail(std::string("expected a layer name, got ") + JsonKindName(j));
}

// `out` needs room for maxCount floats. Entries past the end of a shorter list are left untouched
// and no count is returned, so the caller must fill in defaults first.
void ReadFloats(const Json& j, float* out, size_t minCount, size_t maxCount, ReadContext& ctx) {
  if (!j.is_array() || j.size() < minCount || j.size() > maxCount) {
    ctx.Fail(minCount == maxCount ? "expected a list of " + std::to_string(minCount) + " numbers"
                                  : "expected a list of " + std::to_string(minCount) + " to " +
                                        std::to_string(maxCount) + " numbers");
  }
  for (size_t i = 0; i < j.size(); ++i) {
    ReadContext::Scope s(ctx, i);
    out[i] = ReadFloatNumber(j[i], ctx);
  }
}

void FieldRanges::Range(double lo, double hi) {
  // Thrown rather than reported through a ReadContext: the mistake lies in the field's
  // declaration, not in level data.
  if (!field_ || !field_->read || !check_) throw std::logic_error("Range() on a field that holds no numbers");
  // Copied, because the new reader replaces field_->read and must call the old one, not itself.
  // The check runs on the value already stored, and a second Range() adds its limits to the first.
  auto read = field_->read;
  auto check = check_;
  field_->read = [read, check, lo, hi](void* o, const Json& j, ReadContext& ctx) {
    read(o, j, ctx);
    check(o, lo, hi, ctx);
  };
}

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// Takes hex text or a list of 3 or 4 numbers; alpha is 1 when left out. List numbers are not held
// to 0..1 here, though Write clamps them.
void Codec<Color>::Read(const Json& j, Color& out, ReadContext& ctx) {
  if (j.is_string()) {
    const std::string& s = j.get_ref<const std::string&>();
    if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
      float c[4] = {1, 1, 1, 1};
      bool ok = true;
      // "#FF8000" has 7 characters, so k runs from 0 to 2 and gives 1, 128/255 (about 0.502) and
      // 0; with 9 characters a fourth round sets alpha.
      for (size_t k = 0; k * 2 + 1 < s.size(); ++k) {
        int hi = HexDigit(s[1 + k * 2]), lo = HexDigit(s[2 + k * 2]);
        if (hi < 0 || lo < 0) ok = false;
        c[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
      }
      if (ok) {
        out = {c[0], c[1], c[2], c[3]};
        return;
      }
    }
    ctx.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got \"" + s + "\"");
  }
  float c[4] = {1, 1, 1, 1};
  ReadFloats(j, c, 3, 4, ctx);
  out = {c[0], c[1], c[2], c[3]};
}

// Keeps 8 bits per channel: 0.5 becomes 128, written 80, and reads back as about 0.502. The clamp
// holds each channel to two digits, so the text always fits `buf`.
Json Codec<Color>::Write(const Color& v, const WriteContext&) {
  auto byte = [](float f) { return static_cast<int>(std::lround(Clamp(f, 0, 1) * 255.0f)); };
  char buf[16];
  std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", byte(v.r), byte(v.g), byte(v.b), byte(v.a));
  return std::string(buf);
}

void Codec<LayerMask>::Read(const Json& j, LayerMask& out, ReadContext& ctx) {
  if (j.is_number_integer()) {
    // All 32 bits, as unsigned or as a signed int (-1 for every layer).
    out.value = static_cast<uint32_t>(ReadWhole(j, std::numeric_limits<int32_t>::min(),
                                                std::numeric_limits<uint32_t>::max(), ctx));
    return;
  }
  if (!j.is_array()) ctx.Fail(std::string("expected a list of layer names, got ") + JsonKindName(j));
  // Cleared because the loop only adds bits: layers 0 and 3 give 1 | 8 = 9, and an empty list
  // gives no layers.
  out.value = 0;
  for (size_t i = 0; i < j.size(); ++i) {
    ReadContext::Scope s(ctx, i);
    out.value |= 1u << ReadLayer(j[i], ctx);
  }
}

// Written unsigned, so a mask read from -1 comes out as 4294967295, which Read accepts as the same
// bits.
Json Codec<LayerMask>::Write(const LayerMask& v, const WriteContext&) { return v.value; }

// Fields whose keys are absent keep their current values; an unknown key is an error, so a
// misspelt name does not pass unnoticed.
void ReadFields(const Json& j, void* owner, const std::vector<const FieldInfo*>& fields, const std::string& typeName,
                ReadContext& ctx) {
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (it.key() == "type") continue;
    ReadContext::Scope s(ctx, it.key());
    const FieldInfo* field = nullptr;
    for (const FieldInfo* f : fields) {
      // The search runs on after a match, so of two fields with the same name the later in the
      // list wins.
      if (f->name == it.key()) field = f;
    }
    if (!field) ctx.Fail("unknown field \"" + it.key() + "\" of " + typeName);
    if (!field->read) ctx.Fail("field \"" + it.key() + "\" of " + typeName + " is set by the game, not by level data");
    field->read(owner, it.value(), ctx);
  }
}

Json WriteFields(const void* owner, const std::vector<FieldInfo>& fields, const WriteContext& ctx) {
  Json out = Json::object();
  for (const FieldInfo& f : fields) out[f.name] = f.write(owner, ctx);
  return out;
}

// Pass null for `componentClass` where a reference may not name a component; the key is then
// refused. When the key is allowed but absent, the string is left as the caller set it.
std::string ReadRefPath(const Json& j, ReadContext& ctx, std::string* componentClass) {
  if (!j.is_object() || !j.contains("ref") || !j["ref"].is_string()) {
    ctx.Fail("expected a reference {\"ref\": PATH}");
  }
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (it.key() == "ref") continue;
    if (it.key() == "component" && componentClass) {
      if (!it.value().is_string()) ctx.Fail("\"component\" must be a class name");
      *componentClass = it.value().get<std::string>();
      continue;
    }
    ctx.Fail("unexpected key \"" + it.key() + "\" in a reference");
  }
  return j["ref"].get<std::string>();
}

const TypeInfo* FindType(ReadContext& ctx, const std::string& className) {
  return ctx.world().types().Find(className);
}

// Returns the first component, in the object's order, that passes both tests, or null. A null
// `byClass` skips the class test.
Component* FindComponentFor(GameObject& target, const TypeInfo* byClass, const std::function<bool(Component*)>& fits) {
  for (const auto& c : target.components()) {
    if (byClass && !c->Type().IsA(*byClass)) continue;
    if (fits(c.get())) return c.get();
  }
  return nullptr;
}

// Accepts null for no template, {"template": FILE} loaded at once, or {"ref": PATH} to an object,
// which is resolved later.
void Codec<ObjectTemplate>::Read(const Json& j, ObjectTemplate& out, ReadContext& ctx) {
  out = ObjectTemplate();
  if (j.is_null()) return;
  if (j.is_object() && j.contains("template")) {
    if (j.size() != 1 || !j["template"].is_string()) ctx.Fail("expected {\"template\": FILE}");
    out = ctx.LoadTemplate(j["template"].get<std::string>());
    return;
  }
  std::string path = ReadRefPath(j, ctx, nullptr);
  ctx.DeferRef(path, [&out](GameObject& target, ReadContext&) { out = ObjectTemplate::FromObject(target.handle()); });
}

// The file comes first, so a template with a file is written by name even if it also has an
// object. An empty one becomes null, which Read takes back.
Json Codec<ObjectTemplate>::Write(const ObjectTemplate& v, const WriteContext& ctx) {
  if (!v.file().empty()) return Json{{"template", v.file()}};
  if (v.object()) return ctx.Ref(v.object());
  return nullptr;
}

void ReadEventCalls(const Json& j, EventBase& out, ReadContext& ctx) {
  if (!j.is_array()) ctx.Fail(std::string("expected a list of calls, got ") + JsonKindName(j));
  out.calls().clear();
  // Sized once, up front: the deferred lambdas below hold references to the elements, and growing
  // or clearing the list before they run would leave those dangling.
  out.calls().resize(j.size());
  for (size_t i = 0; i < j.size(); ++i) {
    ReadContext::Scope s(ctx, i);
    const Json& c = j[i];
    if (!c.is_object()) ctx.Fail("expected a call {\"target\", \"method\", \"component\", \"arg\"}");
    EventCall& call = out.calls()[i];
    // The path used when the call names no target.
    std::string target = ".";
    for (auto it = c.begin(); it != c.end(); ++it) {
      ReadContext::Scope k(ctx, it.key());
      const std::string& key = it.key();
      if (key == "target") {
        if (!it.value().is_string()) ctx.Fail("expected an object path");
        target = it.value().get<std::string>();
      } else if (key == "method") {
        if (!it.value().is_string()) ctx.Fail("expected an operation name");
        call.method = it.value().get<std::string>();
      } else if (key == "component") {
        if (!it.value().is_string()) ctx.Fail("expected a class name");
        call.component = it.value().get<std::string>();
        if (!ctx.world().types().Find(call.component)) ctx.Fail("unknown component class \"" + call.component + "\"");
      } else if (key == "arg") {
        const Json& a = it.value();
        // Set at once even for a reference, whose value arrives later. Integers are tested before
        // other numbers, as is_number is true for both: 2 is stored as an int, 2.0 as a float.
        call.hasArg = true;
        if (a.is_boolean()) call.arg = a.get<bool>();
        else if (a.is_number_integer()) call.arg = ReadWholeNumber(a, ctx);
        else if (a.is_number()) call.arg = ReadFloatNumber(a, ctx);
        else if (a.is_string()) call.arg = a.get<std::string>();
        else if (a.is_object()) {
          std::string ref = ReadRefPath(a, ctx, nullptr);
          ctx.DeferRef(ref, [&call](GameObject& t, ReadContext&) { call.arg = Value(t.handle()); });
        } else {
          ctx.Fail(std::string("expected a number, string, bool or reference, got ") + JsonKindName(a));
        }
      } else {
        ctx.Fail("unknown key of a call");
      }
    }
    if (call.method.empty()) ctx.Fail("a call needs a \"method\"");
    // Queued after the key loop, when target, method and component have all been read whatever
    // their order. The operation can be checked only once the target object is known, and errors
    // then go to the context passed in at that time.
    ctx.DeferRef(target, [&call](GameObject& t, ReadContext& rc) {
      call.target = t.handle();
      const std::string problem = MissingOperation(t, call.method, call.component);
      if (!problem.empty()) rc.Fail(problem);
    });
  }
}

Json WriteEventCalls(const EventBase& e, const WriteContext& ctx) {
  Json a = Json::array();
  for (const EventCall& call : e.calls()) {
    Json c = Json::object();
    Json target = ctx.Ref(call.target.get());
    // Ref wraps the path as {"ref": PATH}, but a call's target is a bare path, so it is unwrapped;
    // an object argument keeps the wrapping, which tells it from a string.
    c["target"] = target.is_object() ? target["ref"] : target;
    c["method"] = call.method;
    if (!call.component.empty()) c["component"] = call.component;
    if (call.hasArg) {
      const auto& v = call.arg.v;
      if (auto* b = std::get_if<bool>(&v)) c["arg"] = *b;
      else if (auto* i = std::get_if<int>(&v)) c["arg"] = *i;
      else if (auto* f = std::get_if<float>(&v)) c["arg"] = FloatToJson(*f);
      else if (auto* s = std::get_if<std::string>(&v)) c["arg"] = *s;
      else if (auto* h = std::get_if<Handle<GameObject>>(&v)) c["arg"] = ctx.Ref(h->get());
    }
    a.push_back(std::move(c));
  }
  return a;
}

}  // namespace engine
