#pragma once
// Sound for the whole world: the sound players (AudioSource) play on it, and it holds the one
// music player and the master volumes. Headless runs, and runs where no audio device opens
// (one warning), use a silent back end that keeps the same books on game time.

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_source.h"
#include "platform/core/asset_refs.h"
#include "platform/core/system.h"

namespace engine {

class World;

class AudioSystem final : public System {
 public:
  AudioSystem(World& world, bool headless);
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  bool silent() const { return backend_->silent(); }
  void EndFrame(World& world) override;

  // Music: one track at a time; a new one replaces the last.
  void PlayMusic(const AudioClip& clip, float volume = 1, bool loop = true);
  void StopMusic();
  bool isMusicPlaying() const;

  // Master volumes (0..1): every sound player's volume and the music's are scaled by them.
  void SetSfxVolume(float volume);
  float sfxVolume() const { return sfxVolume_; }
  void SetMusicVolume(float volume);
  float musicVolume() const { return musicVolume_; }

  // For sound players: a clip loaded once per path (null, with one warning, if unreadable).
  std::shared_ptr<SoundData> Sound(const AudioClip& clip);
  AudioBackend& backend() { return *backend_; }

 private:
  std::shared_ptr<SoundData> Cached(const std::string& path, bool music);

  World& world_;
  std::unique_ptr<AudioBackend> backend_;
  std::unordered_map<std::string, std::shared_ptr<SoundData>> sounds_;
  std::unordered_map<std::string, std::shared_ptr<SoundData>> musics_;
  float sfxVolume_ = 1;
  float musicVolume_ = 1;
  float trackVolume_ = 1;
};

}  // namespace engine
