/*
 * Keeps the two volumes, tells listeners about changes and plays music and effects on one looping
 * player. Awake claims the service, creates the player and reads the saved volumes. Each volume
 * setter clamps, stores and then notifies, and the music setter also starts or stops the player.
 * Changes reach the store only through SaveDataSound.
 */
#include "services/sound_game_manager.h"

#include <algorithm>

#include "platform/audio/audio_source.h"
#include "platform/core/codec.h"
#include "platform/core/world.h"
#include "platform/store/store_service.h"

HT_DEFINE_COMPONENT(SoundGameManager)

engine::ProcessSingleton<SoundGameManager> SoundGameManager::Instance;

// The names are the keys by which level data reaches these members, so renaming one breaks the
// data that uses it.
void SoundGameManager::Describe(engine::TypeBuilder<SoundGameManager>& t) {
  t.Field("_audioSource", &SoundGameManager::_audioSource)
      .Field("_volumeSFXCurrent", &SoundGameManager::_volumeSFXCurrent)
      .Field("_volumeBGCurrent", &SoundGameManager::_volumeBGCurrent)
      .Method("CustomVolumeSFXSound", &SoundGameManager::CustomVolumeSFXSound)
      .Method("CustomVolumeBGSound", &SoundGameManager::CustomVolumeBGSound)
      .Method("StopSoundBG2D", &SoundGameManager::StopSoundBG2D)
      .Method("SaveDataSound", &SoundGameManager::SaveDataSound);
}

void SoundGameManager::Awake() {
  // A second copy stops here, so it gets no player and leaves the game-wide sound interface
  // pointing at the first.
  if (!Instance.Register(*this)) return;
  IGameSound::Instance = handle<IGameSound>();
  engine::AudioSource* source = gameObject().AddComponent<engine::AudioSource>();
  source->SetPlayOnAwake(false);
  source->SetLoop(true);
  _audioSource = source->handle<engine::AudioSource>();
  const engine::KeyValueStore& store = engine::StoreOf(world());
  // A volume that was never saved reads as 1, and a stored value outside 0 to 1 is pulled back
  // into it.
  _volumeSFXCurrent = engine::Clamp(store.GetFloat(_nameVolumeSFX, 1), 0, 1);
  _volumeBGCurrent = engine::Clamp(store.GetFloat(_nameVolumeBG, 1), 0, 1);
}

void SoundGameManager::OnDestroy() {
  Instance.Release(*this);
  // The check keeps a copy's removal from clearing the interface of the service still in use.
  if (IGameSound::Instance == this) IGameSound::Instance.reset();
}

void SoundGameManager::AddListener(engine::Event<float>& list, const engine::Component& owner, VolumeListener fn,
                                   float current) {
  if (!fn) return;
  // This call must come before the move below, which empties fn.
  fn(current);  // a new listener hears the current volume at once
  list.Add(owner, std::move(fn));
}

void SoundGameManager::AddUpdateVolumeSFX(const engine::Component& owner, VolumeListener _updateVolumeSFX) {
  AddListener(_actionUpdateVolumeSFX, owner, std::move(_updateVolumeSFX), _volumeSFXCurrent);
}

void SoundGameManager::AddUpdateVolumeBG(const engine::Component& owner, VolumeListener _updateVolumeBG) {
  AddListener(_actionUpdateVolumeBG, owner, std::move(_updateVolumeBG), _volumeBGCurrent);
}

void SoundGameManager::RemoveUpdateVolumeSFX(const engine::Component& owner) {
  _actionUpdateVolumeSFX.Unsubscribe(owner);
}

void SoundGameManager::RemoveUpdateVolumeBG(const engine::Component& owner) {
  _actionUpdateVolumeBG.Unsubscribe(owner);
}

void SoundGameManager::CustomVolumeSFXSound(float volume) {
  // Listeners get the clamped value: a request for 1.5 stores and reports 1.
  _volumeSFXCurrent = engine::Clamp(volume, 0, 1);
  _actionUpdateVolumeSFX.Invoke(_volumeSFXCurrent);
}

void SoundGameManager::CustomVolumeBGSound(float volume) {
  _volumeBGCurrent = engine::Clamp(volume, 0, 1);
  _actionUpdateVolumeBG.Invoke(_volumeBGCurrent);
  engine::AudioSource* source = _audioSource.get();
  if (!source) return;
  // For the shared player the volume works as a switch: 0 stops it and anything above plays the
  // clip last set.
  if (_volumeBGCurrent != 0) {
    source->Play();
  } else {
    source->Stop();
  }
}

void SoundGameManager::PlayerSoundSFX2D(const engine::AudioClip& _audioClip) {
  engine::AudioSource* source = _audioSource.get();
  if (!source || _audioClip.empty() || _volumeSFXCurrent <= 0) return;
  // The effect is not set as the player's clip, so the music track stays in place.
  source->PlayOneShot(_audioClip);
}

void SoundGameManager::PlayerSoundBG2D(const engine::AudioClip& _audioClip) {
  engine::AudioSource* source = _audioSource.get();
  if (!source || _audioClip.empty()) return;
  // The clip is set even at volume 0, so that raising the music volume later starts this track.
  source->SetClip(_audioClip);
  if (_volumeBGCurrent > 0) source->Play();
}

void SoundGameManager::StopSoundBG2D() {
  if (engine::AudioSource* source = _audioSource.get()) source->Stop();
}

void SoundGameManager::SaveDataSound() {
  engine::KeyValueStore& store = engine::StoreOf(world());
  // Made before the writes and alive until the method returns, so it spans both volumes.
  engine::KeyValueStore::Batch batch(store);
  store.SetFloat(_nameVolumeSFX, _volumeSFXCurrent);
  store.SetFloat(_nameVolumeBG, _volumeBGCurrent);
}
