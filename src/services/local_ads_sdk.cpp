/*
 * Plays the part of an ad network inside the game. Ads register themselves with LocalAdsSdk, whose
 * Update steps them; LoadAd starts a PendingLoad, a later Step draws whether it is filled and
 * posts the matching event, and Show puts up an overlay made from a template. Full-screen ads use
 * up their load when shown, while a banner keeps it and can be hidden and shown again. Ads hold a
 * reference to the provider and unregister in their destructors, so they must be gone before it
 * is.
 */
#include "services/local_ads_sdk.h"

#include <algorithm>
#include <cmath>

#include "platform/core/load_error.h"
#include "platform/core/object_template.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "services/button_block.h"
#include "services/house_ad_overlay.h"

namespace {

// A request that completes after the provider's delay, filled or not.
class PendingLoad final {
 public:
  // Starting again while a request is pending restarts the delay, and an ad already loaded is
  // given up at once.
  void Start() {
    pending_ = true;
    elapsed_ = 0;
    loaded_ = false;
  }
  // True on the step the request completes; `filled` then says whether an ad came.
  bool Step(float dt, float delay, LocalAdsSdk& sdk, bool& filled) {
    if (!pending_) return false;
    elapsed_ += dt;
    // With a delay of 1 and steps of 0.4 the request completes on the third step, at 1.2. Even a
    // zero delay waits for the next step, so the result never arrives inside LoadAd.
    if (elapsed_ < delay) return false;
    pending_ = false;
    loaded_ = filled = sdk.DrawFill();
    return true;
  }
  bool loaded() const { return loaded_; }
  void Consume() { loaded_ = false; }

 private:
  bool pending_ = false;
  float elapsed_ = 0;
  bool loaded_ = false;
};

// A full-screen overlay shown over everything, modal while it is up.
class FullScreenOverlay final {
 public:
  // On false nothing is open and onClose will not be called, so the caller has to report the
  // closing itself.
  bool Open(LocalAdsSdk& sdk, const char* templateFile, std::function<void()> onClose) {
    engine::GameObject* made = sdk.MakeOverlay(templateFile);
    if (!made) return false;
    object_ = made->handle();
    if (auto* overlay = made->GetComponent<HouseAdOverlay>()) overlay->onClose = std::move(onClose);
    block_.Block(sdk.world(), made);
    return true;
  }
  void Close(engine::World& world) {
    block_.Release();
    if (engine::GameObject* o = object_.get()) {
      // The handler captures a raw pointer to the ad, so it is dropped here and the overlay cannot
      // call back once closed.
      if (auto* overlay = o->GetComponent<HouseAdOverlay>()) overlay->onClose = nullptr;
      world.Destroy(*o);
    }
    object_.reset();
  }
  bool open() const { return static_cast<bool>(object_); }
  HouseAdOverlay* overlay() const {
    engine::GameObject* o = object_.get();
    return o ? o->GetComponent<HouseAdOverlay>() : nullptr;
  }

 private:
  engine::Handle<engine::GameObject> object_;
  ButtonBlock block_;
};

// The strip is visible only while it is wanted, loaded and not destroyed, and Refresh works this
// out afresh after each change. Show may therefore come before the load completes: the strip then
// appears on the step that fills it.
class LocalBanner final : public AdsBannerView, public LocalAdsSdk::LocalAd {
 public:
  LocalBanner(LocalAdsSdk& sdk, std::string adUnitId) : sdk_(sdk), adUnitId_(std::move(adUnitId)) {
    sdk_.Register(this);
  }
  ~LocalBanner() override {
    Destroy();
    sdk_.Unregister(this);
  }

  void LoadAd(const AdRequest&) override {
    if (!destroyed_) load_.Start();
  }
  void Show() override {
    wantShown_ = true;
    Refresh();
  }
  void Hide() override {
    wantShown_ = false;
    Refresh();
  }
  void Destroy() override {
    // Permanent: later loads are ignored and Refresh can no longer make a strip.
    destroyed_ = true;
    if (engine::GameObject* o = strip_.get()) sdk_.world().Destroy(*o);
    strip_.reset();
  }
  void Step(float dt) override {
    bool filled = false;
    if (!load_.Step(dt, sdk_.settings().loadDelay, sdk_, filled)) return;
    Refresh();
    sdk_.notifications().Post(filled ? OnAdLoaded : OnAdFailedToLoad, this,
                              {filled ? "banner-loaded" : "banner-failed", adUnitId_, 0});
  }

 private:
  void Refresh() {
    const bool visible = !destroyed_ && wantShown_ && load_.loaded();
    // The strip is made the first time it is needed and afterwards only switched on and off. If
    // making it fails, the handle stays empty and the next Refresh tries again.
    if (visible && !strip_) {
      if (engine::GameObject* made = sdk_.MakeOverlay(LocalAdsSdk::kBannerTemplate)) strip_ = made->handle();
    }
    if (engine::GameObject* o = strip_.get()) o->SetActive(visible);
  }

  LocalAdsSdk& sdk_;
  std::string adUnitId_;
  PendingLoad load_;
  bool wantShown_ = false;
  bool destroyed_ = false;
  engine::Handle<engine::GameObject> strip_;
};

class LocalInterstitial final : public AdsInterstitialAd, public LocalAdsSdk::LocalAd {
 public:
  LocalInterstitial(LocalAdsSdk& sdk, std::string adUnitId) : sdk_(sdk), adUnitId_(std::move(adUnitId)) {
    sdk_.Register(this);
  }
  ~LocalInterstitial() override {
    Destroy();
    sdk_.Unregister(this);
  }

  void LoadAd(const AdRequest&) override {
    if (!destroyed_) load_.Start();
  }
  bool IsLoaded() const override { return !destroyed_ && load_.loaded(); }
  void Show() override {
    // A new ad may be loaded while one is on screen, so being loaded is not enough to show: the
    // open overlay must be closed first.
    if (!IsLoaded() || screen_.open()) return;
    load_.Consume();
    // The load is already consumed, so a failed overlay costs the ad too. Close still posts
    // OnAdClosed, and a caller waiting for the end of the ad gets it.
    if (!screen_.Open(sdk_, LocalAdsSdk::kInterstitialTemplate, [this] { Close(); })) Close();
  }
  // Takes the overlay down without posting OnAdClosed, unlike Close, which serves the button and a
  // failed Show.
  void Destroy() override {
    destroyed_ = true;
    screen_.Close(sdk_.world());
  }
  void Step(float dt) override {
    bool filled = false;
    if (!load_.Step(dt, sdk_.settings().loadDelay, sdk_, filled)) return;
    sdk_.notifications().Post(filled ? OnAdLoaded : OnAdFailedToLoad, this,
                              {filled ? "interstitial-loaded" : "interstitial-failed", adUnitId_, 0});
  }

 private:
  void Close() {
    screen_.Close(sdk_.world());
    sdk_.notifications().Post(OnAdClosed, this, {"interstitial-closed", adUnitId_, 0});
  }

  LocalAdsSdk& sdk_;
  std::string adUnitId_;
  PendingLoad load_;
  FullScreenOverlay screen_;
  bool destroyed_ = false;
};

// The provider's single rewarded video. OnAdRewarded is posted when the countdown runs out, while
// the overlay is still up, and OnAdClosed when it is closed; closing early posts only the latter.
class LocalRewardedVideo final : public AdsRewardBasedVideoAd, public LocalAdsSdk::LocalAd {
 public:
  explicit LocalRewardedVideo(LocalAdsSdk& sdk) : sdk_(sdk) { sdk_.Register(this); }
  ~LocalRewardedVideo() override {
    screen_.Close(sdk_.world());
    sdk_.Unregister(this);
  }

  void LoadAd(const AdRequest&, const std::string& adUnitId) override {
    // Ignored while a video is up, so the events of the running video keep the unit id it was
    // loaded with.
    if (screen_.open()) return;
    adUnitId_ = adUnitId;
    load_.Start();
  }
  bool IsLoaded() const override { return load_.loaded() && !screen_.open(); }
  void Show() override {
    if (!IsLoaded()) return;
    load_.Consume();
    remaining_ = sdk_.settings().rewardSeconds;
    rewarded_ = false;
    // Forces the first ShowCountdown to write its text, even if the previous video stopped at the
    // same number.
    shownCountdown_ = kNothingShown;
    if (!screen_.Open(sdk_, LocalAdsSdk::kRewardedTemplate, [this] { Close(); })) {
      Close();
      return;
    }
    ShowCountdown();
  }
  void Step(float dt) override {
    bool filled = false;
    if (load_.Step(dt, sdk_.settings().loadDelay, sdk_, filled)) {
      sdk_.notifications().Post(filled ? OnAdLoaded : OnAdFailedToLoad, this,
                                {filled ? "rewarded-loaded" : "rewarded-failed", adUnitId_, 0});
    }
    // Once rewarded the countdown stands still, so the reward is posted once per showing however
    // long the overlay stays open.
    if (!screen_.open() || rewarded_) return;
    remaining_ -= dt;
    if (remaining_ <= 0) {
      rewarded_ = true;
      sdk_.notifications().Post(OnAdRewarded, this, {"rewarded-rewarded", adUnitId_, 1});
    }
    ShowCountdown();
  }

 private:
  // The text is rebuilt only when the whole seconds shown change, not every frame.
  void ShowCountdown() {
    HouseAdOverlay* overlay = screen_.overlay();
    if (!overlay) return;
    // Rounds up, so 4.1 still reads 5 and 4.0 reads 4. The two special values are negative and
    // cannot equal a number of seconds, which is at least 0.
    const int shown = rewarded_ ? kRewardShown : static_cast<int>(std::ceil(std::max(0.0f, remaining_)));
    if (shown == shownCountdown_) return;
    shownCountdown_ = shown;
    if (rewarded_) {
      overlay->SetCountdown("Reward earned! Close the video to collect it.");
    } else {
      overlay->SetCountdown("Reward in " + std::to_string(shown) + " s");
    }
  }
  void Close() {
    screen_.Close(sdk_.world());
    sdk_.notifications().Post(OnAdClosed, this, {"rewarded-closed", adUnitId_, 0});
  }

  LocalAdsSdk& sdk_;
  std::string adUnitId_;
  PendingLoad load_;
  FullScreenOverlay screen_;
  static constexpr int kNothingShown = -1;
  static constexpr int kRewardShown = -2;
  float remaining_ = 0;
  bool rewarded_ = false;
  int shownCountdown_ = kNothingShown;
};

}  // namespace

LocalAdsSdk::LocalAdsSdk(engine::World& world, engine::GameObject& host, LocalAdsSettings settings)
    : world_(world), host_(host.handle()), settings_(settings), fillGenerator_(settings.seed) {
  settings_.fillRate = std::clamp(settings_.fillRate, 0.0f, 1.0f);
  // Made in the body, when the members are ready, because its constructor already calls Register.
  rewardedVideo_ = std::make_unique<LocalRewardedVideo>(*this);
}

// The video's destructor calls Unregister and world(), so it has to run while ads_ still exists.
LocalAdsSdk::~LocalAdsSdk() { rewardedVideo_.reset(); }

// The requested size and position are ignored; all banners use the same template.
std::unique_ptr<AdsBannerView> LocalAdsSdk::CreateBanner(const std::string& adUnitId, AdSize, AdPosition) {
  return std::make_unique<LocalBanner>(*this, adUnitId);
}

std::unique_ptr<AdsInterstitialAd> LocalAdsSdk::CreateInterstitial(const std::string& adUnitId) {
  return std::make_unique<LocalInterstitial>(*this, adUnitId);
}

AdsRewardBasedVideoAd& LocalAdsSdk::RewardBasedVideo() { return *rewardedVideo_; }

void LocalAdsSdk::Update(float unscaledDeltaTime) {
  // An index loop: a step may create or remove ads.
  for (size_t i = 0; i < ads_.size(); ++i) ads_[i]->Step(unscaledDeltaTime);
}

bool LocalAdsSdk::DrawFill() {
  // The two ends are settled without a draw, so the generator advances only for rates in between.
  // At 0.3, a draw of 0.29 is filled and one of 0.3 is not.
  if (settings_.fillRate >= 1) return true;
  if (settings_.fillRate <= 0) return false;
  return std::uniform_real_distribution<float>(0.0f, 1.0f)(fillGenerator_) < settings_.fillRate;
}

engine::GameObject* LocalAdsSdk::MakeOverlay(const char* templateFile) {
  engine::GameObject* host = host_.get();
  if (!host) return nullptr;
  try {
    auto tmpl = engine::ObjectTemplate::FromFile(templateFile, world_.TemplateData(templateFile));
    return world_.Instantiate(tmpl, host);
  } catch (const engine::LoadError& e) {
    engine::Log::Error(e.what());
    return nullptr;
  }
}

void LocalAdsSdk::Unregister(LocalAd* ad) { std::erase(ads_, ad); }
