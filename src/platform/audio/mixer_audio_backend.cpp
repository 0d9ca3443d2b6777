/*
 * Plays sound through SDL2_mixer, whose state is global to the process: Open starts it and the
 * destructor shuts it down. Loaded sounds own a mixer chunk or music handle and free it with their
 * last owner. Play raises the serial of the channel it gets and returns channel and serial as a
 * Voice. Later calls compare that serial with the channel's current one, so a voice whose channel
 * has gone to a newer sound does nothing.
 */
#include "platform/audio/mixer_audio_backend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <cmath>

#include "platform/core/math.h"

namespace engine {

namespace {

// 0.5 gives 64 of the mixer's 128, and 1.7 is clamped to 128. The clamp matters below zero too:
// the mixer takes a negative volume as a query and changes nothing.
int MixVolume(float volume) {
  return static_cast<int>(std::lround(Clamp(volume, 0, 1) * static_cast<float>(MIX_MAX_VOLUME)));
}

// Sole owner of the chunk: a copy would free it a second time, so copying is deleted.
class ChunkData final : public SoundData {
 public:
  explicit ChunkData(Mix_Chunk* c) : chunk(c) {}
  ~ChunkData() override { Mix_FreeChunk(chunk); }
  ChunkData(const ChunkData&) = delete;
  ChunkData& operator=(const ChunkData&) = delete;
  Mix_Chunk* chunk;
};

class MusicData final : public SoundData {
 public:
  explicit MusicData(Mix_Music* m) : music(m) {}
  ~MusicData() override { Mix_FreeMusic(music); }
  MusicData(const MusicData&) = delete;
  MusicData& operator=(const MusicData&) = delete;
  Mix_Music* music;
};

// Uses the device's format, not the file's, because the mixer converts chunks on loading. At 44100
// Hz, stereo, 16 bits, a second is 176400 bytes, so 352800 bytes last 2 s.
float ChunkSeconds(const Mix_Chunk& chunk) {
  int frequency = 0;
  int channels = 0;
  Uint16 format = 0;
  if (!Mix_QuerySpec(&frequency, &format, &channels)) return 0;
  const int bytesPerSecond = frequency * channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
  return bytesPerSecond > 0 ? static_cast<float>(chunk.alen) / static_cast<float>(bytesPerSecond) : 0;
}

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    // Copied before the shutdown calls, which may replace the mixer's error text.
    error = Mix_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend());
  // Sized by what the mixer granted, which may differ from kChannels.
  backend->serials_.assign(static_cast<size_t>(Mix_AllocateChannels(kChannels)), 0);
  return backend;
}

MixerAudioBackend::~MixerAudioBackend() {
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<SoundData> MixerAudioBackend::LoadSound(const std::filesystem::path& file, std::string& error) {
  // The file is opened here rather than by Mix_LoadWAV: SDL_mixer 2.6 leaks the SDL_RWops it
  // opens itself when the file is not a sound.
  SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
  if (!rw) {
    error = SDL_GetError();
    return nullptr;
  }
  // The 0 leaves `rw` open, so the close below serves success and failure alike.
  Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 0);
  SDL_RWclose(rw);
  if (!chunk) {
    error = Mix_GetError();
    return nullptr;
  }
  auto data = std::make_shared<ChunkData>(chunk);
  data->seconds = ChunkSeconds(*chunk);
  return data;
}

std::shared_ptr<SoundData> MixerAudioBackend::LoadMusic(const std::filesystem::path& file, std::string& error) {
  Mix_Music* music = Mix_LoadMUS(file.string().c_str());
  if (!music) {
    error = Mix_GetError();
    return nullptr;
  }
  auto data = std::make_shared<MusicData>(music);
  const double seconds = Mix_MusicDuration(music);
  // The mixer reports an unknown length as -1; it is stored as 0.
  data->seconds = seconds > 0 ? static_cast<float>(seconds) : 0;
  return data;
}

// If channel 3 was played with serial 5 and then reused with serial 6, voice {3, 5} no longer owns
// it.
bool MixerAudioBackend::Owns(Voice voice) const {
  return voice.valid() && static_cast<size_t>(voice.channel) < serials_.size() &&
         serials_[static_cast<size_t>(voice.channel)] == voice.serial;
}

// `sound` must come from LoadSound, as the cast is unchecked. Returns a negative number when no
// channel can be had, even after growing from 32 by doubling up to 256.
int MixerAudioBackend::PlayOnFreeChannel(const SoundData& sound, bool loop) {
  Mix_Chunk* chunk = static_cast<const ChunkData&>(sound).chunk;
  int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  const int count = static_cast<int>(serials_.size());
  if (channel < 0 && count < kMaxChannels) {
    // Every channel busy (paused players keep theirs): make room rather than drop the sound.
    serials_.resize(static_cast<size_t>(Mix_AllocateChannels(count * 2)), 0);
    channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  }
  return channel;
}

Voice MixerAudioBackend::Play(const SoundData& sound, float volume, bool loop) {
  const int channel = PlayOnFreeChannel(sound, loop);
  if (channel < 0) return {};
  // Set on each play, since a channel keeps the volume of its previous sound.
  Mix_Volume(channel, MixVolume(volume));
  uint32_t& serial = serials_[static_cast<size_t>(channel)];
  serial += 1;
  return {channel, serial};
}

void MixerAudioBackend::SetVolume(Voice voice, float volume) {
  if (Owns(voice)) Mix_Volume(voice.channel, MixVolume(volume));
}

void MixerAudioBackend::Pause(Voice voice) {
  if (IsAlive(voice)) Mix_Pause(voice.channel);
}

void MixerAudioBackend::Resume(Voice voice) {
  if (IsAlive(voice)) Mix_Resume(voice.channel);
}

void MixerAudioBackend::Stop(Voice voice) {
  if (IsAlive(voice)) Mix_HaltChannel(voice.channel);
}

// The mixer counts a paused channel as playing, so paused voices stay alive.
bool MixerAudioBackend::IsAlive(Voice voice) const { return Owns(voice) && Mix_Playing(voice.channel) != 0; }

bool MixerAudioBackend::IsPaused(Voice voice) const { return IsAlive(voice) && Mix_Paused(voice.channel) != 0; }

void MixerAudioBackend::SetMasterVolume(float volume) { Mix_MasterVolume(MixVolume(volume)); }

void MixerAudioBackend::PlayMusic(const SoundData& music, float volume, bool loop) {
  Mix_VolumeMusic(MixVolume(volume));
  // Music counts plays, so 1 is once; for channels above, 0 is once, as they count repeats.
  Mix_PlayMusic(static_cast<const MusicData&>(music).music, loop ? -1 : 1);
}

void MixerAudioBackend::StopMusic() { Mix_HaltMusic(); }

void MixerAudioBackend::SetMusicVolume(float volume) { Mix_VolumeMusic(MixVolume(volume)); }

bool MixerAudioBackend::IsMusicPlaying() const { return Mix_PlayingMusic() != 0; }

}  // namespace engine
