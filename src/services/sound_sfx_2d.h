#pragma once
// Named effect sounds played through the sound service's shared player while the camera is
// horizontally near; each name may have several clips, one picked at random per play.

#include <string>
#include <vector>

#include "platform/core/asset_refs.h"
#include "platform/core/component.h"

namespace engine {
template <class T>
class RecordBuilder;
}

class SoundSFX2D final : public engine::Component {
  HT_COMPONENT(SoundSFX2D, engine::Component)

 public:
  struct TypeSound {
    std::string typeSound = "Type Sound";
    // A new record holds one empty entry, which plays nothing.
    std::vector<engine::AudioClip> _listAC = {engine::AudioClip{}};
    static void DescribeRecord(engine::RecordBuilder<TypeSound>& b);
  };

  void PlaySoundSFX(std::string nameTypeSound);
  void Start() override;

  std::vector<TypeSound>& listTypeSound() { return _listTypeSound; }
  float rangeSound() const { return _rangeSound; }
  void SetRangeSound(float range) { _rangeSound = range; }

 private:
  float _rangeSound = 10;
  std::vector<TypeSound> _listTypeSound;
  float _distance = 0;
};
