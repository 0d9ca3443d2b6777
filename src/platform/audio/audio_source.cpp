/*
 * Turns play, pause and stop requests into calls on the audio system's back end, keeping one main
 * voice for the clip and a list of one-shot voices. Volume, pause and stop reach all of them
 * through ForEachVoice, and one paused flag covers the whole player. Without an audio system
 * nothing sounds, but the stored settings still change.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/audio/audio_system.h"
#include "platform/core/codec.h"
#include "platform/core/world.h"

namespace engine {

HT_DEFINE_COMPONENT(AudioSource)

void AudioSource::Describe(TypeBuilder<AudioSource>& t) {
  t.Field("clip", &AudioSource::clip_)
      .Field("loop", &AudioSource::loop_)
      .Field("volume", &AudioSource::volume_)
      .Field("playOnAwake", &AudioSource::playOnAwake_)
      .Method("Play", &AudioSource::Play)
      .Method("Stop", &AudioSource::Stop)
      .Method("Pause", &AudioSource::Pause)
      .Method("UnPause", &AudioSource::UnPause);
}

AudioSystem* AudioSource::system() const { return world().GetSystem<AudioSystem>(); }

// Asked just by the calls that start sound; pausing and stopping also work on an inactive object.
bool AudioSource::canPlay() const { return enabled() && !destroyed() && gameObject().activeInHierarchy(); }

template <class F>
void AudioSource::ForEachVoice(F f) {
  if (voice_.valid()) f(voice_, 1.0f);
  for (const auto& [voice, scale] : oneShots_) f(voice, scale);
}

void AudioSource::SetClip(const AudioClip& clip) {
  if (clip == clip_) return;
  if (AudioSystem* sys = system()) sys->backend().Stop(voice_);
  // Stops the main voice alone; one-shots play on.
  voice_ = {};
  clip_ = clip;
}

void AudioSource::SetVolume(float volume) {
  volume_ = Clamp(volume, 0, 1);
  AudioSystem* sys = system();
  if (!sys) return;
  // Each one-shot keeps its own scale, so volume 0.5 with scale 0.5 gives 0.25.
  ForEachVoice([&](Voice v, float scale) { sys->backend().SetVolume(v, volume_ * scale); });
}

void AudioSource::Play() {
  AudioSystem* sys = system();
  if (!sys || !canPlay()) return;
  AudioBackend& backend = sys->backend();
  backend.Stop(voice_);
  voice_ = {};
  // The pause covered the one-shots too, so they must resume here or they would stay stuck once
  // the flag is cleared.
  if (paused_) {
    paused_ = false;
    for (const auto& shot : oneShots_) backend.Resume(shot.first);
  }
  if (std::shared_ptr<SoundData> sound = sys->Sound(clip_)) voice_ = backend.Play(*sound, volume_, loop_);
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
  AudioSystem* sys = system();
  if (!sys || !canPlay()) return;
  std::shared_ptr<SoundData> sound = sys->Sound(clip);
  if (!sound) return;
  AudioBackend& backend = sys->backend();
  // Finished one-shots are dropped before a new one is added, which keeps the list from growing
  // with every shot.
  std::erase_if(oneShots_, [&](const auto& shot) { return !backend.IsAlive(shot.first); });
  const Voice voice = backend.Play(*sound, volume_ * volumeScale, false);
  if (voice.valid()) oneShots_.emplace_back(voice, volumeScale);
}

void AudioSource::Pause() {
  AudioSystem* sys = system();
  if (!sys) return;
  paused_ = true;
  ForEachVoice([&](Voice v, float) { sys->backend().Pause(v); });
}

void AudioSource::UnPause() {
  AudioSystem* sys = system();
  if (!sys || !paused_) return;
  paused_ = false;
  ForEachVoice([&](Voice v, float) { sys->backend().Resume(v); });
}

void AudioSource::Stop() {
  if (AudioSystem* sys = system()) ForEachVoice([&](Voice v, float) { sys->backend().Stop(v); });
  voice_ = {};
  oneShots_.clear();
  paused_ = false;
}

bool AudioSource::isPlaying() const {
  AudioSystem* sys = system();
  // The flag is tested first because the back end counts a paused voice as alive.
  if (!sys || paused_) return false;
  const AudioBackend& backend = sys->backend();
  if (backend.IsAlive(voice_)) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(), [&](const auto& shot) { return backend.IsAlive(shot.first); });
}

void AudioSource::OnEnable() {
  if (playOnAwake_) Play();
}

void AudioSource::OnDisable() { Stop(); }

// Harmless after OnDisable, as Stop has already forgotten its voices.
void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine
