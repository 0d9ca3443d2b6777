#pragma once
// The player's wallet, kept for the whole process: gold, the bullet stock the three heroes
// share, and each hero's bullet level (memory only). Screens subscribe to gold and bullets;
// a new listener hears the current value at once.

#include <cstdint>
#include <functional>

#include "core/enum.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/singleton.h"

class GameContain final : public engine::Component {
  HT_COMPONENT(GameContain, engine::Component)

 public:
  static engine::ProcessSingleton<GameContain> Instance;
  static constexpr const char* IDGold = "gold";
  static constexpr const char* IDBullet = "bullet";

  using ValueListener = std::function<void(int32_t)>;

  void SaveData();
  // Gold and bullets to 0 without telling listeners.
  void ResetData();

  bool CheckGold(int32_t _goldCheck) const { return _gold >= _goldCheck; }
  int32_t GetGold() const { return _gold; }
  void PlussGold(int32_t _goldPluss);
  // No lower limit: callers test CheckGold first.
  void LossGold(int32_t _goldLoss);
  void AddEventGold(const engine::Component& owner, ValueListener _action);
  void RemoveEventGold(const engine::Component& owner);

  Enum::LevelBulletHero GetLevelBullet(Enum::PlayerStype _hero) const;
  void UpdateLevelBullet(Enum::PlayerStype _hero, Enum::LevelBulletHero _levelBullet);

  bool CheckNummberBullet(int32_t _number) const { return _bullet >= _number; }
  int32_t GetBullet() const { return _bullet; }
  // Never below 0.
  void LossBullet(int32_t _number);
  void PlussBullet(int32_t _number);
  void AddEventBullet(const engine::Component& owner, ValueListener _action);
  void RemoveEventBullet(const engine::Component& owner);

  void Awake() override;
  void OnDestroy() override;

 private:
  int32_t _gold = 0;
  engine::Event<int32_t> _eventGold{engine::EventSource::Code};
  int32_t _bullet = 0;
  engine::Event<int32_t> _eventBullet{engine::EventSource::Code};
  Enum::LevelBulletHero _levelBulletHeroRed = Enum::LevelBulletHero::Level_0;
  Enum::LevelBulletHero _levelBulletHeroBlue = Enum::LevelBulletHero::Level_0;
  Enum::LevelBulletHero _levelBulletHeroGreen = Enum::LevelBulletHero::Level_0;
};
