#pragma once
// The status bar shown during play: health of the current hero, its portrait, gold and
// bullets. It listens to the roster and the wallet while it is shown.

#include <cstdint>

#include "core/enum.h"
#include "heroes/hero_screens.h"
#include "platform/core/asset_refs.h"
#include "platform/core/handle.h"
#include "platform/core/singleton.h"
#include "ui/gui_game_level_base.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class GUIPropertyPlayer final : public GUIGameLevelBase, public IHeroPortrait {
  HT_COMPONENT(GUIPropertyPlayer, GUIGameLevelBase)

 public:
  // The registered status bar; null when none is live.
  static GUIPropertyPlayer* intance();

  Enum::GUI stypeGUI() const override { return Enum::GUI::PropertyPlayer; }

  // Red, blue or green; any other value leaves the portrait as it is.
  void ShowUICharacter(Enum::PlayerStype _stypeHeroCurrent) override;
  void ShowHealth(float _healthCurrent, float _healthMax);
  void ShowBullet(int _bullet);
  void ShowGold(int _gold);

  // The health bar's share for these hit points, 0 to 1.
  static float HealthFill(float _healthCurrent, float _healthMax);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  static engine::LevelSingleton<GUIPropertyPlayer> intance_;

  engine::Handle<engine::Image> _imageShowHealth;
  engine::Handle<engine::Text> _textGold;
  engine::Handle<engine::Text> _textBullet;
  engine::Handle<engine::Image> _imageCharacter;
  engine::Sprite _spriteHeroRed;
  engine::Sprite _spriteHeroBlue;
  engine::Sprite _spriteHeroGreen;
};
