#pragma once
// A value handed to an operation called by name (designer-bound events, buttons, animation
// events): nothing, a bool, a number, a string or a scene object.

#include <string>
#include <variant>

#include "platform/core/handle.h"

namespace engine {

class GameObject;

struct Value {
  std::variant<std::monostate, bool, int, float, std::string, Handle<GameObject>> v;

  Value() = default;
  Value(bool b) : v(b) {}
  Value(int i) : v(i) {}
  Value(float f) : v(f) {}
  Value(std::string s) : v(std::move(s)) {}
  Value(const char* s) : v(std::string(s)) {}
  Value(Handle<GameObject> h) : v(std::move(h)) {}

  bool empty() const { return std::holds_alternative<std::monostate>(v); }
  bool AsBool() const;
  int AsInt() const;
  float AsFloat() const;
  std::string AsString() const;
  GameObject* AsObject() const;
};

}  // namespace engine
