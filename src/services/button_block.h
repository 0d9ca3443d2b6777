#pragma once
// Makes a panel modal: while it blocks, every other button of the open scenes is disabled and
// takes neither touches, keys nor script actions, so a key or control name that two screens
// both use (Escape, Return, `back`) reaches only the panel on top. Blocks nest: each one
// gives back exactly the buttons it took.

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

  // Every enabled button outside `keep` (and its children) is disabled.
  void Block(engine::World& world, const engine::GameObject* keep);
  void Release();
  bool blocking() const { return blocking_; }

 private:
  std::vector<engine::Handle<engine::Button>> blocked_;
  bool blocking_ = false;
};
