#pragma once
// Moves the player between scenes (main menu, a level through the loading scene, the same
// level again, the next level of the city) and stores each finished level's stars and the
// unlocks they earn. One per process, kept across scene loads.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/singleton.h"

class LoadingScenes final : public engine::Component {
  HT_COMPONENT(LoadingScenes, engine::Component)

 public:
  static engine::ProcessSingleton<LoadingScenes> Instance;
  static constexpr const char* nameCity = "City_";
  static constexpr const char* kSceneMenuGame = "Menu Game";
  static constexpr const char* kSceneLoadingLevel = "Scenes Loading Level";

  const std::string& levelLoadingCurrent() const { return _levelLoadingCurrent; }
  const std::vector<std::string>& levelInCity() const { return _levelInCity; }
  int32_t indexCityLoad() const { return _indexCityLoad; }

  void LoadingMainMenu();
  // An empty `_levelLoading` does nothing; an empty list leaves the city's list empty.
  void LoadingLevelGame(const std::string& _levelLoading, std::span<const std::string> _levelInCity,
                        int32_t _indexCity);
  void LoadingLevelCurrent();
  bool CheckLevelNext() const;
  void LoadingLevelNext();
  void UnlockNextLevel(int32_t _starGame);

  void Awake() override;
  void OnDestroy() override;

 private:
  // Position of the current level in the city's list, or -1.
  int PositionInCity() const;
  void LoadScene(const char* name);

  std::string _levelLoadingCurrent;
  std::vector<std::string> _levelInCity;
  int32_t _indexCityLoad = 0;
};
