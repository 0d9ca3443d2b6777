#pragma once
// Self-description of component classes and plain records: type name, base class, fields by
// their level-data names (designer-set and run-time state alike) and the operations level data
// may call by name. One description serves loading, copying, the state dump and calls by name.

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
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

class TypeInfo final {
 public:
  std::string name;
  const TypeInfo* base = nullptr;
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
