#pragma once
// What the game flow needs of the sound service, which sits above it: the volumes are saved
// with the rest of the game's data. The sound service installs itself while it is the instance.

#include "platform/core/handle.h"

class IGameSound {
 public:
  virtual ~IGameSound() = default;
  virtual void SaveDataSound() = 0;

  // The run's sound service; empty before it is made. Weak: a removed service reads as gone.
  static inline engine::Handle<IGameSound> Instance;
};
