/*
 * Implements the hand-driven ads provider on one State block that the provider owns and its ads
 * refer to. An ad's own methods only record the call and flip flags; nothing completes by itself.
 * The test then calls a Complete, Close or Earn method, which updates the flags and posts the
 * matching event to the notification queue. Closing and earning do nothing unless the ad was shown
 * first. The ads must not outlive the provider, since they write to its State.
 */
#include "services/scripted_ads_sdk.h"

// The banner and interstitial pointers do not own their ads: the caller does, and each ad clears
// its pointer when destroyed. The rewarded ad is owned here and lives as long as the provider.
struct ScriptedAdsSdk::State {
  std::vector<std::string>* calls = nullptr;
  AdsBannerView* banner = nullptr;
  AdsInterstitialAd* interstitial = nullptr;
  std::string bannerUnit, interstitialUnit, rewardedUnit;
  bool bannerLoaded = false, bannerShown = false;
  bool interstitialLoaded = false, interstitialShowing = false;
  bool rewardedLoaded = false, rewardedShowing = false;
  std::unique_ptr<AdsRewardBasedVideoAd> rewarded;
  void Call(std::string what) { calls->push_back(std::move(what)); }
};

namespace {

class ScriptedBanner final : public AdsBannerView {
 public:
  explicit ScriptedBanner(ScriptedAdsSdk::State& s) : s_(s) { s_.banner = this; }
  ~ScriptedBanner() override {
    // A replacement may be made before the old banner is destroyed; the check keeps the old one
    // from unregistering the new.
    if (s_.banner == this) s_.banner = nullptr;
  }
  void LoadAd(const AdRequest&) override { s_.Call("banner.load"); }
  void Show() override {
    s_.Call("banner.show");
    s_.bannerShown = true;
  }
  void Hide() override {
    s_.Call("banner.hide");
    s_.bannerShown = false;
  }
  void Destroy() override { s_.Call("banner.destroy"); }

 private:
  ScriptedAdsSdk::State& s_;
};

class ScriptedInterstitial final : public AdsInterstitialAd {
 public:
  explicit ScriptedInterstitial(ScriptedAdsSdk::State& s) : s_(s) {
    s_.interstitial = this;
    // A fresh ad starts unloaded, even if the one before it had been filled.
    s_.interstitialLoaded = false;
  }
  ~ScriptedInterstitial() override {
    if (s_.interstitial == this) s_.interstitial = nullptr;
  }
  void LoadAd(const AdRequest&) override { s_.Call("interstitial.load"); }
  bool IsLoaded() const override { return s_.interstitialLoaded; }
  void Show() override {
    s_.Call("interstitial.show");
    // Showing uses up the load, so IsLoaded is false until another load is completed as filled.
    s_.interstitialLoaded = false;
    s_.interstitialShowing = true;
  }
  void Destroy() override { s_.Call("interstitial.destroy"); }

 private:
  ScriptedAdsSdk::State& s_;
};

class ScriptedRewarded final : public AdsRewardBasedVideoAd {
 public:
  explicit ScriptedRewarded(ScriptedAdsSdk::State& s) : s_(s) {}
  void LoadAd(const AdRequest&, const std::string& adUnitId) override {
    s_.Call("rewarded.load " + adUnitId);
    // Kept because the later events report the unit of the latest load request.
    s_.rewardedUnit = adUnitId;
  }
  bool IsLoaded() const override { return s_.rewardedLoaded; }
  void Show() override {
    s_.Call("rewarded.show");
    s_.rewardedLoaded = false;
    s_.rewardedShowing = true;
  }

 private:
  ScriptedAdsSdk::State& s_;
};

}  // namespace

ScriptedAdsSdk::ScriptedAdsSdk() : state_(std::make_unique<State>()) {
  state_->calls = &calls;
  // Made once, up front, because RewardBasedVideo returns a reference that has to be valid from
  // the start.
  state_->rewarded = std::make_unique<ScriptedRewarded>(*state_);
}

// Defined here, where State is a complete type, as its unique_ptr needs for deletion.
ScriptedAdsSdk::~ScriptedAdsSdk() = default;

std::unique_ptr<AdsBannerView> ScriptedAdsSdk::CreateBanner(const std::string& adUnitId, AdSize, AdPosition) {
  state_->Call("banner.create " + adUnitId);
  state_->bannerUnit = adUnitId;
  return std::make_unique<ScriptedBanner>(*state_);
}

std::unique_ptr<AdsInterstitialAd> ScriptedAdsSdk::CreateInterstitial(const std::string& adUnitId) {
  state_->Call("interstitial.create " + adUnitId);
  state_->interstitialUnit = adUnitId;
  return std::make_unique<ScriptedInterstitial>(*state_);
}

AdsRewardBasedVideoAd& ScriptedAdsSdk::RewardBasedVideo() { return *state_->rewarded; }

// Joins the record and empties it, so each call returns just what happened since the last one,
// such as "banner.create A, banner.load", or an empty string.
std::string ScriptedAdsSdk::TakeCalls() {
  std::string s;
  for (const std::string& c : calls) s += (s.empty() ? "" : ", ") + c;
  calls.clear();
  return s;
}

void ScriptedAdsSdk::CompleteBannerLoad(bool filled) {
  AdsBannerView* b = state_->banner;
  if (!b) return;
  // Set before the event is posted, so a listener already finds the new state.
  state_->bannerLoaded = filled;
  notifications().Post(filled ? b->OnAdLoaded : b->OnAdFailedToLoad, b,
                       {filled ? "banner-loaded" : "banner-failed", state_->bannerUnit, 0});
}

void ScriptedAdsSdk::CompleteInterstitialLoad(bool filled) {
  AdsInterstitialAd* i = state_->interstitial;
  // With no live interstitial there is nobody to report to, and the flags stay as they were.
  if (!i) return;
  state_->interstitialLoaded = filled;
  notifications().Post(filled ? i->OnAdLoaded : i->OnAdFailedToLoad, i,
                       {filled ? "interstitial-loaded" : "interstitial-failed", state_->interstitialUnit, 0});
}

void ScriptedAdsSdk::CompleteRewardedLoad(bool filled) {
  AdsRewardBasedVideoAd& r = *state_->rewarded;
  state_->rewardedLoaded = filled;
  notifications().Post(filled ? r.OnAdLoaded : r.OnAdFailedToLoad, &r,
                       {filled ? "rewarded-loaded" : "rewarded-failed", state_->rewardedUnit, 0});
}

void ScriptedAdsSdk::CloseInterstitial() {
  AdsInterstitialAd* i = state_->interstitial;
  // Closing twice posts one event, as the first close clears the flag.
  if (!i || !state_->interstitialShowing) return;
  state_->interstitialShowing = false;
  notifications().Post(i->OnAdClosed, i, {"interstitial-closed", state_->interstitialUnit, 0});
}

void ScriptedAdsSdk::EarnReward() {
  AdsRewardBasedVideoAd& r = *state_->rewarded;
  // The showing flag stays set here, so that CloseRewarded can still follow the reward.
  if (!state_->rewardedShowing) return;
  notifications().Post(r.OnAdRewarded, &r, {"rewarded-rewarded", state_->rewardedUnit, 1});
}

void ScriptedAdsSdk::CloseRewarded() {
  AdsRewardBasedVideoAd& r = *state_->rewarded;
  if (!state_->rewardedShowing) return;
  state_->rewardedShowing = false;
  notifications().Post(r.OnAdClosed, &r, {"rewarded-closed", state_->rewardedUnit, 0});
}

// Show may come before the load completes: the banner then counts as visible once a filled load
// arrives.
bool ScriptedAdsSdk::bannerVisible() const { return state_->banner && state_->bannerLoaded && state_->bannerShown; }
