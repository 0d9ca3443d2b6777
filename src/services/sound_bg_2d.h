#pragma once
// Starts and stops a music track on the sound service's shared player; level data binds the
// operations to events (the menu's start, a level's start, the boss arena).

#include "platform/core/asset_refs.h"
#include "platform/core/component.h"

class SoundBG2D final : public engine::Component {
  HT_COMPONENT(SoundBG2D, engine::Component)

 public:
  void PlaySoundSFX();
  void StopSoundBG();

  const engine::AudioClip& soundBG() const { return _soundBG; }
  void SetSoundBG(const engine::AudioClip& clip) { _soundBG = clip; }

 private:
  engine::AudioClip _soundBG;
};
