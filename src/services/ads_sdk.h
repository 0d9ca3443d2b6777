#pragma once
// What the game needs of a mobile advertising SDK: a banner, an interstitial and the shared
// rewarded video, each with load, is-loaded, show, hide or destroy, and the loaded, closed
// and rewarded notifications. A provider never calls a handler itself: it posts the
// notification to the SDK's queue, and the game dispatches the queue in its own frame step,
// so handlers always run on the main thread, whatever thread the provider reports from.

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

enum class AdSize { SmartBanner };
enum class AdPosition { Top, Bottom };

// A default ad request: the game never targets.
struct AdRequest {};

struct AdEventArgs {
  std::string name;      // "banner-loaded", "interstitial-closed", "rewarded-rewarded", ...
  std::string adUnitId;  // the unit the notification is about
  double rewardAmount = 0;
};

// `sender` is the SDK object the notification is about; the game ignores both arguments.
using AdHandler = std::function<void(const void* sender, const AdEventArgs& args)>;

class AdsNotificationQueue final {
 public:
  // The handler is taken as it is at the time of posting; an empty one is still reported
  // to `onDispatch`.
  void Post(AdHandler handler, const void* sender, AdEventArgs args);
  // Runs what was posted before this call, in order; what the handlers post waits for the
  // next dispatch.
  void Dispatch(const std::function<void(const AdEventArgs&)>& onDispatch);
  size_t pending() const;

 private:
  struct Pending {
    AdHandler handler;
    const void* sender;
    AdEventArgs args;
  };
  // A provider's own thread may post while the game dispatches.
  mutable std::mutex mutex_;
  std::vector<Pending> pending_;
};

class AdsBannerView {
 public:
  virtual ~AdsBannerView() = default;
  virtual void LoadAd(const AdRequest& request) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Destroy() = 0;

  AdHandler OnAdLoaded;
  AdHandler OnAdFailedToLoad;
};

class AdsInterstitialAd {
 public:
  virtual ~AdsInterstitialAd() = default;
  virtual void LoadAd(const AdRequest& request) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
  virtual void Destroy() = 0;

  AdHandler OnAdLoaded;
  AdHandler OnAdFailedToLoad;
  AdHandler OnAdClosed;
};

class AdsRewardBasedVideoAd {
 public:
  virtual ~AdsRewardBasedVideoAd() = default;
  virtual void LoadAd(const AdRequest& request, const std::string& adUnitId) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;

  AdHandler OnAdLoaded;
  AdHandler OnAdFailedToLoad;
  // Once per video watched to its reward, never otherwise.
  AdHandler OnAdRewarded;
  AdHandler OnAdClosed;
};

class AdsSdk {
 public:
  virtual ~AdsSdk() = default;
  virtual std::unique_ptr<AdsBannerView> CreateBanner(const std::string& adUnitId, AdSize size,
                                                      AdPosition position) = 0;
  virtual std::unique_ptr<AdsInterstitialAd> CreateInterstitial(const std::string& adUnitId) = 0;
  // The SDK's one shared rewarded-video object.
  virtual AdsRewardBasedVideoAd& RewardBasedVideo() = 0;
  // Called once a frame with the real frame time (ads run while the game is frozen).
  virtual void Update(float /*unscaledDeltaTime*/) {}

  AdsNotificationQueue& notifications() { return notifications_; }

 private:
  AdsNotificationQueue notifications_;
};
