/*
 * Plays named effects through the sound service when the camera is near enough along x. Start
 * loads the clips, and PlaySoundSFX then checks the range, picks a clip from each record of that
 * name and hands it to the service, which drops empty clips and applies the mute.
 */
#include "services/sound_sfx_2d.h"

#include <cmath>

#include "platform/audio/audio_system.h"
#include "platform/core/codec.h"
#include "platform/core/world.h"
#include "services/sound_camera.h"
#include "services/sound_game_manager.h"

HT_DEFINE_COMPONENT(SoundSFX2D)

void SoundSFX2D::TypeSound::DescribeRecord(engine::RecordBuilder<TypeSound>& b) {
  b.Field("typeSound", &TypeSound::typeSound).Field("_listAC", &TypeSound::_listAC);
}

void SoundSFX2D::Describe(engine::TypeBuilder<SoundSFX2D>& t) {
  t.Field("_rangeSound", &SoundSFX2D::_rangeSound)
      .Field("_listTypeSound", &SoundSFX2D::_listTypeSound)
      .Field("_distance", &SoundSFX2D::_distance)
      .Method("PlaySoundSFX", &SoundSFX2D::PlaySoundSFX);
}

void SoundSFX2D::Start() {
  // Loaded with the level, not on the first play in the middle of it.
  engine::AudioSystem* audio = world().GetSystem<engine::AudioSystem>();
  if (!audio) return;
  for (const TypeSound& record : _listTypeSound) {
    for (const engine::AudioClip& clip : record._listAC) audio->Sound(clip);
  }
}

void SoundSFX2D::PlaySoundSFX(std::string nameTypeSound) {
  // Height is ignored. With a range of 10, a camera at x 14 hears an object at 5 (distance 9) but
  // not one at 4, as the limit itself is excluded.
  _distance = SoundCameraPosition(world()).x - transform().position().x;
  if (!(std::fabs(_distance) < _rangeSound)) return;
  SoundGameManager* manager = SoundGameManager::Instance;
  if (!manager) return;
  for (const TypeSound& record : _listTypeSound) {
    // Records sharing the name each play one clip, as the loop does not stop at the first match.
    if (record.typeSound != nameTypeSound || record._listAC.empty()) continue;
    const int count = static_cast<int>(record._listAC.size());
    // The empty check above guarantees a count of at least 1; with three clips the index is 0, 1
    // or 2.
    const int index = world().random().Range(0, count);
    manager->PlayerSoundSFX2D(record._listAC[static_cast<size_t>(index)]);
  }
}
