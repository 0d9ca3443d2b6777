#pragma once
// A world with an audio system and an assets folder of generated sounds.

#include <filesystem>
#include <memory>
#include <string>

#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/world.h"

namespace engine::test {

// A silent 16-bit mono WAV of `seconds` at 8 kHz.
void WriteWav(const std::filesystem::path& file, float seconds);

// Sets an environment variable for the fixture's lifetime.
class ScopedEnv final {
 public:
  ScopedEnv(const char* name, const char* value);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_;
  std::string old_;
  bool had_;
};

class AudioScene {
 public:
  // Sounds "half.wav" (0.5 s), "tenth.wav" (0.1 s), "long.wav" (3 s).
  explicit AudioScene(bool headless = true);
  ~AudioScene();

  AudioSource& AddSource(const std::string& name, const std::string& clip = "half.wav");
  void Frames(int n);

  std::filesystem::path dir;
  std::unique_ptr<World> world;
  AudioSystem* audio = nullptr;
};

}  // namespace engine::test
