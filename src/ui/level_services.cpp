/*
 * Routes volume and advertisement requests to the game's singletons, looked up anew on each call.
 * For volumes the sound manager comes first and the world's audio system second. Getters and
 * setters choose in the same order, so a volume is read from the place it was written to as long
 * as the manager does not come or go in between.
 */
#include "ui/level_services.h"

#include "platform/audio/audio_system.h"
#include "platform/core/world.h"
#include "services/admob_manager.h"
#include "services/sound_game_manager.h"

namespace LevelServices {

namespace {

// May be null, so each caller checks the result.
engine::AudioSystem* Audio(engine::World& world) { return world.GetSystem<engine::AudioSystem>(); }

}  // namespace

float VolumeSFX(engine::World& world) {
  if (SoundGameManager* sound = SoundGameManager::Instance) return sound->volumeSFXCurrent();
  engine::AudioSystem* audio = Audio(world);
  // With neither service the volume reads as full.
  return audio ? audio->sfxVolume() : 1.0f;
}

void SetVolumeSFX(engine::World& world, float volume) {
  if (SoundGameManager* sound = SoundGameManager::Instance) {
    // Only one of the two is written here: with a manager present, the engine's volume is not set
    // directly.
    sound->CustomVolumeSFXSound(volume);
  } else if (engine::AudioSystem* audio = Audio(world)) {
    audio->SetSfxVolume(volume);
  }
}

float VolumeBG(engine::World& world) {
  if (SoundGameManager* sound = SoundGameManager::Instance) return sound->volumeBGCurrent();
  engine::AudioSystem* audio = Audio(world);
  return audio ? audio->musicVolume() : 1.0f;
}

void SetVolumeBG(engine::World& world, float volume) {
  if (SoundGameManager* sound = SoundGameManager::Instance) {
    sound->CustomVolumeBGSound(volume);
  } else if (engine::AudioSystem* audio = Audio(world)) {
    audio->SetMusicVolume(volume);
  }
}

void ShowBanner() {
  if (AdmobManager* ads = AdmobManager::Instance) ads->ShowBanner();
}

void HideBanner() {
  if (AdmobManager* ads = AdmobManager::Instance) ads->HideBanner();
}

void ShowInterstitialAd() {
  if (AdmobManager* ads = AdmobManager::Instance) ads->ShowInterstitialAd();
}

}  // namespace LevelServices
