// Advertising: the requests made and when, notifications handled in a frame step, rewards
// only for a video watched to its end, and a game that goes on when no ad comes.

#include <gtest/gtest.h>

#include "service_world.h"
#include "services/admob_manager.h"
#include "services/scripted_ads_sdk.h"

namespace service_test {
namespace {

// Tests AdmobManager against a scripted SDK that records the calls it receives and lets the test
// decide when an ad loads, pays or closes. The fixture installs a factory for that SDK and a trace
// hook, and Start then creates the manager and runs one frame. A test triggers an SDK event, steps
// a frame so that the manager handles it, and compares the recorded calls and trace as text.
// Taking either record empties it, so each comparison covers only what happened since the last
// one.
const char* kStartCalls =
    "banner.create Andoid_ID_Admod_Banner_Video, banner.load, banner.hide, rewarded.load Andoid_ID_Admod_Rewarded_Video, "
    "interstitial.create Andoid_ID_Admod_Interstitial, interstitial.load";

class ScriptedAds : public testing::Test {
 protected:
  ScriptedAds() {
    // The factory has to be in place before a manager is created. The manager receives ownership
    // of the SDK; ads is only a borrowed pointer through which the test plays the network's part.
    AdmobManager::sdkFactory = [this](AdmobManager&) {
      auto sdk = std::make_unique<ScriptedAdsSdk>();
      ads = sdk.get();
      return sdk;
    };
    AdmobManager::onTrace = [this](const std::string& what, const std::string& detail) {
      trace += (trace.empty() ? "" : ", ") + what + " " + detail;
    };
  }
  // Both hooks are static and capture this fixture, so leaving them set would let a later manager
  // call into a destroyed object. The body runs before the members are destroyed, so the world is
  // also torn down without them.
  ~ScriptedAds() override {
    AdmobManager::sdkFactory = nullptr;
    AdmobManager::onTrace = nullptr;
  }
  AdmobManager& Start() {
    w.EmptyScene();
    AdmobManager& m = *w.Add("Ads").AddComponent<AdmobManager>();
    w.Frames(1);
    return m;
  }
  // Returns the text and leaves an empty string, so the separator logic in the hook starts afresh.
  std::string TakeTrace() { return std::exchange(trace, ""); }

  ServiceWorld w;
  ScriptedAdsSdk* ads = nullptr;
  std::string trace;
};

TEST_F(ScriptedAds, StartPreparesAllThreeAndHidesTheBanner) {
  AdmobManager& m = Start();
  ASSERT_NE(ads, nullptr);
  EXPECT_EQ(ads->TakeCalls(), kStartCalls);
  EXPECT_EQ(m.adUnitIdRewardVideo(), "Andoid_ID_Admod_Rewarded_Video");
  EXPECT_EQ(TakeTrace(),
            "banner-request Andoid_ID_Admod_Banner_Video, banner-hide Andoid_ID_Admod_Banner_Video, "
            "rewarded-request Andoid_ID_Admod_Rewarded_Video, interstitial-request Andoid_ID_Admod_Interstitial");
}

TEST_F(ScriptedAds, TheUnitIdentifiersAreSettings) {
  // Start is not used here: the scene brings its own manager, and the requests are already made
  // once it has loaded.
  w.LoadScene("ad_units.json");
  EXPECT_EQ(ads->TakeCalls(),
            "banner.create unit-banner, banner.load, banner.hide, rewarded.load unit-reward, "
            "interstitial.create unit-interstitial, interstitial.load");
}

TEST_F(ScriptedAds, NotificationsWaitForTheNextFrameStep) {
  Start();
  ads->TakeCalls();
  ads->CompleteBannerLoad(true);
  EXPECT_EQ(ads->TakeCalls(), "");
  w.Frames(1);
  // Loading alone does not put the banner on screen: the manager hides it again as it handles the
  // notification.
  EXPECT_EQ(ads->TakeCalls(), "banner.hide");
  EXPECT_FALSE(ads->bannerVisible());
}

TEST_F(ScriptedAds, TheBannerShowsAndHidesOnRequest) {
  AdmobManager& m = Start();
  ads->CompleteBannerLoad(true);
  w.Frames(1);
  ads->TakeCalls();
  m.ShowBanner();
  EXPECT_TRUE(ads->bannerVisible());
  m.HideBanner();
  EXPECT_FALSE(ads->bannerVisible());
  EXPECT_EQ(ads->TakeCalls(), "banner.show, banner.hide");
}

TEST_F(ScriptedAds, AnInterstitialShowsOnlyOnceLoadedAndIsReplacedWhenClosed) {
  AdmobManager& m = Start();
  ads->TakeCalls();
  m.ShowInterstitialAd();
  EXPECT_EQ(ads->TakeCalls(), "");
  ads->CompleteInterstitialLoad(true);
  w.Frames(1);
  // Drops the refused show and the load from the trace, so the later comparison begins with the
  // successful show.
  TakeTrace();
  m.ShowInterstitialAd();
  EXPECT_EQ(ads->TakeCalls(), "interstitial.show");
  ads->CloseInterstitial();
  w.Frames(1);
  // A closed interstitial is not loaded again: it is destroyed first, and a new one is created and
  // requested in its place.
  EXPECT_EQ(ads->TakeCalls(), "interstitial.destroy, interstitial.create Andoid_ID_Admod_Interstitial, interstitial.load");
  EXPECT_EQ(TakeTrace(),
            "interstitial-show shown, interstitial-closed Andoid_ID_Admod_Interstitial, interstitial-destroy "
            "Andoid_ID_Admod_Interstitial, interstitial-request Andoid_ID_Admod_Interstitial");
  // The next level end can show the new one.
  ads->CompleteInterstitialLoad(true);
  w.Frames(1);
  m.ShowInterstitialAd();
  EXPECT_EQ(ads->TakeCalls(), "interstitial.show");
}

TEST_F(ScriptedAds, AnAdThatNeverLoadsIsNeverShown) {
  AdmobManager& m = Start();
  ads->CompleteInterstitialLoad(false);
  ads->CompleteRewardedLoad(false);
  w.Frames(1);
  ads->TakeCalls();
  TakeTrace();
  m.ShowInterstitialAd();
  m.ShowAdRewared();
  EXPECT_EQ(ads->TakeCalls(), "");
  // The refusals appear in the trace only; the SDK is not asked to show something it has not
  // loaded.
  EXPECT_EQ(TakeTrace(), "interstitial-show not loaded, rewarded-show not loaded");
}

TEST_F(ScriptedAds, AWatchedVideoCallsEveryListenerOnceThenForgetsThem) {
  AdmobManager& m = Start();
  int first = 0, second = 0;
  m.rewardBasedVideoRewarded.Add([&] { ++first; });
  m.rewardBasedVideoRewarded.Add([&] { ++second; });
  ads->CompleteRewardedLoad(true);
  w.Frames(1);
  m.ShowAdRewared();
  ads->EarnReward();
  EXPECT_EQ(first, 0) << "not before the frame step";
  w.Frames(1);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  // Clearing the list keeps a later video from paying these listeners a second time.
  EXPECT_TRUE(m.rewardBasedVideoRewarded.empty());
  ads->TakeCalls();
  ads->CloseRewarded();
  w.Frames(1);
  // The next video is requested on closing and not on the reward, which is why the calls are
  // emptied between the two.
  EXPECT_EQ(ads->TakeCalls(), "rewarded.load Andoid_ID_Admod_Rewarded_Video");
}

TEST_F(ScriptedAds, AVideoClosedEarlyGrantsNothingAndTheNextIsRequested) {
  AdmobManager& m = Start();
  int rewards = 0;
  m.rewardBasedVideoRewarded.Add([&] { ++rewards; });
  ads->CompleteRewardedLoad(true);
  w.Frames(1);
  m.ShowAdRewared();
  ads->TakeCalls();
  ads->CloseRewarded();
  w.Frames(1);
  EXPECT_EQ(rewards, 0);
  // Only a reward clears the list, so the listener is still waiting after an early close and would
  // be called by the next video watched to its end.
  EXPECT_EQ(m.rewardBasedVideoRewarded.size(), 1u);
  EXPECT_EQ(ads->TakeCalls(), "rewarded.load Andoid_ID_Admod_Rewarded_Video");
}

TEST_F(ScriptedAds, ALaterCopyRemovesItselfAndRequestsNothing) {
  AdmobManager& first = Start();
  ads->TakeCalls();
  // The factory overwrites ads whenever it runs, so an unchanged pointer shows that the copy never
  // created an SDK of its own.
  ScriptedAdsSdk* firstSdk = ads;
  engine::GameObject& copy = w.Add("Copy");
  copy.AddComponent<AdmobManager>();
  w.Frames(1);
  EXPECT_EQ(AdmobManager::Instance, &first);
  EXPECT_EQ(ads, firstSdk);
  EXPECT_EQ(ads->TakeCalls(), "");
  EXPECT_EQ(w.Find("/Copy"), nullptr);
}

}  // namespace
}  // namespace service_test
