#pragma once
// Makes a panel modal: while it blocks, every other button of the open scenes takes neither
// touches nor keys, so a key that two screens both use (Escape, Return) reaches only the
// panel on top. Blocks nest: each one gives back exactly the buttons it took.

#include <vector>

#include "platform/core/handle.h"

namespace engine {
class Button;
class GameObject;
class World;
}

class ButtonBlock final {
 public:
  ButtonBlock() = default;
  ButtonBlock(const ButtonBlock&) = delete;
  ButtonBlock& operator=(const ButtonBlock&) = delete;
  ~ButtonBlock() { Release(); }

  // Every interactable button outside `keep` (and its children) stops taking input.
  void Block(engine::World& world, const engine::GameObject* keep);
  void Release();
  bool blocking() const { return blocking_; }

 private:
  std::vector<engine::Handle<engine::Button>> blocked_;
  bool blocking_ = false;
};
