#pragma once
// The key-value store as an engine subsystem, so game code reaches the one store of the run
// through its world: world().GetSystem<engine::StoreService>()->store().

#include <memory>

#include "platform/core/system.h"
#include "platform/store/key_value_store.h"

namespace engine {

class StoreService final : public System {
 public:
  explicit StoreService(std::unique_ptr<KeyValueStore> store) : store_(std::move(store)) {}
  KeyValueStore& store() { return *store_; }
  const KeyValueStore& store() const { return *store_; }

 private:
  std::unique_ptr<KeyValueStore> store_;
};

// The store of `world`; an in-memory one is added when the run has none (tests).
KeyValueStore& StoreOf(class World& world);

}  // namespace engine
