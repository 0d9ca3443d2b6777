/*
 * Reads the held variant as the kind asked for. Bool, int and float convert into one another; a
 * kind that does not convert gives false, zero, an empty string or null.
 */
#include "platform/core/value.h"

#include "platform/core/game_object.h"

namespace engine {

bool Value::AsBool() const {
  if (auto* b = std::get_if<bool>(&v)) return *b;
  if (auto* i = std::get_if<int>(&v)) return *i != 0;
  if (auto* f = std::get_if<float>(&v)) return *f != 0;
  return false;
}

int Value::AsInt() const {
  if (auto* i = std::get_if<int>(&v)) return *i;
  // The cast drops the fraction, so 0.5 reads as 0 here although AsBool calls it true.
  if (auto* f = std::get_if<float>(&v)) return static_cast<int>(*f);
  if (auto* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
  return 0;
}

float Value::AsFloat() const {
  if (auto* f = std::get_if<float>(&v)) return *f;
  if (auto* i = std::get_if<int>(&v)) return static_cast<float>(*i);
  if (auto* b = std::get_if<bool>(&v)) return *b ? 1.0f : 0.0f;
  return 0;
}

std::string Value::AsString() const {
  if (auto* s = std::get_if<std::string>(&v)) return *s;
  return {};
}

GameObject* Value::AsObject() const {
  if (auto* h = std::get_if<Handle<GameObject>>(&v)) return h->get();
  return nullptr;
}

}  // namespace engine
