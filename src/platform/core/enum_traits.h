#pragma once
// Names of enumeration values, for level data and the dump.

#include <span>
#include <string_view>

namespace engine {

struct EnumEntry {
  const char* name;
  int value;
};

// Specialise with: static std::span<const EnumEntry> Entries();
template <class E>
struct EnumTraits;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumTraits<E>::Entries(); };

template <NamedEnum E>
const char* EnumName(E value) {
  for (const EnumEntry& e : EnumTraits<E>::Entries()) {
    if (e.value == static_cast<int>(value)) return e.name;
  }
  return "?";
}

}  // namespace engine

// Declares the names of an enumeration; use at global scope after the enumeration.
#define HT_ENUM_NAMES(E, ...)                                          \
  template <>                                                          \
  struct engine::EnumTraits<E> {                                       \
    static std::span<const engine::EnumEntry> Entries() {              \
      static constexpr engine::EnumEntry entries[] = {__VA_ARGS__};    \
      return entries;                                                  \
    }                                                                  \
  };
