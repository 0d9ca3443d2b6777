#pragma once
// Named one-shot and looping sounds on a player of the object's own, heard only while the
// camera is within range, at the effects volume times each clip's own factor. A record may
// start by itself on the first frame; it then pauses and resumes with the camera's distance.

#include <string>
#include <vector>

#include "platform/core/asset_refs.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace engine {
class AudioSource;
class Camera;
template <class T>
class RecordBuilder;
}

class SoundSFX3D final : public engine::Component {
  HT_COMPONENT(SoundSFX3D, engine::Component)

 public:
  static constexpr const char* kErrorLoopWithPlayAwake =
      "Check Sound Loop Or Sound Play Awake, Can't Call Sound Play Awake why? auto Call";

  struct SoundProperty {
    engine::AudioClip aC;
    float volume = 1;
    static void DescribeRecord(engine::RecordBuilder<SoundProperty>& b);
  };
  struct TypeSound {
    std::string typeSound = "Type Sound";
    std::vector<SoundProperty> listSound = {SoundProperty{}};
    bool isLoop = false;
    bool isPlayAwake = false;
    static void DescribeRecord(engine::RecordBuilder<TypeSound>& b);
  };

  void PlaySoundSFX(std::string nameTypeSound);
  void StopSoundSFX(std::string nameTypeSound);
  void StopSoundSFX();
  void CustomVolumeSound(float volume);

  std::vector<TypeSound>& listTypeSound() { return _listTypeSound; }
  void SetRangeSound(float range) { _rangeSound = range; }
  engine::AudioSource* audioSource() const { return _audioSource.get(); }
  bool soundLoop() const { return isSoundLoop; }
  bool playAwake() const { return _isPlayAwake; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  // Squared distance to the camera, recorded in _distance.
  float CameraDistanceSqr();
  const SoundProperty& PickSound(const TypeSound& record);
  void UpdatePlayAwake(bool inRange);
  void UpdateSoundLoop(bool inRange);

  float _rangeSound = 10;
  std::vector<TypeSound> _listTypeSound;
  engine::Handle<engine::AudioSource> _audioSource;
  engine::Handle<engine::Camera> _camera;
  float _volumeGame = 1;
  float _volumeAudioClip = 1;
  engine::Vec2 _distance;
  bool isSoundLoop = false;
  bool _isPlayAwake = false;
  float _volumeSoundLoop = 1;
};
