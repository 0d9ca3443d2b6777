#pragma once
// What the in-level dialogs ask of the sound and advertising services: the two volumes and
// the banner and interstitial advertisements. An advertising request without the service is
// dropped; without the sound service (a level started on its own in a test) the volumes are
// the engine's master volumes.

namespace engine {
class World;
}

namespace LevelServices {

float VolumeSFX(engine::World& world);
void SetVolumeSFX(engine::World& world, float volume);
float VolumeBG(engine::World& world);
void SetVolumeBG(engine::World& world, float volume);

void ShowBanner();
void HideBanner();
void ShowInterstitialAd();

}  // namespace LevelServices
