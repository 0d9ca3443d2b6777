#pragma once
// The advertising service of the whole run, in front of an advertising SDK: prepares a
// banner, an interstitial and a rewarded video at start, shows the banner when a screen asks,
// an interstitial at a level's end and a rewarded video from the shop. An ad that is not
// ready is simply not shown; the game never waits for advertising. Made in the first scene
// and kept across scene loads; copies in later scenes remove their own scene object.

#include <functional>
#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/singleton.h"
#include "services/ads_sdk.h"

class AdmobManager final : public engine::Component {
  HT_COMPONENT(AdmobManager, engine::Component)

 public:
  static engine::ProcessSingleton<AdmobManager> Instance;
  static std::string outputMessage;

  // Run-wide settings the application sets before the first scene: the fill rate of the
  // built-in house ads (the command line's --ads-fill), the SDK to use (empty: house ads),
  // and the trace of every request and notification.
  static float defaultFillRate;
  static std::function<std::unique_ptr<AdsSdk>(AdmobManager&)> sdkFactory;
  static std::function<void(const std::string& what, const std::string& detail)> onTrace;

  AdmobManager();

  void ShowBanner();
  void HideBanner();
  void ShowInterstitialAd();
  void ShowAdRewared();
  // Whether ShowAdRewared would show a video now (the shop tells the player when not).
  bool IsRewardedVideoReady() const { return rewardBasedVideo && rewardBasedVideo->IsLoaded(); }

  // Listeners of one completed rewarded video: all are called once, then the list empties.
  engine::Event<> rewardBasedVideoRewarded{engine::EventSource::Code};

  // Ad-unit identifiers (settings).
  std::string gameAndroidIDBanner = "Andoid_ID_Admod_Banner_Video";
  std::string gameIosIDBanner = "IOS_ID_Admod_Banner_Video";
  std::string gameAndroidIDInterstitial = "Andoid_ID_Admod_Interstitial";
  std::string gameIosIDInterstitial = "IOS_ID_Admod_Interstitial";
  std::string gameAndroidIDReward = "Andoid_ID_Admod_Rewarded_Video";
  std::string gameIosIDReward = "IOS_ID_Admod_Rewarded_Video";

  // Settings of the built-in house ads.
  float localLoadDelay = 1.0f;
  float localFillRate = 1.0f;
  float localRewardSeconds = 5.0f;

  AdsSdk* sdk() const { return _sdk.get(); }
  const std::string& adUnitIdRewardVideo() const { return _adUnitIdRewardVideo; }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void CreatingRequestBanner();
  void CreatingInterstitialAd();
  void CreatingRequestRewardBasedVideo();
  void HandleBannerAdLoaded(const void* sender, const AdEventArgs& args);
  void HandleIntertitialClosed(const void* sender, const AdEventArgs& args);
  void HandleRewardBasedVideoRewarded(const void* sender, const AdEventArgs& args);
  void HandleRewardBasedVideoClose(const void* sender, const AdEventArgs& args);
  void DestroyInterstitial();
  static void Trace(const std::string& what, const std::string& detail);

  // Declared before the ads: they go first.
  std::unique_ptr<AdsSdk> _sdk;
  std::unique_ptr<AdsBannerView> bannerView;
  std::unique_ptr<AdsInterstitialAd> interstitial;
  AdsRewardBasedVideoAd* rewardBasedVideo = nullptr;  // the SDK's own, not owned
  float deltaTime = 0;
  std::string _adUnitIdRewardVideo;
  // A screen asked for the banner and none hid it since: shown as soon as it has loaded.
  bool _bannerWanted = false;
};
