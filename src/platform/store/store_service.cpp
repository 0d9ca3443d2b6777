/*
 * Finds a world's store service, or adds one over an in-memory database when there is none.
 */
#include "platform/store/store_service.h"

#include "platform/core/world.h"

namespace engine {

KeyValueStore& StoreOf(World& world) {
  if (auto* s = world.GetSystem<StoreService>()) return s->store();
  return world.AddSystem(std::make_unique<StoreService>(KeyValueStore::Open(":memory:")))->store();
}

}  // namespace engine
