/*
 * Builds the world the audio tests run in: a folder of generated silent WAV files, a scene and an
 * audio system over them. The sounds are written before the world is made on that folder, and the
 * destructor drops the world before it deletes them. ScopedEnv puts back the environment a test
 * has changed.
 */
#include "audio_fixture.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <unistd.h>
#include <vector>

#include "platform/core/log.h"

namespace engine::test {

namespace {

// Low byte first, as WAV asks, whatever the host's order: 8000 = 0x1F40 goes out as 40 1F.
void Put16(std::ofstream& out, uint16_t v) {
  const char b[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
  out.write(b, 2);
}

void Put32(std::ofstream& out, uint32_t v) {
  Put16(out, static_cast<uint16_t>(v & 0xffff));
  Put16(out, static_cast<uint16_t>(v >> 16));
}

}  // namespace

void WriteWav(const std::filesystem::path& file, float seconds) {
  constexpr uint32_t kRate = 8000;
  const auto samples = static_cast<uint32_t>(seconds * static_cast<float>(kRate));
  const uint32_t bytes = samples * 2;
  std::ofstream out(file, std::ios::binary);
  out.write("RIFF", 4);
  // The 44-byte header without its first 8 bytes, plus the data: 0.5 s is 4000 samples or 8000
  // bytes, so 8036.
  Put32(out, 36 + bytes);
  out.write("WAVEfmt ", 8);
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, kRate);
  Put32(out, kRate * 2);
  Put16(out, 2);
  Put16(out, 16);
  out.write("data", 4);
  Put32(out, bytes);
  const std::vector<char> silence(bytes, 0);
  out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
}

ScopedEnv::ScopedEnv(const char* name, const char* value) : name_(name) {
  const char* old = std::getenv(name);
  had_ = old != nullptr;
  // Copied before setenv, which may overwrite what getenv points to.
  if (had_) old_ = old;
  setenv(name, value, 1);
}

ScopedEnv::~ScopedEnv() {
  if (had_) {
    setenv(name_.c_str(), old_.c_str(), 1);
  } else {
    unsetenv(name_.c_str());
  }
}

AudioScene::AudioScene(bool headless) {
  Log::SetStderr(false);
  // The process id keeps test programs running side by side apart.
  dir = std::filesystem::temp_directory_path() / ("herotrio_audio_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  WriteWav(dir / "half.wav", 0.5f);
  WriteWav(dir / "tenth.wav", 0.1f);
  WriteWav(dir / "long.wav", 3.0f);
  world = std::make_unique<World>(Project(), Assets(dir));
  world->CreateScene("Test");
  audio = world->AddSystem(std::make_unique<AudioSystem>(*world, headless));
}

AudioScene::~AudioScene() {
  world.reset();
  std::error_code ec;
  // Given an error_code, a failed removal is ignored instead of thrown out of the destructor.
  std::filesystem::remove_all(dir, ec);
  Log::SetStderr(true);
}

AudioSource& AudioScene::AddSource(const std::string& name, const std::string& clip) {
  GameObject& o = world->CreateObject(name);
  AudioSource& source = *o.AddComponent<AudioSource>();
  source.SetClip(AudioClip{clip});
  return source;
}

void AudioScene::Frames(int n) {
  for (int i = 0; i < n; ++i) world->Tick(1.0f / 60.0f);
}

}  // namespace engine::test
