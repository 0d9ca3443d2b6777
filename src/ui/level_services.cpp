#include "ui/level_services.h"

#include "platform/audio/audio_system.h"
#include "platform/core/world.h"

#if __has_include("services/sound_game_manager.h")
#include "services/sound_game_manager.h"
#define HT_WITH_SOUND_GAME_MANAGER 1
#endif
#if __has_include("services/admob_manager.h")
#include "services/admob_manager.h"
#define HT_WITH_ADMOB_MANAGER 1
#endif

namespace LevelServices {

namespace {

#ifdef HT_WITH_SOUND_GAME_MANAGER
SoundGameManager* Sound(engine::World& world) { return world.FindObjectOfType<SoundGameManager>(true); }

// The current volumes are read as a field or a getter, whichever the sound service offers.
template <class S>
float CurrentSFX(S& sound) {
  if constexpr (requires { sound.volumeSFXCurrent(); }) {
    return sound.volumeSFXCurrent();
  } else {
    return sound.volumeSFXCurrent;
  }
}

template <class S>
float CurrentBG(S& sound) {
  if constexpr (requires { sound.volumeBGCurrent(); }) {
    return sound.volumeBGCurrent();
  } else {
    return sound.volumeBGCurrent;
  }
}
#endif

#ifdef HT_WITH_ADMOB_MANAGER
AdmobManager* Ads(engine::World& world) { return world.FindObjectOfType<AdmobManager>(true); }
#endif

engine::AudioSystem* Audio(engine::World& world) { return world.GetSystem<engine::AudioSystem>(); }

}  // namespace

float VolumeSFX(engine::World& world) {
#ifdef HT_WITH_SOUND_GAME_MANAGER
  if (SoundGameManager* sound = Sound(world)) return CurrentSFX(*sound);
#endif
  engine::AudioSystem* audio = Audio(world);
  return audio ? audio->sfxVolume() : 1.0f;
}

void SetVolumeSFX(engine::World& world, float volume) {
#ifdef HT_WITH_SOUND_GAME_MANAGER
  if (SoundGameManager* sound = Sound(world)) {
    sound->CustomVolumeSFXSound(volume);
    return;
  }
#endif
  if (engine::AudioSystem* audio = Audio(world)) audio->SetSfxVolume(volume);
}

float VolumeBG(engine::World& world) {
#ifdef HT_WITH_SOUND_GAME_MANAGER
  if (SoundGameManager* sound = Sound(world)) return CurrentBG(*sound);
#endif
  engine::AudioSystem* audio = Audio(world);
  return audio ? audio->musicVolume() : 1.0f;
}

void SetVolumeBG(engine::World& world, float volume) {
#ifdef HT_WITH_SOUND_GAME_MANAGER
  if (SoundGameManager* sound = Sound(world)) {
    sound->CustomVolumeBGSound(volume);
    return;
  }
#endif
  if (engine::AudioSystem* audio = Audio(world)) audio->SetMusicVolume(volume);
}

void ShowBanner([[maybe_unused]] engine::World& world) {
#ifdef HT_WITH_ADMOB_MANAGER
  if (AdmobManager* ads = Ads(world)) ads->ShowBanner();
#endif
}

void HideBanner([[maybe_unused]] engine::World& world) {
#ifdef HT_WITH_ADMOB_MANAGER
  if (AdmobManager* ads = Ads(world)) ads->HideBanner();
#endif
}

void ShowInterstitialAd([[maybe_unused]] engine::World& world) {
#ifdef HT_WITH_ADMOB_MANAGER
  if (AdmobManager* ads = Ads(world)) ads->ShowInterstitialAd();
#endif
}

}  // namespace LevelServices
