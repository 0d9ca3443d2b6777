// Sound players on the silent back end: the books a real mixer would keep, on game time.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "audio_fixture.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/core/log.h"

namespace engine::test {
namespace {

// One move of a scenario: act runs first, then the frames pass, then isPlaying is compared with
// playing. With 0 frames the effect must show at once.
struct Step {
  std::function<void(AudioSource&)> act;
  int frames;  // at 1/60 s, after the action
  bool playing;
};

struct PlayerCase {
  const char* name;
  std::vector<Step> steps;
};

void PrintTo(const PlayerCase& c, std::ostream* os) { *os << c.name; }

auto Play() { return [](AudioSource& s) { s.Play(); }; }
auto Nothing() { return [](AudioSource&) {}; }

// "half.wav" lasts 0.5 s = 30 frames.
const std::vector<PlayerCase> kCases = {
    {"PlaysForItsLength", {{Play(), 0, true}, {Nothing(), 29, true}, {Nothing(), 2, false}}},
    {"LoopPlaysOn", {{[](AudioSource& s) { s.SetLoop(true); s.Play(); }, 120, true}}},
    {"StopEndsIt", {{Play(), 5, true}, {[](AudioSource& s) { s.Stop(); }, 0, false}}},
    {"PlayAgainStartsOver", {{Play(), 20, true}, {Play(), 20, true}, {Nothing(), 11, false}}},
    {"PauseHoldsItsPlace",
     {{Play(), 15, true},
      {[](AudioSource& s) { s.Pause(); }, 120, false},
      {[](AudioSource& s) { s.UnPause(); }, 14, true},
      {Nothing(), 2, false}}},
    {"UnPauseWithoutPauseChangesNothing", {{Play(), 0, true}, {[](AudioSource& s) { s.UnPause(); }, 31, false}}},
    {"StopWhilePausedEndsIt",
     {{Play(), 1, true}, {[](AudioSource& s) { s.Pause(); }, 0, false}, {[](AudioSource& s) { s.Stop(); s.UnPause(); }, 0, false}}},
    {"OneShotCountsAsPlaying",
     {{[](AudioSource& s) { s.PlayOneShot(AudioClip{"tenth.wav"}); }, 5, true}, {Nothing(), 2, false}}},
    {"OneShotDoesNotCutTheClip",
     {{Play(), 0, true}, {[](AudioSource& s) { s.PlayOneShot(AudioClip{"tenth.wav"}); }, 20, true}, {Nothing(), 11, false}}},
    {"StopEndsOneShotsToo",
     {{[](AudioSource& s) { s.SetLoop(true); s.Play(); s.PlayOneShot(AudioClip{"long.wav"}); }, 1, true},
      {[](AudioSource& s) { s.Stop(); }, 0, false}}},
    {"NewClipStopsTheOldOne", {{Play(), 1, true}, {[](AudioSource& s) { s.SetClip(AudioClip{"long.wav"}); }, 0, false}}},
    {"SameClipKeepsPlaying", {{Play(), 1, true}, {[](AudioSource& s) { s.SetClip(AudioClip{"half.wav"}); }, 0, true}}},
    {"NoClipPlaysNothing", {{[](AudioSource& s) { s.SetClip(AudioClip{}); s.Play(); }, 0, false}}},
    {"DeactivatingStops", {{Play(), 1, true}, {[](AudioSource& s) { s.gameObject().SetActive(false); }, 0, false}}},
    {"InactivePlayerDoesNotStart",
     {{[](AudioSource& s) {
         // Both ways of starting a sound are tried on a disabled player; neither may count as
         // playing.
         s.SetEnabled(false);
         s.Play();
         s.PlayOneShot(AudioClip{"half.wav"});
       },
       0, false}}},
    {"PlayOnAwakeStartsWhenEnabled",
     {{[](AudioSource& s) {
         // The flag acts at the moment of enabling, so the player is switched off, marked and
         // switched on again.
         s.SetEnabled(false);
         s.SetPlayOnAwake(true);
         s.SetEnabled(true);
       },
       0, true}}},
};

class SoundPlayer : public testing::TestWithParam<PlayerCase> {};

// Steps run on one player in one scene, so time adds up. PauseHoldsItsPlace plays 15 frames, waits
// 120 that do not count, then plays 14 more: 29 of 30, still playing, and 2 more end it.
// PlayAgainStartsOver is still playing after 40 frames because the second Play counts from 0. The
// checks stay a frame away from the exact end, so rounding of 1/60 does not decide them.
TEST_P(SoundPlayer, KeepsTheBooks) {
  AudioScene scene;
  AudioSource& source = scene.AddSource("Player");
  int index = 0;
  for (const Step& step : GetParam().steps) {
    step.act(source);
    scene.Frames(step.frames);
    EXPECT_EQ(source.isPlaying(), step.playing) << "step " << index;
    ++index;
  }
}

INSTANTIATE_TEST_SUITE_P(Sequences, SoundPlayer, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<PlayerCase>& info) { return std::string(info.param.name); });

TEST(SoundPlayerVolume, ReachesPlayingSoundsAndOneShotsKeepTheirScale) {
  AudioScene scene;
  // A reference cast throws std::bad_cast on another back end, so the scene must stay headless, as
  // it is by default.
  auto& backend = dynamic_cast<NullAudioBackend&>(scene.audio->backend());
  AudioSource& source = scene.AddSource("Player", "long.wav");
  source.SetVolume(0.5f);
  source.Play();
  source.PlayOneShot(AudioClip{"long.wav"}, 0.5f);
  // The clip on the first channel, the one-shot on the second.
  EXPECT_FLOAT_EQ(backend.volumeOf({0, 1}), 0.5f);
  // The one-shot's own scale is multiplied by the player's volume: 0.5 * 0.5 = 0.25, and after the
  // clamp to 1 below it is 1 * 0.5 = 0.5.
  EXPECT_FLOAT_EQ(backend.volumeOf({1, 1}), 0.25f);
  source.SetVolume(2);  // clamped
  EXPECT_FLOAT_EQ(source.volume(), 1);
  EXPECT_FLOAT_EQ(backend.volumeOf({0, 1}), 1);
  EXPECT_FLOAT_EQ(backend.volumeOf({1, 1}), 0.5f);
}

TEST(SoundPlayerChannels, AFinishedPlayNeverAnswersForTheNextOnItsChannel) {
  AudioScene scene;
  AudioSource& first = scene.AddSource("First", "tenth.wav");
  AudioSource& second = scene.AddSource("Second", "long.wav");
  first.Play();
  // 0.1 s is 6 frames, so 10 are well past the end.
  scene.Frames(10);  // first is over; its channel is free
  second.Play();     // and taken here
  // The channel is busy again, but with another player's sound, so first must tell its own play
  // from the one now on the channel.
  EXPECT_FALSE(first.isPlaying());
  first.Stop();  // must not stop the second player's sound
  EXPECT_TRUE(second.isPlaying());
}

TEST(SoundClips, UnreadableClipWarnsOnceAndPlaysNothing) {
  AudioScene scene;
  AudioSource& source = scene.AddSource("Player", "missing.wav");
  LogCapture capture;
  source.Play();
  // Played twice to show that the second failure adds no further warning.
  source.Play();
  EXPECT_FALSE(source.isPlaying());
  int warnings = 0;
  for (const auto& line : capture.lines()) warnings += line.text.find("missing.wav") != std::string::npos;
  EXPECT_EQ(warnings, 1);
}

TEST(SoundClips, PathsLeavingTheAssetsFolderAreRefused) {
  AudioScene scene;
  AudioSource& source = scene.AddSource("Player", "../half.wav");
  LogCapture capture;
  source.Play();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(capture.Contains("../half.wav", LogLevel::Warning));
}

TEST(Music, OneTrackAtATimeWithItsVolumeScaledByTheMaster) {
  AudioScene scene;
  auto& backend = dynamic_cast<NullAudioBackend&>(scene.audio->backend());
  scene.audio->PlayMusic(AudioClip{"tenth.wav"}, 0.5f, true);
  // 30 frames are 0.5 s, five times the clip, so only the loop keeps it going.
  scene.Frames(30);
  EXPECT_TRUE(scene.audio->isMusicPlaying());
  scene.audio->SetMusicVolume(0.5f);
  // Track volume times master: 0.5 * 0.5 = 0.25. The master outlives StopMusic, so the next track
  // at 1 gives 0.5.
  EXPECT_FLOAT_EQ(backend.musicVolume(), 0.25f);
  scene.audio->StopMusic();
  EXPECT_FALSE(scene.audio->isMusicPlaying());
  scene.audio->PlayMusic(AudioClip{"tenth.wav"}, 1, false);
  EXPECT_FLOAT_EQ(backend.musicVolume(), 0.5f);
  // 7 frames are about 0.117 s, just past the 0.1 s of a track that does not loop.
  scene.Frames(7);
  EXPECT_FALSE(scene.audio->isMusicPlaying());
}

TEST(Music, SfxMasterVolumeIsClamped) {
  AudioScene scene;
  auto& backend = dynamic_cast<NullAudioBackend&>(scene.audio->backend());
  // -1 becomes 0 both in the stored value and in what reaches the back end.
  scene.audio->SetSfxVolume(-1);
  EXPECT_FLOAT_EQ(scene.audio->sfxVolume(), 0);
  EXPECT_FLOAT_EQ(backend.masterVolume(), 0);
}

TEST(AudioBackEnds, HeadlessIsSilentWithoutAWarning) {
  // Started before the scene, because the back end is chosen while the scene is being built.
  LogCapture capture;
  AudioScene scene(true);
  EXPECT_TRUE(scene.audio->silent());
  EXPECT_FALSE(capture.Contains("audio", LogLevel::Warning));
}

TEST(AudioBackEnds, NoAudioDeviceFallsBackToSilenceWithOneWarning) {
  // Must be set before the scene asks for a device.
  ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
  LogCapture capture;
  AudioScene scene(false);
  EXPECT_TRUE(scene.audio->silent());
  EXPECT_TRUE(capture.Contains("no audio device", LogLevel::Warning));
  AudioSource& source = scene.AddSource("Player");
  source.Play();
  // The fallback keeps its books like the headless one, so the game sees a sound playing though
  // none is heard.
  EXPECT_TRUE(source.isPlaying());
}

}  // namespace
}  // namespace engine::test
