#pragma once
// The sound service of the whole run: one player for the music and for the effects that have
// no place in the world, the effects and music volumes (0 or up to 1, kept between runs), and
// the listeners told when a volume changes. Made in the first scene and kept across scene
// loads; copies in later scenes remove their own scene object.

#include <functional>
#include <memory>
#include <vector>

#include "core/game_sound.h"
#include "platform/core/asset_refs.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/handle.h"
#include "platform/core/singleton.h"

namespace engine {
class AudioSource;
}

class SoundGameManager final : public engine::Component, public IGameSound {
  HT_COMPONENT(SoundGameManager, engine::Component)

 public:
  using VolumeListener = std::function<void(float)>;

  static engine::ProcessSingleton<SoundGameManager> Instance;
  static constexpr const char* _nameVolumeSFX = "volumeSFX";
  static constexpr const char* _nameVolumeBG = "volumeBG";

  float GetVolumeSFXCurrent() const { return _volumeSFXCurrent; }
  float GetVolumeBGCurrent() const { return _volumeBGCurrent; }
  float volumeSFXCurrent() const { return _volumeSFXCurrent; }
  float volumeBGCurrent() const { return _volumeBGCurrent; }
  // A listener belongs to a component; a removed component's listener is never called.
  void AddUpdateVolumeSFX(const engine::Component& owner, VolumeListener _updateVolumeSFX);
  void AddUpdateVolumeBG(const engine::Component& owner, VolumeListener _updateVolumeBG);
  void RemoveUpdateVolumeSFX(const engine::Component& owner);
  void RemoveUpdateVolumeBG(const engine::Component& owner);
  void CustomVolumeSFXSound(float volume);
  void CustomVolumeBGSound(float volume);

  void PlayerSoundSFX2D(const engine::AudioClip& _audioClip);
  void PlayerSoundBG2D(const engine::AudioClip& _audioClip);
  void StopSoundBG2D();
  void SaveDataSound() override;

  // The shared player; null on a copy that removes itself.
  engine::AudioSource* audioSource() const { return _audioSource.get(); }

  void Awake() override;
  void OnDestroy() override;

 private:
  static void AddListener(engine::Event<float>& list, const engine::Component& owner, VolumeListener fn,
                          float current);

  // Subscribed by code: the volume buttons and the placed sounds.
  engine::Event<float> _actionUpdateVolumeSFX{engine::EventSource::Code};
  engine::Event<float> _actionUpdateVolumeBG{engine::EventSource::Code};
  engine::Handle<engine::AudioSource> _audioSource;
  float _volumeSFXCurrent = 1;
  float _volumeBGCurrent = 1;
};
