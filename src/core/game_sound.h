#pragma once
// What the game flow needs of the sound service, which sits above it: the volumes are saved
// with the rest of the game's data. The sound service installs itself while it is the instance.

class IGameSound {
 public:
  virtual ~IGameSound() = default;
  virtual void SaveDataSound() = 0;

  // The run's sound service; null before it is made.
  static inline IGameSound* Instance = nullptr;
};
