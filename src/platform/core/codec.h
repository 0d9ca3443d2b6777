/*
 * Turns JSON values into C++ fields and back. A Codec holds the Read and Write for one type;
 * MakeField joins it to a function that finds the field in its owner, giving a FieldInfo that no
 * longer depends on the type. RecordBuilder and TypeBuilder gather these while a class describes
 * itself, and RecordTypeOf and BuildTypeInfo run that description. Lists, arrays and records call
 * Codec again for their parts. Readers report bad input through ctx.Fail and have no return after
 * it, so they depend on Fail not coming back.
 */
#pragma once
// How each field type is read from level data and written to the dump, and the builders that
// component classes and records use to describe themselves. Include in the source file that
// defines a class's Describe(); a type of its own gets a Codec<T> specialisation beside it.

#include <array>
#include <cmath>
#include <concepts>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/asset_refs.h"
#include "platform/core/component.h"
#include "platform/core/enum_traits.h"
#include "platform/core/event.h"
#include "platform/core/game_object.h"
#include "platform/core/json.h"
#include "platform/core/math.h"
#include "platform/core/object_template.h"
#include "platform/core/read_context.h"
#include "platform/core/type_info.h"

namespace engine {

// Only declared, so a field whose type has no specialisation fails to compile.
template <class T, class Enable = void>
struct Codec;

// A plain record describes its fields with: static void DescribeRecord(RecordBuilder<T>&);
template <class T>
class RecordBuilder;
template <class T>
concept Record = requires(RecordBuilder<T>& b) { T::DescribeRecord(b); };
// Declared early because the record codec below calls it before RecordBuilder is complete.
template <Record T>
const RecordInfo& RecordTypeOf();

// Writes a 32-bit float as its shortest decimal, so 0.1f dumps as 0.1.
Json FloatToJson(float f);
const char* JsonKindName(const Json& j);
// Reads a layer name or index.
int ReadLayer(const Json& j, ReadContext& ctx);

template <>
struct Codec<bool> {
  static void Read(const Json& j, bool& out, ReadContext& ctx) {
    if (!j.is_boolean()) ctx.Fail(std::string("expected true or false, got ") + JsonKindName(j));
    out = j.get<bool>();
  }
  static Json Write(const bool& v, const WriteContext&) { return v; }
};

// Numbers as fields take them: a whole-number field only integral values inside int32, a float
// field only finite values within load_limits::kMaxMagnitude. Anything else is a load error.
int ReadWholeNumber(const Json& j, ReadContext& ctx);
float ReadFloatNumber(const Json& j, ReadContext& ctx);
// Fails unless lo <= v <= hi.
void CheckInRange(double v, double lo, double hi, ReadContext& ctx);

template <>
struct Codec<int> {
  static void Read(const Json& j, int& out, ReadContext& ctx) { out = ReadWholeNumber(j, ctx); }
  static Json Write(const int& v, const WriteContext&) { return v; }
};

template <>
struct Codec<float> {
  static void Read(const Json& j, float& out, ReadContext& ctx) { out = ReadFloatNumber(j, ctx); }
  static Json Write(const float& v, const WriteContext&) { return FloatToJson(v); }
};

template <>
struct Codec<std::string> {
  static void Read(const Json& j, std::string& out, ReadContext& ctx) {
    if (!j.is_string()) ctx.Fail(std::string("expected a string, got ") + JsonKindName(j));
    out = j.get<std::string>();
  }
  static Json Write(const std::string& v, const WriteContext&) { return v; }
};

// Accepts an entry's name or its number, and a number must match an entry, so a cast never makes a
// value the enumeration does not list. Names are compared exactly, including case.
template <NamedEnum E>
struct Codec<E> {
  static void Read(const Json& j, E& out, ReadContext& ctx) {
    auto entries = EnumTraits<E>::Entries();
    if (j.is_string()) {
      const auto& name = j.get_ref<const std::string&>();
      for (const EnumEntry& e : entries) {
        if (name == e.name) {
          out = static_cast<E>(e.value);
          return;
        }
      }
      ctx.Fail("unknown value \"" + name + "\" (expected " + Names() + ")");
    }
    // A number written as 2.0 is held as floating point, so it skips this branch and ends at the
    // last Fail.
    if (j.is_number_integer()) {
      const int v = ReadWholeNumber(j, ctx);
      for (const EnumEntry& e : entries) {
        if (v == e.value) {
          out = static_cast<E>(v);
          return;
        }
      }
      ctx.Fail("unknown value " + std::to_string(v) + " (expected " + Names() + ")");
    }
    ctx.Fail(std::string("expected one of ") + Names() + ", got " + JsonKindName(j));
  }
  static Json Write(const E& v, const WriteContext&) { return EnumName(v); }
  static std::string Names() {
    std::string s;
    for (const EnumEntry& e : EnumTraits<E>::Entries()) s += (s.empty() ? "" : ", ") + std::string(e.name);
    return s;
  }
};

void ReadFloats(const Json& j, float* out, size_t minCount, size_t maxCount, ReadContext& ctx);

template <>
struct Codec<Vec2> {
  static void Read(const Json& j, Vec2& out, ReadContext& ctx) {
    float v[2] = {0, 0};
    ReadFloats(j, v, 2, 2, ctx);
    out = {v[0], v[1]};
  }
  static Json Write(const Vec2& v, const WriteContext&) { return Json::array({FloatToJson(v.x), FloatToJson(v.y)}); }
};

template <>
struct Codec<Vec3> {
  static void Read(const Json& j, Vec3& out, ReadContext& ctx) {
    float v[3] = {0, 0, 0};
    // Two numbers are enough: [4, 5] gives {4, 5, 0}, with z coming from the zeros v starts with.
    ReadFloats(j, v, 2, 3, ctx);
    out = {v[0], v[1], v[2]};
  }
  static Json Write(const Vec3& v, const WriteContext&) {
    return Json::array({FloatToJson(v.x), FloatToJson(v.y), FloatToJson(v.z)});
  }
};

template <>
struct Codec<Color> {
  static void Read(const Json& j, Color& out, ReadContext& ctx);
  static Json Write(const Color& v, const WriteContext&);
};

template <>
struct Codec<LayerMask> {
  static void Read(const Json& j, LayerMask& out, ReadContext& ctx);
  static Json Write(const LayerMask& v, const WriteContext&);
};

// Works for a type with a string member `path`. Null and "" both mean no asset and skip the asset
// check; an empty path is written as null, which Read takes back.
template <class T>
struct AssetCodec {
  static void Read(const Json& j, T& out, ReadContext& ctx) {
    if (j.is_null()) {
      out.path.clear();
      return;
    }
    if (!j.is_string()) ctx.Fail(std::string("expected an asset path, got ") + JsonKindName(j));
    out.path = j.get<std::string>();
    if (!out.path.empty()) ctx.CheckAsset(out.path);
  }
  static Json Write(const T& v, const WriteContext&) { return v.path.empty() ? Json() : Json(v.path); }
};
template <>
struct Codec<Sprite> : AssetCodec<Sprite> {};
template <>
struct Codec<AudioClip> : AssetCodec<AudioClip> {};
template <>
struct Codec<Font> : AssetCodec<Font> {};

template <class T>
struct Codec<std::vector<T>> {
  static void Read(const Json& j, std::vector<T>& out, ReadContext& ctx) {
    if (!j.is_array()) ctx.Fail(std::string("expected a list, got ") + JsonKindName(j));
    out.clear();
    // The list gets its full size before any element is read. Handle codecs keep a reference to
    // their element until references are resolved, and growing the list step by step would move
    // elements and leave those references dangling. Clearing first makes every element start from
    // its default value.
    out.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      ReadContext::Scope s(ctx, i);
      Codec<T>::Read(j[i], out[i], ctx);
    }
  }
  static Json Write(const std::vector<T>& v, const WriteContext& ctx) {
    Json a = Json::array();
    for (const T& e : v) a.push_back(Codec<T>::Write(e, ctx));
    return a;
  }
};

template <class T, size_t N>
struct Codec<std::array<T, N>> {
  static void Read(const Json& j, std::array<T, N>& out, ReadContext& ctx) {
    // The length must match exactly; a short list is an error and does not leave the remaining
    // elements at their old values.
    if (!j.is_array() || j.size() != N) ctx.Fail("expected a list of " + std::to_string(N) + " values");
    for (size_t i = 0; i < N; ++i) {
      ReadContext::Scope s(ctx, i);
      Codec<T>::Read(j[i], out[i], ctx);
    }
  }
  static Json Write(const std::array<T, N>& v, const WriteContext& ctx) {
    Json a = Json::array();
    for (const T& e : v) a.push_back(Codec<T>::Write(e, ctx));
    return a;
  }
};

// Reads the fields of an object value into a record or component, one by one.
void ReadFields(const Json& j, void* owner, const std::vector<const FieldInfo*>& fields, const std::string& typeName,
                ReadContext& ctx);
Json WriteFields(const void* owner, const std::vector<FieldInfo>& fields, const WriteContext& ctx);

template <Record T>
struct Codec<T> {
  static void Read(const Json& j, T& out, ReadContext& ctx) {
    const RecordInfo& info = RecordTypeOf<T>();
    if (!j.is_object()) ctx.Fail("expected an object of " + info.name + " fields, got " + JsonKindName(j));
    std::vector<const FieldInfo*> fields;
    // Pointers into info.fields stay valid because RecordTypeOf returns a static that is not
    // changed after it is built.
    for (const FieldInfo& f : info.fields) fields.push_back(&f);
    // The owner travels as void* and RecordBuilder's accessor casts it straight back to T*, so it
    // must be the address of the T itself.
    ReadFields(j, &out, fields, info.name, ctx);
  }
  static Json Write(const T& v, const WriteContext& ctx) { return WriteFields(&v, RecordTypeOf<T>().fields, ctx); }
};

// References: {"ref": PATH} resolved after the build.
std::string ReadRefPath(const Json& j, ReadContext& ctx, std::string* componentClass);

template <>
struct Codec<Handle<GameObject>> {
  static void Read(const Json& j, Handle<GameObject>& out, ReadContext& ctx) {
    // Cleared at once, so that an old target is not visible while the new reference waits to be
    // resolved.
    out.reset();
    if (j.is_null()) return;
    std::string path = ReadRefPath(j, ctx, nullptr);
    // The callback writes through a reference to the field, so the field must stay at the same
    // address until references are resolved.
    ctx.DeferRef(path, [&out](GameObject& target, ReadContext&) { out = target.handle(); });
  }
  static Json Write(const Handle<GameObject>& v, const WriteContext& ctx) { return ctx.Ref(v.get()); }
};

const TypeInfo* FindType(ReadContext& ctx, const std::string& className);
Component* FindComponentFor(GameObject& target, const TypeInfo* byClass, const std::function<bool(Component*)>& fits);

template <class C>
  requires std::derived_from<C, Component>
struct Codec<Handle<C>> {
  // Works in two stages: an unknown class name fails while the field is being read, but whether
  // the target has a fitting component can be told only once the object is found, in the deferred
  // callback. The path is copied into the callback for its error message.
  static void Read(const Json& j, Handle<C>& out, ReadContext& ctx) {
    out.reset();
    if (j.is_null()) return;
    std::string cls;
    std::string path = ReadRefPath(j, ctx, &cls);
    const TypeInfo* byClass = nullptr;
    if (!cls.empty()) {
      byClass = FindType(ctx, cls);
      if (!byClass) ctx.Fail("unknown component class \"" + cls + "\"");
    }
    ctx.DeferRef(path, [&out, byClass, path](GameObject& target, ReadContext& c) {
      // The test accepts classes derived from C as well as C itself.
      Component* found = FindComponentFor(target, byClass, [](Component* x) { return dynamic_cast<C*>(x) != nullptr; });
      if (!found) c.Fail("\"" + path + "\" has no component of the field's type");
      out = found->handle<C>();
    });
  }
  static Json Write(const Handle<C>& v, const WriteContext& ctx) {
    C* c = v.get();
    if (!c) return Json();
    Json j = ctx.Ref(&c->gameObject());
    // Names the class reported by the component itself, not C, so a field typed to a base class
    // still shows which component it points at.
    j["component"] = c->Type().name;
    return j;
  }
};

template <>
struct Codec<ObjectTemplate> {
  static void Read(const Json& j, ObjectTemplate& out, ReadContext& ctx);
  static Json Write(const ObjectTemplate& v, const WriteContext& ctx);
};

void ReadEventCalls(const Json& j, EventBase& out, ReadContext& ctx);
Json WriteEventCalls(const EventBase& e, const WriteContext& ctx);

// Events filled by level data read and write their calls. Those filled by code are not set in
// level data; the dump shows how many listeners they have, and a copy carries none (null).
template <class... A>
struct Codec<Event<A...>> {
  static void Read(const Json& j, Event<A...>& out, ReadContext& ctx) {
    if (out.source() == EventSource::LevelData) return ReadEventCalls(j, out, ctx);
    if (!j.is_null()) ctx.Fail("is a callback list, subscribed by code, not set in level data");
  }
  static Json Write(const Event<A...>& v, const WriteContext& ctx) {
    if (v.source() == EventSource::LevelData) return WriteEventCalls(v, ctx);
    // Read accepts this null for an event filled by code and leaves the event as it is.
    if (ctx.mode() == WriteContext::Mode::Copy) return nullptr;
    return Json{{"listeners", v.size()}};
  }
};

// Only the presence of kWriteOnly counts, not its value. TypeBuilder::Field then drops the reader,
// but Codec<T> still needs a Read that compiles, because MakeField refers to it first.
template <class T>
concept WriteOnly = requires { Codec<T>::kWriteOnly; };

// Each function keeps its own copy of `access`, which maps an owner pointer to the field. `name`
// is captured by `bind` as a bare pointer, so it must outlive the FieldInfo, as a string literal
// does.
template <class M>
FieldInfo MakeField(const char* name, std::function<M&(void*)> access) {
  FieldInfo f;
  f.name = name;
  f.read = [access](void* o, const Json& j, ReadContext& ctx) { Codec<M>::Read(j, access(o), ctx); };
  f.write = [access](const void* o, const WriteContext& ctx) {
    // `access` takes only a non-const pointer. The cast is for finding the field; Write receives
    // it as const.
    return Codec<M>::Write(access(const_cast<void*>(o)), ctx);
  };
  if constexpr (std::is_base_of_v<EventBase, M>) {
    f.bind = [access, name](void* o, Component& c) { access(o).Bind(c, name); };
  }
  return f;
}

// Numbers inside a field value, checked against a range: each element on its own JSON path.
template <class M>
constexpr bool kRangedNumber =
    std::is_same_v<M, int> || std::is_same_v<M, float> || std::is_same_v<M, Vec2> || std::is_same_v<M, Vec3>;
// Looks one level into a container: a list of Vec2 qualifies, a list of lists of float does not. A
// std::string has size() and [0], but its char elements rule it out.
template <class M>
concept RangeCheckable = kRangedNumber<M> || requires(const M& m) {
  m.size();
  requires kRangedNumber<std::decay_t<decltype(m[0])>>;
};

// Recurses until it reaches single numbers. With the range 0 to 10, a list whose element 2 is {3,
// -1} opens scope 2, then scope 1 inside it, and checks -1 there, so the error points at that y.
// An empty list passes.
template <class M>
void CheckRange(const M& v, double lo, double hi, ReadContext& ctx) {
  if constexpr (std::is_same_v<M, int> || std::is_same_v<M, float>) {
    CheckInRange(v, lo, hi, ctx);
  } else if constexpr (std::is_same_v<M, Vec2>) {
    CheckRange(std::array<float, 2>{v.x, v.y}, lo, hi, ctx);
  } else if constexpr (std::is_same_v<M, Vec3>) {
    CheckRange(std::array<float, 3>{v.x, v.y, v.z}, lo, hi, ctx);
  } else {
    for (size_t i = 0; i < v.size(); ++i) {
      ReadContext::Scope s(ctx, i);
      CheckRange(v[i], lo, hi, ctx);
    }
  }
}

// Adds a range to the field a builder described last: Field("cellSize", &TileMap::cellSize_).Range(...)
// reads the value as before and then checks every number in it.
class FieldRanges final {
 public:
  template <class M>
  void Described(FieldInfo& field, std::function<M&(void*)> access) {
    // Points into the builder's vector of fields, so it holds only until the next field is added;
    // each Field() call sets it again. Static() and Method() leave it alone, so a Range() after
    // them still applies to the last Field().
    field_ = &field;
    check_ = nullptr;
    if constexpr (RangeCheckable<M>) {
      check_ = [access](void* o, double lo, double hi, ReadContext& ctx) { CheckRange(access(o), lo, hi, ctx); };
    }
  }
  // Throws std::logic_error when the last field holds no numbers (a mistake in a Describe()).
  void Range(double lo, double hi);

 private:
  FieldInfo* field_ = nullptr;
  std::function<void(void*, double, double, ReadContext&)> check_;
};

template <class T>
class RecordBuilder final {
 public:
  explicit RecordBuilder(RecordInfo& info) : info_(info) {}
  template <class C, class M>
  RecordBuilder& Field(const char* name, M C::*member) {
    std::function<M&(void*)> access = [member](void* o) -> M& { return static_cast<T*>(o)->*member; };
    info_.fields.push_back(MakeField<M>(name, access));
    // Taken after the push, since growing the vector may move the entries.
    ranges_.Described<M>(info_.fields.back(), access);
    return *this;
  }
  // Every number of the field just described must lie in [lo, hi].
  RecordBuilder& Range(double lo, double hi) {
    ranges_.Range(lo, hi);
    return *this;
  }

 private:
  RecordInfo& info_;
  FieldRanges ranges_;
};

template <Record T>
const RecordInfo& RecordTypeOf() {
  // Built on the first call and kept for the life of the program. DescribeRecord only stores
  // functions that look up nested records later, when a value is read or written, so a record may
  // hold a list of its own type without re-entering this initialiser.
  static const RecordInfo info = [] {
    RecordInfo r;
    RecordBuilder<T> b(r);
    T::DescribeRecord(b);
    return r;
  }();
  return info;
}

// Converts a called-by-name argument to the parameter type of an operation.
template <class A>
A ArgAs(const Value& v) {
  using D = std::decay_t<A>;
  // Const and reference are stripped first, so a `const int&` parameter is handled as int.
  if constexpr (std::is_same_v<D, bool>) {
    return v.AsBool();
  } else if constexpr (std::is_same_v<D, int>) {
    return v.AsInt();
  } else if constexpr (std::is_same_v<D, float>) {
    return v.AsFloat();
  } else if constexpr (std::is_same_v<D, std::string>) {
    return v.AsString();
  } else if constexpr (std::is_same_v<D, GameObject*>) {
    return v.AsObject();
  } else if constexpr (std::is_enum_v<D>) {
    return static_cast<D>(v.AsInt());
  } else {
    // The condition depends on D, so it fires only when an unsupported type gets here, not
    // whenever the template is parsed.
    static_assert(sizeof(D) == 0, "operations called by name take bool, int, float, string, object or enum");
  }
}

// Enumerations end up as Int, matching ArgAs, which converts them from AsInt(). Unsupported types
// also give Int here, but Method() uses ArgAs too, and that stops the build.
template <class A>
constexpr ArgKind ArgKindOf() {
  using D = std::decay_t<A>;
  if constexpr (std::is_same_v<D, bool>) return ArgKind::Bool;
  else if constexpr (std::is_same_v<D, float>) return ArgKind::Float;
  else if constexpr (std::is_same_v<D, std::string>) return ArgKind::String;
  else if constexpr (std::is_same_v<D, GameObject*>) return ArgKind::Object;
  else return ArgKind::Int;
}

template <class T>
class TypeBuilder final {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  // A field of this class (or one of its members declared in a base it describes itself).
  template <class C, class M>
  TypeBuilder& Field(const char* name, M C::*member) {
    static_assert(std::is_base_of_v<C, T>);
    std::function<M&(void*)> access = [member](void* o) -> M& {
      // The pointer passed in must be a Component*. Going through Component lets the compiler
      // adjust the address if T has other bases too; a direct cast from void* to T* would skip
      // that.
      return static_cast<T*>(static_cast<Component*>(o))->*member;
    };
    info_.fields.push_back(MakeField<M>(name, access));
    if constexpr (WriteOnly<M>) info_.fields.back().read = nullptr;
    ranges_.Described<M>(info_.fields.back(), access);
    return *this;
  }
  // Every number of the field just described must lie in [lo, hi].
  TypeBuilder& Range(double lo, double hi) {
    ranges_.Range(lo, hi);
    return *this;
  }
  // A static field, shown under "statics" in the dump.
  template <class M>
  TypeBuilder& Static(const char* name, M* variable) {
    // The owner is ignored, so any pointer will do, but `variable` must last as long as the type
    // information.
    info_.statics.push_back(MakeField<M>(name, [variable](void*) -> M& { return *variable; }));
    return *this;
  }
  template <class C, class R>
  TypeBuilder& Method(const char* name, R (C::*fn)()) {
    static_assert(std::is_base_of_v<C, T>);
    // The argument and the method's result are both dropped, so an event that carries a value can
    // still call an operation without parameters. Const methods do not match this signature.
    info_.methods.push_back({name, ArgKind::None, [fn](void* o, const Value&) {
                               (static_cast<T*>(static_cast<Component*>(o))->*fn)();
                             }});
    return *this;
  }
  template <class C, class R, class A>
  TypeBuilder& Method(const char* name, R (C::*fn)(A)) {
    static_assert(std::is_base_of_v<C, T>);
    info_.methods.push_back({name, ArgKindOf<A>(), [fn](void* o, const Value& v) {
                               (static_cast<T*>(static_cast<Component*>(o))->*fn)(ArgAs<A>(v));
                             }});
    return *this;
  }

 private:
  TypeInfo& info_;
  FieldRanges ranges_;
};

template <class T, class Base, bool Creatable>
TypeInfo BuildTypeInfo(const char* name) {
  TypeInfo info;
  info.name = name;
  info.cppType = &typeid(T);
  info.contactCalls = ContactCallsOf<T>();
  info.stepCalls = StepCallsOf<T>();
  // Asking for the base's description builds it first if needed; it is a static, so the pointer
  // stays valid. A class given as its own base gets no link.
  if constexpr (!std::is_same_v<T, Base>) info.base = &Base::StaticType();
  if constexpr (Creatable && !std::is_abstract_v<T>) {
    // make_shared is required because handles and lifetime tracking call shared_from_this().
    // Classes without a factory cannot be created this way.
    info.factory = [] { return std::static_pointer_cast<Component>(std::make_shared<T>()); };
  }
  TypeBuilder<T> b(info);
  T::Describe(b);
  return info;
}

}  // namespace engine
