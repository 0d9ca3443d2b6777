#pragma once
// An advertising provider driven by hand, for tests: it records every call made to it and
// completes loads, closes and rewards only when told to, through the same notification queue
// as a real provider.

#include <memory>
#include <string>
#include <vector>

#include "services/ads_sdk.h"

class ScriptedAdsSdk final : public AdsSdk {
 public:
  ScriptedAdsSdk();
  ~ScriptedAdsSdk() override;

  std::unique_ptr<AdsBannerView> CreateBanner(const std::string& adUnitId, AdSize size,
                                              AdPosition position) override;
  std::unique_ptr<AdsInterstitialAd> CreateInterstitial(const std::string& adUnitId) override;
  AdsRewardBasedVideoAd& RewardBasedVideo() override;

  // Every call, in order: "banner.create Unit", "banner.load", "banner.show", "banner.hide",
  // "interstitial.create Unit", "interstitial.load", "interstitial.show", "interstitial.destroy",
  // "rewarded.load Unit", "rewarded.show".
  std::vector<std::string> calls;
  std::string TakeCalls();

  // Completes the pending loads of the live ads: loaded (filled) or failed.
  void CompleteBannerLoad(bool filled);
  void CompleteInterstitialLoad(bool filled);
  void CompleteRewardedLoad(bool filled);
  // The user dismisses what is shown / watches the video to its reward.
  void CloseInterstitial();
  void EarnReward();
  void CloseRewarded();

  bool bannerVisible() const;

  // The ads made by this provider report here; not part of the SDK's interface.
  struct State;

 private:
  std::unique_ptr<State> state_;
};
