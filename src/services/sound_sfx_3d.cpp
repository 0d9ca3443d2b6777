/*
 * Plays named sounds on one player that the object creates for itself, so its modes share a clip
 * and a volume. Start begins records marked to play by themselves, while PlaySoundSFX plays
 * one-shots or requests a loop. Update then measures the camera's distance each frame and drives
 * whichever continuous mode is on. The sound service supplies the effects volume through a
 * listener held while the component is enabled.
 */
#include "services/sound_sfx_3d.h"

#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/codec.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "services/sound_camera.h"
#include "services/sound_game_manager.h"

HT_DEFINE_COMPONENT(SoundSFX3D)

void SoundSFX3D::SoundProperty::DescribeRecord(engine::RecordBuilder<SoundProperty>& b) {
  b.Field("aC", &SoundProperty::aC).Field("volume", &SoundProperty::volume);
}

void SoundSFX3D::TypeSound::DescribeRecord(engine::RecordBuilder<TypeSound>& b) {
  b.Field("typeSound", &TypeSound::typeSound)
      .Field("listSound", &TypeSound::listSound)
      .Field("isLoop", &TypeSound::isLoop)
      .Field("isPlayAwake", &TypeSound::isPlayAwake);
}

// The cast on StopSoundSFX is needed to choose the overload that takes a name, as its address
// alone would be ambiguous.
void SoundSFX3D::Describe(engine::TypeBuilder<SoundSFX3D>& t) {
  t.Field("_rangeSound", &SoundSFX3D::_rangeSound)
      .Field("_listTypeSound", &SoundSFX3D::_listTypeSound)
      .Field("_audioSource", &SoundSFX3D::_audioSource)
      .Field("_volumeGame", &SoundSFX3D::_volumeGame)
      .Field("_volumeAudioClip", &SoundSFX3D::_volumeAudioClip)
      .Field("_distance", &SoundSFX3D::_distance)
      .Field("isSoundLoop", &SoundSFX3D::isSoundLoop)
      .Field("_isPlayAwake", &SoundSFX3D::_isPlayAwake)
      .Field("_volumeSoundLoop", &SoundSFX3D::_volumeSoundLoop)
      .Method("PlaySoundSFX", static_cast<void (SoundSFX3D::*)(std::string)>(&SoundSFX3D::PlaySoundSFX))
      .Method("StopSoundSFX", static_cast<void (SoundSFX3D::*)(std::string)>(&SoundSFX3D::StopSoundSFX))
      .Method("CustomVolumeSound", &SoundSFX3D::CustomVolumeSound);
}

void SoundSFX3D::Awake() {
  engine::AudioSource* source = gameObject().AddComponent<engine::AudioSource>();
  source->SetPlayOnAwake(false);
  source->SetLoop(true);
  _audioSource = source->handle<engine::AudioSource>();
  // Both flags are also level data fields; clearing them makes every run start with no sound in
  // progress.
  isSoundLoop = false;
  _isPlayAwake = false;
}

void SoundSFX3D::OnEnable() {
  if (SoundGameManager::Instance) {
    // The service calls a new listener at once, so _volumeGame is up to date before any sound
    // starts. Without a service it keeps its own value.
    SoundGameManager::Instance->AddUpdateVolumeSFX(*this, [this](float v) { CustomVolumeSound(v); });
  }
}

void SoundSFX3D::OnDisable() {
  // A requested loop does not return when the component is enabled again, whereas _isPlayAwake is
  // kept, so Update restarts that sound.
  isSoundLoop = false;
  if (engine::AudioSource* source = _audioSource.get()) source->Stop();
  if (SoundGameManager::Instance) SoundGameManager::Instance->RemoveUpdateVolumeSFX(*this);
}

// The record's list must not be empty. The result refers into that list, so it is valid only while
// the list is unchanged.
const SoundSFX3D::SoundProperty& SoundSFX3D::PickSound(const TypeSound& record) {
  const int index = world().random().Range(0, static_cast<int>(record.listSound.size()));
  return record.listSound[static_cast<size_t>(index)];
}

void SoundSFX3D::Start() {
  // Loaded with the level, not on the first play in the middle of it.
  if (engine::AudioSystem* audio = world().GetSystem<engine::AudioSystem>()) {
    for (const TypeSound& record : _listTypeSound) {
      for (const SoundProperty& sound : record.listSound) audio->Sound(sound.aC);
    }
  }
  engine::AudioSource* source = _audioSource.get();
  if (!source) return;
  for (const TypeSound& record : _listTypeSound) {
    // With one player, the last marked record is the one whose clip stays set.
    if (!record.isPlayAwake || record.listSound.empty()) continue;
    _isPlayAwake = true;
    const SoundProperty& sound = PickSound(record);
    _volumeSoundLoop = sound.volume;
    source->SetClip(sound.aC);
    source->SetVolume(_volumeGame * _volumeAudioClip);
    // Range is not checked here; the first Update pauses the sound if the camera is too far away.
    source->Play();
  }
}

// Callers compare this with the squared range, which saves a square root: for a range of 10 the
// limit is 100, so an offset of (6, 8) is just outside.
float SoundSFX3D::CameraDistanceSqr() {
  _distance = SoundCameraPosition(world(), _camera) - transform().position();
  return _distance.SqrMagnitude();
}

void SoundSFX3D::UpdatePlayAwake(bool inRange) {
  engine::AudioSource* source = _audioSource.get();
  if (inRange) {
    // A paused player resumes where it stopped; a stopped one starts again.
    if (!source->isPlaying()) {
      source->UnPause();
      if (!source->isPlaying()) source->Play();
    }
    // Set every frame, so a changed effects volume is heard at once: 0.5 times a clip factor of
    // 0.8 gives 0.4.
    source->SetVolume(_volumeGame * _volumeSoundLoop);
  } else if (source->isPlaying()) {
    source->Pause();
  }
}

void SoundSFX3D::UpdateSoundLoop(bool inRange) {
  engine::AudioSource* source = _audioSource.get();
  if (inRange) {
    source->SetVolume(_volumeGame * _volumeSoundLoop);
    if (!source->isPlaying()) source->Play();
  } else if (source->isPlaying()) {
    // Unlike the self-starting sound, a loop is stopped rather than paused, so it begins anew when
    // the camera returns.
    source->Stop();
  }
}

void SoundSFX3D::Update() {
  // The two update methods use the player without checking it and rely on this test.
  if (!_audioSource.get()) return;
  const bool inRange = CameraDistanceSqr() < _rangeSound * _rangeSound;
  // The self-starting sound comes first; the two modes would otherwise both steer the same player.
  if (_isPlayAwake) {
    UpdatePlayAwake(inRange);
  } else if (isSoundLoop) {
    UpdateSoundLoop(inRange);
  }
}

void SoundSFX3D::PlaySoundSFX(std::string nameTypeSound) {
  engine::AudioSource* source = _audioSource.get();
  if (!source) return;
  // Out of range or muted, a request is dropped, not kept for later; this holds for loops too.
  if (!(CameraDistanceSqr() < _rangeSound * _rangeSound) || !(_volumeGame > 0)) return;
  for (const TypeSound& record : _listTypeSound) {
    if (record.typeSound != nameTypeSound || record.listSound.empty()) continue;
    const SoundProperty& sound = PickSound(record);
    _volumeAudioClip = sound.volume;
    // A loop would replace the clip of the self-starting sound, so it is refused and the remaining
    // records are skipped.
    if (_isPlayAwake && record.isLoop) {
      engine::Log::Error(kErrorLoopWithPlayAwake);
      return;
    }
    if (record.isLoop) {
      source->SetClip(sound.aC);
      source->SetVolume(_volumeGame * _volumeAudioClip);
      // The loop is only requested here; the next Update starts the player if it is idle and the
      // camera is still in range.
      isSoundLoop = true;
      _volumeSoundLoop = _volumeAudioClip;
    } else {
      // The one-shot's scale is relative to the player's own volume, which a loop may have set.
      const float loudness = _volumeGame * _volumeAudioClip;
      // With effects at 0.5 and a clip factor of 0.8 the loudness is 0.4; on a player set to 0.5
      // the scale becomes 0.8. A player at 0 gets scale 0, which avoids dividing by zero.
      const float playerVolume = source->volume();
      source->PlayOneShot(sound.aC, playerVolume > 0 ? loudness / playerVolume : 0.0f);
    }
  }
}

// The name is ignored: there is one player, so whatever it plays stops.
void SoundSFX3D::StopSoundSFX(std::string) { StopSoundSFX(); }

// Stopping also ends a requested loop, which the frame step would otherwise start again.
void SoundSFX3D::StopSoundSFX() {
  isSoundLoop = false;
  if (engine::AudioSource* source = _audioSource.get()) source->Stop();
}

void SoundSFX3D::CustomVolumeSound(float volume) {
  // Stored even while nothing plays, because PlaySoundSFX and Update work out their loudness from
  // it.
  _volumeGame = volume;
  engine::AudioSource* source = _audioSource.get();
  if (source && source->isPlaying()) source->SetVolume(_volumeAudioClip * volume);
}
