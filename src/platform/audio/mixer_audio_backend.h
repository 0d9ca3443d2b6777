#pragma once
// Sound through SDL2_mixer: effects on mixer channels (32, doubled when all are busy), music on
// the mixer's one music stream (WAV or OGG). Open() fails without an audio device.

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_backend.h"

namespace engine {

class MixerAudioBackend final : public AudioBackend {
 public:
  // Null, with the reason in `error`, when no audio device opens.
  static std::unique_ptr<MixerAudioBackend> Open(std::string& error);
  ~MixerAudioBackend() override;
  MixerAudioBackend(const MixerAudioBackend&) = delete;
  MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

  std::shared_ptr<SoundData> LoadSound(const std::filesystem::path& file, std::string& error) override;
  std::shared_ptr<SoundData> LoadMusic(const std::filesystem::path& file, std::string& error) override;

  Voice Play(const SoundData& sound, float volume, bool loop) override;
  void SetVolume(Voice voice, float volume) override;
  void Pause(Voice voice) override;
  void Resume(Voice voice) override;
  void Stop(Voice voice) override;
  bool IsAlive(Voice voice) const override;
  bool IsPaused(Voice voice) const override;
  void SetMasterVolume(float volume) override;

  void PlayMusic(const SoundData& music, float volume, bool loop) override;
  void StopMusic() override;
  void SetMusicVolume(float volume) override;
  bool IsMusicPlaying() const override;

  bool silent() const override { return false; }

  static constexpr int kChannels = 32;
  static constexpr int kMaxChannels = 256;

 private:
  MixerAudioBackend() = default;
  bool Owns(Voice voice) const;
  int PlayOnFreeChannel(const SoundData& sound, bool loop);

  std::vector<uint32_t> serials_;  // per channel: the serial of its last play
};

}  // namespace engine
