/*
 * Forwards the play and stop requests of level data to the sound service, and does nothing while
 * no service exists.
 */
#include "services/sound_bg_2d.h"

#include "platform/core/codec.h"
#include "services/sound_game_manager.h"

HT_DEFINE_COMPONENT(SoundBG2D)

void SoundBG2D::Describe(engine::TypeBuilder<SoundBG2D>& t) {
  t.Field("_soundBG", &SoundBG2D::_soundBG)
      .Method("PlaySoundSFX", &SoundBG2D::PlaySoundSFX)
      .Method("StopSoundBG", &SoundBG2D::StopSoundBG);
}

// Starts the music track, not an effect, whatever the name suggests.
void SoundBG2D::PlaySoundSFX() {
  if (SoundGameManager::Instance) SoundGameManager::Instance->PlayerSoundBG2D(_soundBG);
}

void SoundBG2D::StopSoundBG() {
  if (SoundGameManager::Instance) SoundGameManager::Instance->StopSoundBG2D();
}
