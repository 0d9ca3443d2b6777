// The built-in house ads: loads after a delay and by fill rate, modal full-screen overlays
// closed by `ad-close`, and a rewarded video whose reward needs the whole countdown.

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/input/button.h"
#include "platform/ui/text.h"
#include "service_world.h"
#include "services/admob_manager.h"

namespace service_test {
namespace {

// Fill rate and trace callback are statics of AdmobManager, shared by every world in the process,
// so the fixture sets them before any scene loads and puts them back afterwards. Extra worlds made
// inside a test report to the same `trace`.
class HouseAds : public testing::Test {
 protected:
  explicit HouseAds(float fill = 1) {
    saved_ = AdmobManager::defaultFillRate;
    AdmobManager::defaultFillRate = fill;
    AdmobManager::onTrace = [this](const std::string& what, const std::string&) { trace.push_back(what); };
  }
  // This body runs before the members are destroyed, so the callback that captures `this` is gone
  // before `trace` and `w` die.
  ~HouseAds() override {
    AdmobManager::defaultFillRate = saved_;
    AdmobManager::onTrace = nullptr;
  }
  AdmobManager& Start() {
    w.LoadScene("local_ads.json");
    w.Seconds(0.6f);  // past the load delay
    return *AdmobManager::Instance;
  }
  bool Has(const std::string& what) const { return std::find(trace.begin(), trace.end(), what) != trace.end(); }

  ServiceWorld w;
  std::vector<std::string> trace;

 private:
  float saved_;
};

TEST_F(HouseAds, LoadsCompleteAfterTheDelay) {
  w.LoadScene("local_ads.json");
  // 0.4 s is 24 frames and the next 0.2 s adds 12, which pins the load delay between 24 and 36
  // frames.
  w.Seconds(0.4f);
  EXPECT_FALSE(Has("interstitial-loaded"));
  w.Seconds(0.2f);
  EXPECT_TRUE(Has("banner-loaded"));
  EXPECT_TRUE(Has("interstitial-loaded"));
  EXPECT_TRUE(Has("rewarded-loaded"));
}

TEST_F(HouseAds, TheInterstitialIsModalAndClosedByItsButton) {
  AdmobManager& m = Start();
  m.ShowInterstitialAd();
  ASSERT_NE(w.Find("/Ads/AdInterstitial"), nullptr);
  // Escape, which the game's own button also listens to, reaches the ad alone.
  w.input->ScriptKeyDown("Escape");
  w.Frames(1);
  w.input->ScriptKeyUp("Escape");
  w.Frames(1);
  EXPECT_EQ(w.Find("/Ads/AdInterstitial"), nullptr);
  // Flag is the witness: a press of the game's button hides it, as the last tap shows, so a Flag
  // still active means Escape went no further than the ad.
  EXPECT_TRUE(w.Find("/Canvas/Flag")->activeSelf());
  EXPECT_TRUE(Has("interstitial-closed"));
  EXPECT_TRUE(w.Find("/Canvas/GameButton")->GetComponent<engine::Button>()->enabled());
  // A new one is on its way and shows at the next level end.
  w.Seconds(0.6f);
  m.ShowInterstitialAd();
  EXPECT_NE(w.Find("/Ads/AdInterstitial"), nullptr);
  // Tap runs one frame, so the overlay is gone before the second tap has to reach the game's
  // button.
  w.Tap("ad-close");
  w.Tap("game");
  EXPECT_FALSE(w.Find("/Canvas/Flag")->activeSelf());
}

TEST_F(HouseAds, TheRewardNeedsTheWholeCountdown) {
  struct Case {
    float watched;
    bool rewarded;
  };
  // The limit is 3 s, or 180 frames: 2.9 s gives 174 and earns nothing, 3.1 s gives 186 and earns
  // one reward. Each case has its own world, so no countdown carries over.
  for (const Case& c : {Case{1.0f, false}, Case{2.9f, false}, Case{3.1f, true}}) {
    SCOPED_TRACE(c.watched);
    ServiceWorld s;
    s.LoadScene("local_ads.json");
    s.Seconds(0.6f);
    AdmobManager& m = *AdmobManager::Instance;
    int rewards = 0;
    m.rewardBasedVideoRewarded.Add([&] { ++rewards; });
    m.ShowAdRewared();
    ASSERT_NE(s.Find("/Ads/AdRewarded"), nullptr);
    // The shop freezes the game while the video runs: the countdown goes on in real time.
    s.world->time().timeScale = 0;
    s.Seconds(c.watched);
    s.Tap("ad-close");
    s.Frames(1);
    EXPECT_EQ(rewards, c.rewarded ? 1 : 0);
    EXPECT_EQ(s.Find("/Ads/AdRewarded"), nullptr);
  }
}

TEST_F(HouseAds, TheCountdownIsShown) {
  AdmobManager& m = Start();
  m.ShowAdRewared();
  w.Frames(1);
  EXPECT_EQ(w.Find("/Ads/AdRewarded/Countdown/Text")->GetComponent<engine::Text>()->text(), "Reward in 3 s");
}

TEST_F(HouseAds, TheCountdownFollowsTheSecondsLeftAndEndsWithTheReward) {
  AdmobManager& m = Start();
  m.ShowAdRewared();
  auto shown = [this] { return w.Find("/Ads/AdRewarded/Countdown/Text")->GetComponent<engine::Text>()->text(); };
  w.Frames(1);
  EXPECT_EQ(shown(), "Reward in 3 s");
  // 91 frames are watched now, leaving about 1.48 s, and 103 after the next step, leaving about
  // 1.28 s. Both show 2 because the seconds left are rounded up.
  w.Seconds(1.5f);
  EXPECT_EQ(shown(), "Reward in 2 s");
  w.Seconds(0.2f);
  EXPECT_EQ(shown(), "Reward in 2 s");
  w.Seconds(2);
  EXPECT_EQ(shown(), "Reward earned! Close the video to collect it.");
}

TEST_F(HouseAds, TheBannerStaysHiddenUntilAScreenAsksAfterItLoaded) {
  AdmobManager& m = Start();
  EXPECT_EQ(w.Find("/Ads/AdBanner"), nullptr);
  m.ShowBanner();
  ASSERT_NE(w.Find("/Ads/AdBanner"), nullptr);
  EXPECT_TRUE(w.Find("/Ads/AdBanner")->activeSelf());
  // Hiding only deactivates the banner; its object remains and can still be found.
  m.HideBanner();
  EXPECT_FALSE(w.Find("/Ads/AdBanner")->activeSelf());
}

// TEST_F builds its fixture without arguments, so another fill rate needs a class of its own.
class NoFill : public HouseAds {
 protected:
  NoFill() : HouseAds(0) {}
};

TEST_F(NoFill, NoAdEverShowsAndTheGameGoesOn) {
  AdmobManager& m = Start();
  w.Seconds(2);
  EXPECT_TRUE(Has("interstitial-failed"));
  m.ShowBanner();
  m.ShowInterstitialAd();
  m.ShowAdRewared();
  for (const char* overlay : {"/Ads/AdBanner", "/Ads/AdInterstitial", "/Ads/AdRewarded"}) {
    EXPECT_EQ(w.Find(overlay), nullptr) << overlay;
  }
  // The refused requests must leave nothing behind that blocks input to the game.
  w.Tap("game");
  EXPECT_FALSE(w.Find("/Canvas/Flag")->activeSelf());
}

}  // namespace
}  // namespace service_test
