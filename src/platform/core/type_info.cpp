/*
 * Answers lookups by name over the class descriptions. Searches in a TypeInfo climb the base links
 * from the class itself, while TypeRegistry maps names to descriptions and also keeps them in
 * order of registration.
 */
#include "platform/core/type_info.h"

namespace engine {

const FieldInfo* RecordInfo::FindField(std::string_view n) const {
  for (const FieldInfo& f : fields) {
    if (f.name == n) return &f;
  }
  return nullptr;
}

const FieldInfo* TypeInfo::FindField(std::string_view n) const {
  // The derived class is searched first, so its field hides a base field of the same name.
  for (const TypeInfo* t = this; t; t = t->base) {
    for (const FieldInfo& f : t->fields) {
      if (f.name == n) return &f;
    }
  }
  return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view n) const {
  for (const TypeInfo* t = this; t; t = t->base) {
    for (const MethodInfo& m : t->methods) {
      if (m.name == n) return &m;
    }
  }
  return nullptr;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
  for (const TypeInfo* t = this; t; t = t->base) {
    if (t == &other) return true;
  }
  return false;
}

void TypeInfo::ForEachField(const std::function<void(const FieldInfo&)>& f) const {
  if (base) base->ForEachField(f);
  for (const FieldInfo& field : fields) f(field);
}

void TypeRegistry::Add(const TypeInfo& type) {
  // The first type added under a name stays, and a repeat is ignored. Only the pointer is kept, so
  // the description must outlive the registry.
  if (byName_.emplace(type.name, &type).second) ordered_.push_back(&type);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::All() const { return ordered_; }

}  // namespace engine
