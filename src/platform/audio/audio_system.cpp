/*
 * Owns the back end and two caches of loaded sounds, one for effects and one for music. Effects
 * are handed to the sound players, which start them on the back end themselves, while music is
 * started here. Master volumes are clamped to 0..1 before they are applied.
 */
#include "platform/audio/audio_system.h"

#include "platform/audio/mixer_audio_backend.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/core/world.h"

namespace engine {

AudioSystem::AudioSystem(World& world, bool headless) : world_(world) {
  if (!headless) {
    std::string error;
    backend_ = MixerAudioBackend::Open(error);
    if (!backend_) Log::Warning("no audio device (" + error + "): the game runs silent");
  }
  // From here on the back end is never null, so the other methods use it unchecked.
  if (!backend_) backend_ = std::make_unique<NullAudioBackend>();
}

AudioSystem::~AudioSystem() {
  // Sounds go before the mixer closes.
  sounds_.clear();
  musics_.clear();
}

// Unscaled time keeps sound lengths independent of the game's time scale.
void AudioSystem::EndFrame(World& world) { backend_->Advance(world.time().unscaledDeltaTime); }

std::shared_ptr<SoundData> AudioSystem::Cached(const std::string& path, bool music) {
  // The loaders differ, so a path used both ways is loaded once for each.
  auto& cache = music ? musics_ : sounds_;
  auto it = cache.find(path);
  if (it != cache.end()) return it->second;
  std::shared_ptr<SoundData> data;
  std::string problem = world_.assets().Check(path);
  if (problem.empty()) {
    const auto file = world_.assets().Resolve(path);
    data = music ? backend_->LoadMusic(file, problem) : backend_->LoadSound(file, problem);
  }
  // Failures are cached too: one warning per path.
  if (!data) Log::Warning("cannot load sound \"" + path + "\": " + problem);
  cache.emplace(path, data);
  return data;
}

std::shared_ptr<SoundData> AudioSystem::Sound(const AudioClip& clip) {
  if (clip.empty()) return nullptr;
  return Cached(clip.path, false);
}

void AudioSystem::PlayMusic(const AudioClip& clip, float volume, bool loop) {
  if (clip.empty()) return;
  std::shared_ptr<SoundData> music = Cached(clip.path, true);
  // An unreadable track leaves the current music and its volume as they were.
  if (!music) return;
  // Kept apart from the master volume so either can change alone: track 0.5 under master 0.4 plays
  // at 0.2.
  trackVolume_ = volume;
  backend_->PlayMusic(*music, trackVolume_ * musicVolume_, loop);
}

void AudioSystem::StopMusic() { backend_->StopMusic(); }

bool AudioSystem::isMusicPlaying() const { return backend_->IsMusicPlaying(); }

void AudioSystem::SetSfxVolume(float volume) {
  sfxVolume_ = Clamp(volume, 0, 1);
  backend_->SetMasterVolume(sfxVolume_);
}

void AudioSystem::SetMusicVolume(float volume) {
  musicVolume_ = Clamp(volume, 0, 1);
  backend_->SetMusicVolume(trackVolume_ * musicVolume_);
}

}  // namespace engine
