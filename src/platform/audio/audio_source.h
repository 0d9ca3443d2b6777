#pragma once
// A sound player on a scene object: a clip, loop, volume and play on awake; play (from the
// start), play once over whatever plays, pause, resume and stop. It keeps its mixer channel
// while it plays (paused included). Its object going inactive, or the player being disabled,
// stops it; playOnAwake starts it each time it is enabled.

#include <utility>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/core/asset_refs.h"
#include "platform/core/component.h"

namespace engine {

class AudioSystem;

class AudioSource final : public Component {
  HT_COMPONENT(AudioSource, Component)

 public:
  const AudioClip& clip() const { return clip_; }
  // A different clip stops what the player plays.
  void SetClip(const AudioClip& clip);
  bool loop() const { return loop_; }
  // Takes effect at the next Play.
  void SetLoop(bool loop) { loop_ = loop; }
  float volume() const { return volume_; }
  // 0..1; reaches the sounds already playing.
  void SetVolume(float volume);
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

  // Starts the clip from its beginning (again, if it plays already).
  void Play();
  // Plays `clip` once, over whatever this player plays, at volume × volumeScale.
  void PlayOneShot(const AudioClip& clip, float volumeScale = 1);
  void Pause();
  void UnPause();
  void Stop();
  // True while any of its sounds plays (a paused one does not).
  bool isPlaying() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  AudioSystem* system() const;
  bool canPlay() const;
  template <class F>
  void ForEachVoice(F f);

  AudioClip clip_;
  bool loop_ = false;
  float volume_ = 1;
  bool playOnAwake_ = false;

  Voice voice_;
  std::vector<std::pair<Voice, float>> oneShots_;  // voice, volume scale
  bool paused_ = false;
};

}  // namespace engine
