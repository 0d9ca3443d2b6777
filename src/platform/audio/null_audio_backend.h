#pragma once
// Plays nothing but keeps the books of a real mixer, on game time: a sound is playing until
// it is stopped or, when not looping, until its length has gone by (sounds whose length
// cannot be read end at the next frame). Headless runs use it so that they repeat exactly.

#include <vector>

#include "platform/audio/audio_backend.h"

namespace engine {

class NullAudioBackend final : public AudioBackend {
 public:
  std::shared_ptr<SoundData> LoadSound(const std::filesystem::path& file, std::string& error) override;
  std::shared_ptr<SoundData> LoadMusic(const std::filesystem::path& file, std::string& error) override;

  Voice Play(const SoundData& sound, float volume, bool loop) override;
  void SetVolume(Voice voice, float volume) override;
  void Pause(Voice voice) override;
  void Resume(Voice voice) override;
  void Stop(Voice voice) override;
  bool IsAlive(Voice voice) const override;
  bool IsPaused(Voice voice) const override;
  void SetMasterVolume(float volume) override { master_ = volume; }

  void PlayMusic(const SoundData& music, float volume, bool loop) override;
  void StopMusic() override { music_.busy = false; }
  void SetMusicVolume(float volume) override { music_.volume = volume; }
  bool IsMusicPlaying() const override { return music_.busy; }

  void Advance(float seconds) override;
  bool silent() const override { return true; }

  // What a real mixer would be set to; for tests.
  float volumeOf(Voice voice) const;
  float masterVolume() const { return master_; }
  float musicVolume() const { return music_.volume; }

 private:
  struct Slot {
    uint32_t serial = 0;
    bool busy = false;
    bool paused = false;
    bool loop = false;
    float remaining = 0;
    float volume = 1;
  };
  const Slot* Find(Voice voice) const;
  Slot* Find(Voice voice);
  static void Advance(Slot& slot, float seconds);

  // Room for the voices of a busy level from the start, so plays in play allocate nothing.
  std::vector<Slot> slots_ = std::vector<Slot>(kVoicesInAdvance);
  static constexpr size_t kVoicesInAdvance = 32;
  Slot music_;
  float master_ = 1;
};

}  // namespace engine
