// Sound players on SDL2_mixer, through the dummy audio driver. Only looping sounds are checked
// for playing: the driver plays in real time.

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "audio_fixture.h"
#include "platform/core/log.h"

namespace engine::test {
namespace {

// Order matters: the driver is set before the scene opens its audio and restored after the scene
// is gone, since members are destroyed in reverse.
class Mixer : public testing::Test {
 protected:
  ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};
  AudioScene scene{false};
};

TEST_F(Mixer, OpensOnTheDummyDevice) { EXPECT_FALSE(scene.audio->silent()); }

TEST_F(Mixer, LoopingPlayerPlaysPausesAndStops) {
  // The clip lasts 0.1 s of real time, so without the loop it could end between two checks.
  AudioSource& source = scene.AddSource("Player", "tenth.wav");
  source.SetLoop(true);
  source.Play();
  EXPECT_TRUE(source.isPlaying());
  source.Pause();
  EXPECT_FALSE(source.isPlaying());
  source.UnPause();
  EXPECT_TRUE(source.isPlaying());
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(Mixer, MorePlayersThanChannelsAllKeepTheirOwn) {
  std::vector<AudioSource*> sources;
  // SDL_mixer starts with 8 channels, so 40 players need more. Pausing number 3 or stopping number
  // 0 must not touch another player's sound.
  for (int i = 0; i < 40; ++i) {
    AudioSource& s = scene.AddSource("Player" + std::to_string(i), "tenth.wav");
    s.SetLoop(true);
    s.Play();
    sources.push_back(&s);
  }
  sources[3]->Pause();
  for (int i = 0; i < 40; ++i) EXPECT_EQ(sources[static_cast<size_t>(i)]->isPlaying(), i != 3) << i;
  sources[0]->Stop();
  EXPECT_TRUE(sources[39]->isPlaying());
}

TEST_F(Mixer, MusicLoopsUntilStopped) {
  // Music is played by the system itself and needs no AudioSource.
  scene.audio->PlayMusic(AudioClip{"tenth.wav"}, 1, true);
  EXPECT_TRUE(scene.audio->isMusicPlaying());
  scene.audio->SetMusicVolume(0.5f);
  scene.audio->StopMusic();
  EXPECT_FALSE(scene.audio->isMusicPlaying());
}

TEST_F(Mixer, UnreadableSoundWarns) {
  // The file exists but holds no audio, so loading fails on its content rather than on a missing
  // path.
  std::ofstream(scene.dir / "broken.wav") << "not a sound";
  LogCapture capture;
  AudioSource& source = scene.AddSource("Player", "broken.wav");
  source.Play();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(capture.Contains("cannot load sound \"broken.wav\"", LogLevel::Warning));
}

}  // namespace
}  // namespace engine::test
