/*
 * Keeps the status bar in step with the hero's health, the bullets and the gold. While enabled it
 * listens to the roster and the wallet, and their callbacks end in Show methods that each write
 * one picture or label. The portrait has no listener here and changes when ShowUICharacter is
 * called. A picture or label that is gone is skipped.
 */
#include "ui/gui_property_player.h"

#include <algorithm>
#include <string>

#include "core/game_contain.h"
#include "heroes/player_manager.h"
#include "platform/core/codec.h"
#include "platform/core/singleton_codec.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

HT_DEFINE_COMPONENT(GUIPropertyPlayer)

engine::LevelSingleton<GUIPropertyPlayer> GUIPropertyPlayer::intance_;

void GUIPropertyPlayer::Describe(engine::TypeBuilder<GUIPropertyPlayer>& t) {
  t.Static("intance", &GUIPropertyPlayer::intance_)
      .Field("_imageShowHealth", &GUIPropertyPlayer::_imageShowHealth)
      .Field("_textGold", &GUIPropertyPlayer::_textGold)
      .Field("_textBullet", &GUIPropertyPlayer::_textBullet)
      .Field("_imageCharacter", &GUIPropertyPlayer::_imageCharacter)
      .Field("_spriteHeroRed", &GUIPropertyPlayer::_spriteHeroRed)
      .Field("_spriteHeroBlue", &GUIPropertyPlayer::_spriteHeroBlue)
      .Field("_spriteHeroGreen", &GUIPropertyPlayer::_spriteHeroGreen)
      .Method("ShowUICharacter", &GUIPropertyPlayer::ShowUICharacter)
      .Method("ShowBullet", &GUIPropertyPlayer::ShowBullet)
      .Method("ShowGold", &GUIPropertyPlayer::ShowGold);
}

GUIPropertyPlayer* GUIPropertyPlayer::intance() { return intance_.live(); }

void GUIPropertyPlayer::Awake() { intance_.Register(*this); }

void GUIPropertyPlayer::OnDestroy() {
  intance_.Release(*this);
}

// The callbacks capture this object, so OnDisable has to remove them under the same owner. A
// roster or wallet that is missing now is not looked for again until the next enable.
void GUIPropertyPlayer::OnEnable() {
  if (PlayerManager* roster = PlayerManager::Instance) {
    roster->AddEventHpHero(*this, [this](float current, float max) { ShowHealth(current, max); });
  }
  if (GameContain* wallet = GameContain::Instance) {
    wallet->AddEventBullet(*this, [this](int32_t bullet) { ShowBullet(bullet); });
    wallet->AddEventGold(*this, [this](int32_t gold) { ShowGold(gold); });
  }
}

void GUIPropertyPlayer::OnDisable() {
  if (PlayerManager* roster = PlayerManager::Instance) roster->RemoveEventHpHero(*this);
  if (GameContain* wallet = GameContain::Instance) {
    wallet->RemoveEventBullet(*this);
    wallet->RemoveEventGold(*this);
  }
}

void GUIPropertyPlayer::ShowUICharacter(Enum::PlayerStype _stypeHeroCurrent) {
  engine::Image* portrait = _imageCharacter.get();
  if (!portrait) return;
  switch (_stypeHeroCurrent) {
    case Enum::PlayerStype::Red: portrait->SetSprite(_spriteHeroRed); break;
    case Enum::PlayerStype::Blue: portrait->SetSprite(_spriteHeroBlue); break;
    case Enum::PlayerStype::Green: portrait->SetSprite(_spriteHeroGreen); break;
    // No hero leaves the last portrait in place.
    case Enum::PlayerStype::Null: break;
  }
}

// Gives the filled part of the bar, from 0 to 1: 30 of 120 is 0.25. The test is written as "not
// above zero" so that a negative or NaN maximum also gives an empty bar.
float GUIPropertyPlayer::HealthFill(float _healthCurrent, float _healthMax) {
  // The roster reports a maximum of 0 while no hero is on screen (the start of a level): that
  // is an empty bar, not a division by zero.
  if (!(_healthMax > 0)) return 0;
  // The clamp keeps the bar in range: 150 of 100 fills it completely and -5 empties it. It needs a
  // maximum that is not below 0, which the test above ensures.
  return std::clamp(_healthCurrent, 0.0f, _healthMax) / _healthMax;
}

void GUIPropertyPlayer::ShowHealth(float _healthCurrent, float _healthMax) {
  if (engine::Image* bar = _imageShowHealth.get()) bar->SetFillAmount(HealthFill(_healthCurrent, _healthMax));
}

void GUIPropertyPlayer::ShowBullet(int _bullet) {
  if (engine::Text* label = _textBullet.get()) label->SetText(std::to_string(_bullet));
}

void GUIPropertyPlayer::ShowGold(int _gold) {
  if (engine::Text* label = _textGold.get()) label->SetText(std::to_string(_gold));
}
