// The sound service, the music and effect players, and the volumes kept between runs.

#include <gtest/gtest.h>

#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "service_world.h"
#include "services/sound_bg_2d.h"
#include "services/sound_game_manager.h"
#include "services/sound_sfx_2d.h"
#include "services/sound_sfx_3d.h"

namespace service_test {
namespace {

const engine::AudioClip kClick{"sounds/sfx_click.wav"};
const engine::AudioClip kMusic{"sounds/music_menu.wav"};
const engine::AudioClip kLoop{"sounds/sfx_explosion.wav"};

class Sound : public testing::Test {
 protected:
  // Creates a fresh scene, then the manager; nothing has ticked yet when it returns.
  SoundGameManager& Start() {
    w.EmptyScene();
    return *w.Add("Sound").AddComponent<SoundGameManager>();
  }
  ServiceWorld w;
};

TEST_F(Sound, VolumesAreReadFromTheStoreAndClamped) {
  struct Case {
    const char* name;
    bool stored;
    float value, expected;
  };
  // An absent key means full volume, while a stored 0 stays muted. Values outside 0 to 1 are
  // clamped: 3 becomes 1 and -2 becomes 0.
  for (const Case& c : {Case{"absent", false, 0, 1}, Case{"half", true, 0.5f, 0.5f}, Case{"above", true, 3, 1},
                        Case{"below", true, -2, 0}, Case{"muted", true, 0, 0}}) {
    SCOPED_TRACE(c.name);
    ServiceWorld s;
    // The values are stored before the manager is added and no frame runs afterwards, so the
    // volumes must be right as soon as the component exists.
    if (c.stored) {
      s.store().SetFloat("volumeSFX", c.value);
      s.store().SetFloat("volumeBG", c.value);
    }
    s.EmptyScene();
    auto& sound = *s.Add("Sound").AddComponent<SoundGameManager>();
    EXPECT_EQ(sound.GetVolumeSFXCurrent(), c.expected);
    EXPECT_EQ(sound.GetVolumeBGCurrent(), c.expected);
  }
}

TEST_F(Sound, SavingWritesBothVolumesUnderTheirKeys) {
  SoundGameManager& sound = Start();
  sound.CustomVolumeSFXSound(0);
  sound.CustomVolumeBGSound(0.25f);
  sound.SaveDataSound();
  // The fallback -1 lies outside the volume range, so a key that was never written cannot pass for
  // the expected 0.
  EXPECT_EQ(w.store().GetFloat("volumeSFX", -1), 0);
  EXPECT_EQ(w.store().GetFloat("volumeBG", -1), 0.25f);
}

TEST_F(Sound, MusicStopsAtVolumeZeroAndStartsAgainAtOne) {
  SoundGameManager& sound = Start();
  engine::AudioSource& player = *sound.audioSource();
  sound.PlayerSoundBG2D(kMusic);
  EXPECT_TRUE(player.isPlaying());
  sound.CustomVolumeBGSound(0);
  EXPECT_FALSE(player.isPlaying());
  sound.PlayerSoundBG2D(kMusic);
  EXPECT_FALSE(player.isPlaying()) << "a new track waits while the music is muted";
  // No new play request is made here: the track asked for while muted was kept, and raising the
  // volume starts it.
  sound.CustomVolumeBGSound(1);
  EXPECT_TRUE(player.isPlaying());
  EXPECT_EQ(player.clip(), kMusic);
  sound.StopSoundBG2D();
  EXPECT_FALSE(player.isPlaying());
}

TEST_F(Sound, TheMusicPlayerSoundsFromABackgroundComponent) {
  SoundGameManager& sound = Start();
  // The component is given no reference to the manager, yet what it plays sounds from the
  // manager's own audio source.
  auto& bg = *w.Add("Music").AddComponent<SoundBG2D>();
  bg.SetSoundBG(kMusic);
  bg.PlaySoundSFX();
  EXPECT_TRUE(sound.audioSource()->isPlaying());
  bg.StopSoundBG();
  EXPECT_FALSE(sound.audioSource()->isPlaying());
}

TEST_F(Sound, EffectsPlayOnlyAboveZeroAndOnlyWithAClip) {
  SoundGameManager& sound = Start();
  engine::AudioSource& player = *sound.audioSource();
  // With nothing stored the effects volume is 1, so only the missing clip can keep this silent.
  sound.PlayerSoundSFX2D(engine::AudioClip{});
  EXPECT_FALSE(player.isPlaying());
  sound.CustomVolumeSFXSound(0);
  sound.PlayerSoundSFX2D(kClick);
  EXPECT_FALSE(player.isPlaying());
  sound.CustomVolumeSFXSound(1);
  sound.PlayerSoundSFX2D(kClick);
  EXPECT_TRUE(player.isPlaying());
}

TEST_F(Sound, ListenersHearTheCurrentVolumeAtOnceThenEveryChangeUntilRemoved) {
  SoundGameManager& sound = Start();
  sound.CustomVolumeSFXSound(0.5f);
  auto& owner = *w.Add("Listener").AddComponent<SoundBG2D>();
  std::vector<float> heard;
  // Adding a listener calls it at once with 0.5. The owner is the key by which it is removed
  // later.
  sound.AddUpdateVolumeSFX(owner, [&](float v) { heard.push_back(v); });
  // Listeners get the clamped value, so 2 is heard as 1. The music change and the change after
  // removal add nothing, which leaves 0.5 and 1.
  sound.CustomVolumeSFXSound(2);
  sound.CustomVolumeBGSound(0);  // the other list
  sound.RemoveUpdateVolumeSFX(owner);
  sound.CustomVolumeSFXSound(0);
  EXPECT_EQ(heard, (std::vector<float>{0.5f, 1}));
}

TEST_F(Sound, ARemovedOwnerIsNeverCalled) {
  SoundGameManager& sound = Start();
  engine::GameObject& o = w.Add("Listener");
  auto& owner = *o.AddComponent<SoundBG2D>();
  int calls = 0;
  // Adding already calls the listener once, and that is the single call counted at the end.
  sound.AddUpdateVolumeBG(owner, [&](float) { ++calls; });
  w.world->Destroy(o);
  // The frame lets the destruction finish; `owner` must not be used after it.
  w.Frames(1);
  sound.CustomVolumeBGSound(0);
  EXPECT_EQ(calls, 1);
}

TEST_F(Sound, AFlatEffectPlaysOnlyWithinItsRangeSideways) {
  struct Case {
    engine::Vec2 position;
    float volume;
    bool plays;
  };
  // The camera is at x = 0 and the range is 10, exclusive on both sides: 9.9 plays, 10 and -10 do
  // not. Height is ignored, so 100 units up still plays. The last case is in range but muted.
  const Case cases[] = {{{0, 0}, 1, true},    {{9.9f, 0}, 1, true},  {{10, 0}, 1, false}, {{-10, 0}, 1, false},
                        {{0, 100}, 1, true},  {{2, 0}, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.position.x << "," << c.position.y << " volume " << c.volume);
    ServiceWorld s;
    s.EmptyScene();
    auto& sound = *s.Add("Sound").AddComponent<SoundGameManager>();
    sound.CustomVolumeSFXSound(c.volume);
    auto& sfx = *s.Add("Pickup", c.position).AddComponent<SoundSFX2D>();
    sfx.listTypeSound().push_back({"Coin", {kClick}});
    sfx.listTypeSound().push_back({"Other", {kLoop}});
    sfx.PlaySoundSFX("Coin");
    EXPECT_EQ(sound.audioSource()->isPlaying(), c.plays);
  }
}

TEST_F(Sound, AFlatEffectRecordCreatedByDefaultPlaysNothing) {
  SoundGameManager& sound = Start();
  auto& sfx = *w.Add("Pickup").AddComponent<SoundSFX2D>();
  sfx.listTypeSound().emplace_back();
  sfx.PlaySoundSFX("Type Sound");
  EXPECT_FALSE(sound.audioSource()->isPlaying());
}

// Places a looping or single sound at x = 3, with the camera at 0, and hands the test control over
// the camera's position.
class PlacedSound : public Sound {
 protected:
  // Calls Start, which creates the scene, so it has to come before the camera is moved. The record
  // is added after the component exists, so tests run a frame before they expect an automatic
  // sound.
  SoundSFX3D& Make(bool loop, bool awake, float clipVolume = 1) {
    manager = &Start();
    auto& s = *w.Add("Saw", {3, 0}).AddComponent<SoundSFX3D>();
    SoundSFX3D::TypeSound record;
    record.typeSound = "Run";
    record.listSound = {{kLoop, clipVolume}};
    record.isLoop = loop;
    record.isPlayAwake = awake;
    s.listTypeSound().push_back(record);
    return s;
  }
  void CameraAt(float x) { w.Camera().transform().SetPosition({x, 0}); }
  SoundGameManager* manager = nullptr;
};

TEST_F(PlacedSound, ALoopStopsOutOfRangeAndStartsAgainWhenTheCameraComesBack) {
  // The clip's own 0.5 times the effects volume of 1 gives the 0.5 expected at the source.
  SoundSFX3D& s = Make(true, false, 0.5f);
  w.Frames(1);
  s.PlaySoundSFX("Run");
  w.Frames(1);
  ASSERT_TRUE(s.audioSource()->isPlaying());
  EXPECT_FLOAT_EQ(s.audioSource()->volume(), 0.5f);
  CameraAt(20);
  w.Frames(1);
  EXPECT_FALSE(s.audioSource()->isPlaying());
  // Out of range, 17 units away, the source stops but the request stays on record. That is why
  // moving the camera to 1 unit away restarts the loop without another call.
  EXPECT_TRUE(s.soundLoop());
  CameraAt(4);
  w.Frames(1);
  EXPECT_TRUE(s.audioSource()->isPlaying());
  s.StopSoundSFX("Run");
  w.Frames(1);
  EXPECT_FALSE(s.audioSource()->isPlaying());
}

TEST_F(PlacedSound, TheSoundIsHeardFromTheCameraThatTakesOverWhenTheFirstIsSwitchedOff) {
  SoundSFX3D& s = Make(true, true);
  w.Frames(1);
  ASSERT_TRUE(s.audioSource()->isPlaying());
  // Kept before the switch, because Camera() returns the current main camera and would find the
  // other one once this is inactive.
  engine::GameObject& first = w.Camera();
  engine::GameObject& far = w.Add("Far Camera", {-30, 0});
  far.AddComponent<engine::Camera>();
  // The distance grows from 3 to 33 although neither camera moved, so the sound must look up the
  // main camera again instead of holding on to the first.
  first.SetActive(false);
  w.Frames(1);
  EXPECT_FALSE(s.audioSource()->isPlaying());
  far.SetActive(false);
  first.SetActive(true);
  w.Frames(1);
  EXPECT_TRUE(s.audioSource()->isPlaying());
}

TEST_F(PlacedSound, AnAutomaticSoundPausesAndResumes) {
  SoundSFX3D& s = Make(true, true);
  // No play request is made in this test: the record's isPlayAwake alone starts the sound, and
  // coming back into range resumes it.
  w.Frames(1);
  ASSERT_TRUE(s.playAwake());
  EXPECT_TRUE(s.audioSource()->isPlaying());
  CameraAt(-30);
  w.Frames(1);
  EXPECT_FALSE(s.audioSource()->isPlaying());
  CameraAt(0);
  w.Frames(1);
  EXPECT_TRUE(s.audioSource()->isPlaying());
}

TEST_F(PlacedSound, AskingAnAutomaticSoundForALoopIsAnError) {
  SoundSFX3D& s = Make(true, true);
  w.Frames(1);
  engine::LogCapture log;
  s.PlaySoundSFX("Run");
  EXPECT_TRUE(log.Contains(SoundSFX3D::kErrorLoopWithPlayAwake, engine::LogLevel::Error));
  // The refused request leaves no loop on record, and the sound that runs by itself does not count
  // as one.
  EXPECT_FALSE(s.soundLoop());
}

TEST_F(PlacedSound, RequestsAreIgnoredAtEffectsVolumeZeroOrOutOfRange) {
  SoundSFX3D& s = Make(true, false);
  manager->CustomVolumeSFXSound(0);
  w.Frames(1);
  s.PlaySoundSFX("Run");
  EXPECT_FALSE(s.soundLoop());
  // Volume is restored first, so that only the distance can refuse the second request.
  manager->CustomVolumeSFXSound(1);
  CameraAt(50);
  // No frame runs after the camera moves, so the range has to be measured at the moment of the
  // request. A refused request is dropped, not kept for later.
  s.PlaySoundSFX("Run");
  EXPECT_FALSE(s.soundLoop());
}

TEST_F(PlacedSound, ARunningLoopFollowsTheEffectsVolume) {
  SoundSFX3D& s = Make(true, false);
  w.Frames(1);
  s.PlaySoundSFX("Run");
  w.Frames(1);
  // Unlike music, a loop at volume zero keeps running silently, and the source takes the new
  // volume without waiting for a frame.
  manager->CustomVolumeSFXSound(0);
  EXPECT_TRUE(s.audioSource()->isPlaying());
  EXPECT_EQ(s.audioSource()->volume(), 0);
}

TEST_F(PlacedSound, DisablingEndsTheLoop) {
  SoundSFX3D& s = Make(true, false);
  w.Frames(1);
  s.PlaySoundSFX("Run");
  w.Frames(1);
  // Going inactive forgets the loop, even when the object is active again before the next frame.
  // Leaving the range, by contrast, only pauses it.
  s.gameObject().SetActive(false);
  s.gameObject().SetActive(true);
  w.Frames(1);
  EXPECT_FALSE(s.soundLoop());
  EXPECT_FALSE(s.audioSource()->isPlaying());
}

}  // namespace
}  // namespace service_test
