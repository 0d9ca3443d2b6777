#pragma once
// Self-description of component classes and plain records: type name, base class, fields by
// their level-data names (designer-set and run-time state alike) and the operations level data
// may call by name. One description serves loading, copying, the state dump and calls by name.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/core/json.h"
#include "platform/core/value.h"

namespace engine {

class Component;
class GameObject;
class ReadContext;
class WriteContext;

struct FieldInfo {
  std::string name;
  // Reads a level-data value into the field; empty for fields level data may not set.
  std::function<void(void* owner, const Json& value, ReadContext& ctx)> read;
  std::function<Json(const void* owner, const WriteContext& ctx)> write;
  // Tells designer-bound events which component and field they belong to.
  std::function<void(void* owner, Component& component)> bind;
};

enum class ArgKind { None, Bool, Int, Float, String, Object };

struct MethodInfo {
  std::string name;
  ArgKind arg = ArgKind::None;
  std::function<void(void* self, const Value& arg)> invoke;
};

// Fields of a plain record (waypoints, bullet properties, ...).
struct RecordInfo {
  std::string name;
  std::vector<FieldInfo> fields;
  const FieldInfo* FindField(std::string_view n) const;
};

// The trigger and collision calls of a component, one bit each.
namespace contact_call {
inline constexpr uint8_t kTriggerEnter = 1u << 0;
inline constexpr uint8_t kTriggerStay = 1u << 1;
inline constexpr uint8_t kTriggerExit = 1u << 2;
inline constexpr uint8_t kCollisionEnter = 1u << 3;
inline constexpr uint8_t kCollisionStay = 1u << 4;
inline constexpr uint8_t kCollisionExit = 1u << 5;
inline constexpr uint8_t kAll = 0x3F;
}  // namespace contact_call

// The per-frame steps of a component, one bit each: the frame loop calls only the components
// whose class overrides a step.
namespace step_call {
inline constexpr uint8_t kUpdate = 1u << 0;
inline constexpr uint8_t kFixedUpdate = 1u << 1;
inline constexpr uint8_t kLateUpdate = 1u << 2;
inline constexpr uint8_t kAll = 0x07;
}  // namespace step_call

class TypeInfo final {
 public:
  std::string name;
  const TypeInfo* base = nullptr;
  // The C++ class described, and which contact calls and frame steps it overrides
  // (contact_call and step_call bits), so that contacts and the frame loop skip the components
  // that ignore them. All of them when not known.
  const std::type_info* cppType = nullptr;
  uint8_t contactCalls = contact_call::kAll;
  uint8_t stepCalls = step_call::kAll;
  std::function<std::shared_ptr<Component>()> factory;  // empty for abstract classes
  std::vector<FieldInfo> fields;                        // this class's own fields
  std::vector<FieldInfo> statics;                       // static fields, shown in the dump
  std::vector<MethodInfo> methods;

  const FieldInfo* FindField(std::string_view n) const;
  const MethodInfo* FindMethod(std::string_view n) const;
  bool IsA(const TypeInfo& other) const;
  // Base-class fields first, in declaration order.
  void ForEachField(const std::function<void(const FieldInfo&)>& f) const;
};

// Classes by name, for level data.
class TypeRegistry final {
 public:
  void Add(const TypeInfo& type);
  template <class T>
  void Add() {
    Add(T::StaticType());
  }
  const TypeInfo* Find(std::string_view name) const;
  std::vector<const TypeInfo*> All() const;

 private:
  std::unordered_map<std::string, const TypeInfo*> byName_;
  std::vector<const TypeInfo*> ordered_;
};

}  // namespace engine
