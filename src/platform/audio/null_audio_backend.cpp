/*
 * Stands in for a mixer with a list of slots whose remaining time Advance counts down. Play takes
 * the first free slot, raises its serial and returns index and serial as a Voice. The other voice
 * calls go through Find, which gives null once the slot is free or reused. Music has a slot of its
 * own, without a serial.
 */
#include "platform/audio/null_audio_backend.h"

#include <SDL2/SDL_audio.h>

#include <system_error>

namespace engine {

namespace {

// The length of a WAV file read from its header and data; 0 for other files.
float WavSeconds(const std::filesystem::path& file) {
  SDL_AudioSpec spec;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(file.string().c_str(), &spec, &buffer, &length)) return 0;
  // Just the length and format are needed, and both are already filled in.
  SDL_FreeWAV(buffer);
  const int bytesPerSecond = spec.freq * spec.channels * static_cast<int>(SDL_AUDIO_BITSIZE(spec.format) / 8);
  return bytesPerSecond > 0 ? static_cast<float>(length) / static_cast<float>(bytesPerSecond) : 0;
}

// A file that exists but is no readable WAV still loads, with length 0. The error_code overload
// keeps file system errors from throwing; they count as a missing file.
std::shared_ptr<SoundData> Load(const std::filesystem::path& file, std::string& error) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    error = "no such file";
    return nullptr;
  }
  auto data = std::make_shared<SoundData>();
  data->seconds = WavSeconds(file);
  return data;
}

}  // namespace

std::shared_ptr<SoundData> NullAudioBackend::LoadSound(const std::filesystem::path& file, std::string& error) {
  return Load(file, error);
}

std::shared_ptr<SoundData> NullAudioBackend::LoadMusic(const std::filesystem::path& file, std::string& error) {
  return Load(file, error);
}

const NullAudioBackend::Slot* NullAudioBackend::Find(Voice voice) const {
  if (!voice.valid() || static_cast<size_t>(voice.channel) >= slots_.size()) return nullptr;
  const Slot& slot = slots_[static_cast<size_t>(voice.channel)];
  return slot.busy && slot.serial == voice.serial ? &slot : nullptr;
}

NullAudioBackend::Slot* NullAudioBackend::Find(Voice voice) {
  return const_cast<Slot*>(static_cast<const NullAudioBackend*>(this)->Find(voice));
}

Voice NullAudioBackend::Play(const SoundData& sound, float volume, bool loop) {
  size_t channel = 0;
  while (channel < slots_.size() && slots_[channel].busy) ++channel;
  // Growing may move the slots, so the reference is taken afterwards.
  if (channel == slots_.size()) slots_.emplace_back();
  Slot& slot = slots_[channel];
  // Stop leaves the serial alone; raising it here keeps a voice from slot 0's first play (serial
  // 1) from matching its second (serial 2).
  slot.serial += 1;
  slot.busy = true;
  slot.paused = false;
  slot.loop = loop;
  slot.remaining = sound.seconds;
  slot.volume = volume;
  return {static_cast<int>(channel), slot.serial};
}

void NullAudioBackend::SetVolume(Voice voice, float volume) {
  if (Slot* s = Find(voice)) s->volume = volume;
}

void NullAudioBackend::Pause(Voice voice) {
  if (Slot* s = Find(voice)) s->paused = true;
}

void NullAudioBackend::Resume(Voice voice) {
  if (Slot* s = Find(voice)) s->paused = false;
}

void NullAudioBackend::Stop(Voice voice) {
  if (Slot* s = Find(voice)) s->busy = false;
}

bool NullAudioBackend::IsAlive(Voice voice) const { return Find(voice) != nullptr; }

bool NullAudioBackend::IsPaused(Voice voice) const {
  const Slot* s = Find(voice);
  return s && s->paused;
}

float NullAudioBackend::volumeOf(Voice voice) const {
  const Slot* s = Find(voice);
  return s ? s->volume : 0;
}

void NullAudioBackend::PlayMusic(const SoundData& music, float volume, bool loop) {
  music_.busy = true;
  music_.paused = false;
  music_.loop = loop;
  music_.remaining = music.seconds;
  music_.volume = volume;
}

// Paused slots keep their remaining time and looping ones never run out. With 0.5 s left and steps
// of 0.2 s, the third step frees the slot; a length of 0 ends at the first step.
void NullAudioBackend::Advance(Slot& slot, float seconds) {
  if (!slot.busy || slot.paused || slot.loop) return;
  slot.remaining -= seconds;
  if (slot.remaining <= 0) slot.busy = false;
}

void NullAudioBackend::Advance(float seconds) {
  for (Slot& slot : slots_) Advance(slot, seconds);
  Advance(music_, seconds);
}

}  // namespace engine
