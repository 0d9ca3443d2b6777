#pragma once
// The built-in advertising provider: house ads drawn by the game itself. Each load completes
// after a delay of real time and is filled with the given probability; the banner is a strip
// at the top of the screen, the interstitial a full screen with a close button, the rewarded
// video a full screen whose countdown earns the reward only when it runs out. Full-screen ads
// are modal: nothing else takes input until they are closed.

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/core/handle.h"
#include "services/ads_sdk.h"

namespace engine {
class GameObject;
class World;
}

struct LocalAdsSettings {
  float loadDelay = 1.0f;      // real seconds from a request to its result
  float fillRate = 1.0f;       // 0..1: the share of requests that get an ad
  float rewardSeconds = 5.0f;  // length of the rewarded video's countdown
  uint32_t seed = 1;           // of the fill draws, apart from the game's own generator
};

class LocalAdsSdk final : public AdsSdk {
 public:
  static constexpr const char* kBannerTemplate = "prefabs/ads_banner.json";
  static constexpr const char* kInterstitialTemplate = "prefabs/ads_interstitial.json";
  static constexpr const char* kRewardedTemplate = "prefabs/ads_rewarded.json";

  // Overlays are made under `host`, an object kept across scene loads.
  LocalAdsSdk(engine::World& world, engine::GameObject& host, LocalAdsSettings settings);
  ~LocalAdsSdk() override;

  std::unique_ptr<AdsBannerView> CreateBanner(const std::string& adUnitId, AdSize size,
                                              AdPosition position) override;
  std::unique_ptr<AdsInterstitialAd> CreateInterstitial(const std::string& adUnitId) override;
  AdsRewardBasedVideoAd& RewardBasedVideo() override;
  void Update(float unscaledDeltaTime) override;

  // One ad of this provider, stepped by its Update.
  class LocalAd {
   public:
    virtual ~LocalAd() = default;
    virtual void Step(float dt) = 0;
  };

  // For the ads themselves.
  engine::World& world() { return world_; }
  const LocalAdsSettings& settings() const { return settings_; }
  bool DrawFill();
  // A copy of an overlay template under the host; null (logged) when it cannot be made.
  engine::GameObject* MakeOverlay(const char* templateFile);
  void Register(LocalAd* ad) { ads_.push_back(ad); }
  void Unregister(LocalAd* ad);

 private:
  engine::World& world_;
  engine::Handle<engine::GameObject> host_;
  LocalAdsSettings settings_;
  std::mt19937 fillGenerator_;
  std::vector<LocalAd*> ads_;  // not owned: each ad registers for its own lifetime
  std::unique_ptr<AdsRewardBasedVideoAd> rewardedVideo_;
};
