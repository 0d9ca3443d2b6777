/*
 * Remembers the current level, the list of levels in its city and the city's index, and turns each
 * request into a scene change through LoadScene. Requests for a level open the loading scene,
 * which reads the level's name from here. The next-level and unlock calls find their place by
 * searching the list for the current name, so both must be set first, as LoadingLevelGame does.
 */
#include "core/loading_scenes.h"

#include <algorithm>

#include "core/game_contain.h"
#include "platform/core/codec.h"
#include "platform/core/world.h"
#include "platform/store/store_service.h"

HT_DEFINE_COMPONENT(LoadingScenes)

engine::ProcessSingleton<LoadingScenes> LoadingScenes::Instance;

void LoadingScenes::Describe(engine::TypeBuilder<LoadingScenes>& t) {
  t.Field("levelLoadingCurrent", &LoadingScenes::_levelLoadingCurrent)
      .Field("_levelInCity", &LoadingScenes::_levelInCity)
      .Field("_indexCityLoad", &LoadingScenes::_indexCityLoad)
      .Method("LoadingMainMenu", &LoadingScenes::LoadingMainMenu)
      .Method("LoadingLevelCurrent", &LoadingScenes::LoadingLevelCurrent)
      .Method("LoadingLevelNext", &LoadingScenes::LoadingLevelNext)
      .Method("UnlockNextLevel", &LoadingScenes::UnlockNextLevel);
}

void LoadingScenes::Awake() { Instance.Register(*this); }

void LoadingScenes::OnDestroy() {
  Instance.Release(*this);
}

void LoadingScenes::LoadScene(const char* name) {
  // Every scene change saves the wallet: gold spent on the map or earned in a level is on
  // disk before the next scene starts, whatever happens to the process later.
  if (GameContain::Instance) GameContain::Instance->SaveData();
  world().LoadScene(name);
}

void LoadingScenes::LoadingMainMenu() { LoadScene(kSceneMenuGame); }

void LoadingScenes::LoadingLevelGame(const std::string& _levelLoading, std::span<const std::string> _levelInCity,
                                     int32_t _indexCity) {
  if (_levelLoading.empty()) return;
  _levelLoadingCurrent = _levelLoading;
  _indexCityLoad = _indexCity;
  // `this->` is needed because the parameter hides the field of the same name.
  this->_levelInCity.assign(_levelInCity.begin(), _levelInCity.end());
  LoadScene(kSceneLoadingLevel);
}

void LoadingScenes::LoadingLevelCurrent() { LoadScene(kSceneLoadingLevel); }

int LoadingScenes::PositionInCity() const {
  auto it = std::find(_levelInCity.begin(), _levelInCity.end(), _levelLoadingCurrent);
  return it == _levelInCity.end() ? -1 : static_cast<int>(it - _levelInCity.begin());
}

bool LoadingScenes::CheckLevelNext() const {
  const int p = PositionInCity();
  // The test for -1 comes before the cast to an unsigned type. In a list of three levels,
  // positions 0 and 1 have a next level and position 2 has none.
  return p >= 0 && static_cast<size_t>(p) + 1 < _levelInCity.size();
}

void LoadingScenes::LoadingLevelNext() {
  // On the city's last level, or when the current name is not in the list, the name stays and the
  // same level loads again.
  if (CheckLevelNext()) _levelLoadingCurrent = _levelInCity[static_cast<size_t>(PositionInCity()) + 1];
  LoadScene(kSceneLoadingLevel);
}

void LoadingScenes::UnlockNextLevel(int32_t _starGame) {
  const int p = PositionInCity();
  if (p < 0) return;
  engine::KeyValueStore& store = engine::StoreOf(world());
  engine::KeyValueStore::Batch batch(store);  // the stars and what they open, together
  const size_t pos = static_cast<size_t>(p);
  store.SetInt(_levelInCity[pos], _starGame);
  if (pos + 1 < _levelInCity.size()) {
    const std::string& next = _levelInCity[pos + 1];
    // The key's presence is what is tested, so 0 stars marks a level as opened. A key already
    // there is left alone, so replaying a level does not wipe the stars of the one after it.
    if (!store.HasKey(next)) store.SetInt(next, 0);
  } else {
    // The city's last level opens the next city instead: with _indexCityLoad 2 this sets "City_3"
    // to 1.
    store.SetInt(std::string(nameCity) + std::to_string(_indexCityLoad + 1), 1);
  }
}
