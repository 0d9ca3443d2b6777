/*
 * Keeps one banner, one interstitial and the shared rewarded video requested ahead, and turns show
 * calls into SDK calls when an ad is there. Awake picks the SDK and requests all three; Update
 * then advances the SDK and dispatches its queue, which is where the Handle methods run. Closing
 * an interstitial or a rewarded video requests the next one, and _bannerWanted carries a screen's
 * wish over to the moment the banner loads.
 */
#include "services/admob_manager.h"

#include "platform/core/codec.h"
#include "platform/core/world.h"
#include "services/local_ads_sdk.h"

HT_DEFINE_COMPONENT(AdmobManager)

engine::ProcessSingleton<AdmobManager> AdmobManager::Instance;
std::string AdmobManager::outputMessage;
float AdmobManager::defaultFillRate = 1.0f;
std::function<std::unique_ptr<AdsSdk>(AdmobManager&)> AdmobManager::sdkFactory;
std::function<void(const std::string&, const std::string&)> AdmobManager::onTrace;

void AdmobManager::Describe(engine::TypeBuilder<AdmobManager>& t) {
  t.Static("outputMessage", &AdmobManager::outputMessage)
      .Field("gameAndroidIDBanner", &AdmobManager::gameAndroidIDBanner)
      .Field("gameIosIDBanner", &AdmobManager::gameIosIDBanner)
      .Field("gameAndroidIDInterstitial", &AdmobManager::gameAndroidIDInterstitial)
      .Field("gameIosIDInterstitial", &AdmobManager::gameIosIDInterstitial)
      .Field("gameAndroidIDReward", &AdmobManager::gameAndroidIDReward)
      .Field("gameIosIDReward", &AdmobManager::gameIosIDReward)
      .Field("deltaTime", &AdmobManager::deltaTime)
      .Field("adUnitIdRewardVideo", &AdmobManager::_adUnitIdRewardVideo)
      .Field("rewardBasedVideoRewarded", &AdmobManager::rewardBasedVideoRewarded)
      .Field("localLoadDelay", &AdmobManager::localLoadDelay)
      .Field("localFillRate", &AdmobManager::localFillRate)
      .Field("localRewardSeconds", &AdmobManager::localRewardSeconds)
      .Method("ShowBanner", &AdmobManager::ShowBanner)
      .Method("HideBanner", &AdmobManager::HideBanner)
      .Method("ShowInterstitialAd", &AdmobManager::ShowInterstitialAd)
      .Method("ShowAdRewared", &AdmobManager::ShowAdRewared);
}

// The run-wide rate is copied as the component is made, so changing defaultFillRate later does not
// reach an existing instance.
AdmobManager::AdmobManager() : localFillRate(defaultFillRate) {}

void AdmobManager::Trace(const std::string& what, const std::string& detail) {
  if (onTrace) onTrace(what, detail);
}

void AdmobManager::Awake() {
  // An instance that is refused gets no SDK and requests no ads; the null _sdk also makes its
  // Update return at once.
  if (!Instance.Register(*this)) return;
  if (sdkFactory) _sdk = sdkFactory(*this);
  // Reached without a factory and also when the factory returns null, so the requests below can
  // use _sdk unchecked.
  if (!_sdk) {
    _sdk = std::make_unique<LocalAdsSdk>(world(), gameObject(),
                                         LocalAdsSettings{localLoadDelay, localFillRate, localRewardSeconds, 1});
  }
  CreatingRequestBanner();
  CreatingRequestRewardBasedVideo();
  CreatingInterstitialAd();
}

void AdmobManager::OnDestroy() {
  // A refused copy must not release the registered instance when it goes.
  if (Instance.get() != this) return;
  Instance.Release(*this);
  // The ads go before the SDK that made them, and the borrowed video pointer is cleared before its
  // owner dies. The queue goes with the SDK, so undelivered handlers that captured `this` are
  // dropped.
  interstitial.reset();
  bannerView.reset();
  rewardBasedVideo = nullptr;
  _sdk.reset();
}

// SDK notifications are handled here, in a frame step, never where the provider raised them.
void AdmobManager::Update() {
  if (!_sdk) return;
  // Unscaled time lets loading and ad timers run on while the game is paused.
  _sdk->Update(world().time().unscaledDeltaTime);
  _sdk->notifications().Dispatch([](const AdEventArgs& args) { Trace(args.name, args.adUnitId); });
}

void AdmobManager::CreatingRequestBanner() {
  bannerView = _sdk->CreateBanner(gameAndroidIDBanner, AdSize::SmartBanner, AdPosition::Top);
  if (!bannerView) return;
  // Set before LoadAd, because a notification carries the handler as it stood when posted.
  bannerView->OnAdLoaded = [this](const void* s, const AdEventArgs& a) { HandleBannerAdLoaded(s, a); };
  Trace("banner-request", gameAndroidIDBanner);
  bannerView->LoadAd(AdRequest{});
  Trace("banner-hide", gameAndroidIDBanner);
  // The banner is prepared out of sight; ShowBanner brings it up.
  bannerView->Hide();
}

void AdmobManager::CreatingRequestRewardBasedVideo() {
  _adUnitIdRewardVideo = gameAndroidIDReward;
  // The video object belongs to the SDK and is reused, so its handlers are set once here and later
  // loads only call LoadAd.
  rewardBasedVideo = &_sdk->RewardBasedVideo();
  rewardBasedVideo->OnAdRewarded = [this](const void* s, const AdEventArgs& a) {
    HandleRewardBasedVideoRewarded(s, a);
  };
  rewardBasedVideo->OnAdClosed = [this](const void* s, const AdEventArgs& a) { HandleRewardBasedVideoClose(s, a); };
  Trace("rewarded-request", _adUnitIdRewardVideo);
  rewardBasedVideo->LoadAd(AdRequest{}, _adUnitIdRewardVideo);
}

void AdmobManager::CreatingInterstitialAd() {
  interstitial = _sdk->CreateInterstitial(gameAndroidIDInterstitial);
  if (!interstitial) return;
  interstitial->OnAdClosed = [this](const void* s, const AdEventArgs& a) { HandleIntertitialClosed(s, a); };
  Trace("interstitial-request", gameAndroidIDInterstitial);
  interstitial->LoadAd(AdRequest{});
}

void AdmobManager::ShowBanner() {
  // Remembered even when there is no banner or it has not loaded, since HandleBannerAdLoaded reads
  // it.
  _bannerWanted = true;
  Trace("banner-show", gameAndroidIDBanner);
  if (bannerView) bannerView->Show();
}

void AdmobManager::HideBanner() {
  _bannerWanted = false;
  Trace("banner-hide", gameAndroidIDBanner);
  if (bannerView) bannerView->Hide();
}

void AdmobManager::ShowInterstitialAd() {
  // An ad that is not ready is traced and the request dropped; it does not pop up later when
  // loading ends.
  const bool ready = interstitial && interstitial->IsLoaded();
  Trace("interstitial-show", ready ? "shown" : "not loaded");
  if (ready) interstitial->Show();
}

void AdmobManager::ShowAdRewared() {
  const bool ready = rewardBasedVideo && rewardBasedVideo->IsLoaded();
  Trace("rewarded-show", ready ? "shown" : "not loaded");
  if (ready) rewardBasedVideo->Show();
}

void AdmobManager::HandleBannerAdLoaded(const void*, const AdEventArgs&) {
  // Asked for before it had loaded (the first menu visit): it shows now.
  if (_bannerWanted) {
    Trace("banner-show", gameAndroidIDBanner);
    if (bannerView) bannerView->Show();
    return;
  }
  // Nobody wants the banner now, so a finished load must not leave it on screen.
  Trace("banner-hide", gameAndroidIDBanner);
  if (bannerView) bannerView->Hide();
}

void AdmobManager::DestroyInterstitial() {
  if (!interstitial) return;
  Trace("interstitial-destroy", gameAndroidIDInterstitial);
  interstitial->Destroy();
  interstitial.reset();
}

// Runs from the queue's own stored handler, so the interstitial and its OnAdClosed can be
// destroyed during the call. The old ad has to go first, as creating the next one overwrites the
// same pointer.
void AdmobManager::HandleIntertitialClosed(const void*, const AdEventArgs&) {
  DestroyInterstitial();
  CreatingInterstitialAd();
}

void AdmobManager::HandleRewardBasedVideoRewarded(const void*, const AdEventArgs&) {
  if (rewardBasedVideoRewarded.empty()) return;
  // Emptied before the calls: a listener may subscribe again for the next video.
  engine::Event<> listeners = std::move(rewardBasedVideoRewarded);
  // Makes the list certainly empty after the move, so a listener added during Invoke is alone in
  // it.
  rewardBasedVideoRewarded.Clear();
  listeners.Invoke();
}

// Reloads after every close, whether or not the reward was earned; the reward itself comes only
// through the other handler.
void AdmobManager::HandleRewardBasedVideoClose(const void*, const AdEventArgs&) {
  Trace("rewarded-request", _adUnitIdRewardVideo);
  if (rewardBasedVideo) rewardBasedVideo->LoadAd(AdRequest{}, _adUnitIdRewardVideo);
}
