#pragma once
// What plays sound: SDL2_mixer, or a silent back end that keeps the same books (headless runs,
// or no audio device). Sounds play on voices; a voice names a mixer channel and the play that
// started on it, so a channel reused by a later play never answers for an earlier one.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

// A sound file loaded once (a whole effect, or a music stream).
class SoundData {
 public:
  virtual ~SoundData() = default;
  // Length in seconds; 0 when unknown.
  float seconds = 0;
};

struct Voice {
  int channel = -1;
  uint32_t serial = 0;
  bool valid() const { return channel >= 0; }
  bool operator==(const Voice&) const = default;
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // Null (and an error in `error`) when the file cannot be read.
  virtual std::shared_ptr<SoundData> LoadSound(const std::filesystem::path& file, std::string& error) = 0;
  virtual std::shared_ptr<SoundData> LoadMusic(const std::filesystem::path& file, std::string& error) = 0;

  // An invalid voice when nothing could play it (every channel busy).
  virtual Voice Play(const SoundData& sound, float volume, bool loop) = 0;
  virtual void SetVolume(Voice voice, float volume) = 0;
  virtual void Pause(Voice voice) = 0;
  virtual void Resume(Voice voice) = 0;
  virtual void Stop(Voice voice) = 0;
  // Started and not yet over; a paused voice is still alive.
  virtual bool IsAlive(Voice voice) const = 0;
  virtual bool IsPaused(Voice voice) const = 0;
  // Scales every voice.
  virtual void SetMasterVolume(float volume) = 0;

  virtual void PlayMusic(const SoundData& music, float volume, bool loop) = 0;
  virtual void StopMusic() = 0;
  virtual void SetMusicVolume(float volume) = 0;
  virtual bool IsMusicPlaying() const = 0;

  // Real seconds since the last call; the silent back end ends its sounds by it.
  virtual void Advance(float /*seconds*/) {}
  virtual bool silent() const = 0;
};

}  // namespace engine
