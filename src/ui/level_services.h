#pragma once
// What the in-level dialogs ask of the sound and advertising services: the two volumes and
// the banner and interstitial advertisements. Each call reaches the service when the run has
// one and is dropped otherwise; without the sound service the volumes are the engine's master
// volumes.

namespace engine {
class World;
}

namespace LevelServices {

float VolumeSFX(engine::World& world);
void SetVolumeSFX(engine::World& world, float volume);
float VolumeBG(engine::World& world);
void SetVolumeBG(engine::World& world, float volume);

void ShowBanner(engine::World& world);
void HideBanner(engine::World& world);
void ShowInterstitialAd(engine::World& world);

}  // namespace LevelServices
