#pragma once
// A class's registered instance in the dump's "statics", written as its handle. The game sets
// it; level data never does.

#include "platform/core/codec.h"
#include "platform/core/singleton.h"

namespace engine {

template <class T, SingletonKind Kind>
struct Codec<Singleton<T, Kind>> {
  static constexpr bool kWriteOnly = true;
  static void Read(const Json&, Singleton<T, Kind>&, ReadContext& ctx) {
    ctx.Fail("is the registered instance, set by the game, not in level data");
  }
  static Json Write(const Singleton<T, Kind>& v, const WriteContext& ctx) {
    return Codec<Handle<T>>::Write(v.handle(), ctx);
  }
};

}  // namespace engine
