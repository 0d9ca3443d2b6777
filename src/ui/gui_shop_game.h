#pragma once
// The in-level shop, opened from play, after a hero's death or in the wait after the last
// one died (the game is paused while it is open). It sells per hero a life, health and the
// next bullet level, and for the current hero one bullet and the four timed power-ups; a
// rewarded video earns gold. Every purchase is confirmed in a small dialog, or refused with a
// notice when the gold is short. Gold spent and the wallet saved go together.

#include <cstdint>
#include <vector>

#include "core/enum.h"
#include "platform/core/asset_refs.h"
#include "platform/core/handle.h"
#include "ui/gui_game_level_base.h"

namespace engine {
class GameObject;
class Image;
class Text;
template <class T>
class RecordBuilder;
}
class GUIShopGameNotificationBuy;
class GUIShopGameNotificationBuyNotGold;

class GUIShopGame final : public GUIGameLevelBase {
  HT_COMPONENT(GUIShopGame, GUIGameLevelBase)

 public:
  // One bullet-level offer of a hero's board.
  struct BoardBulletUpdate {
    Enum::LevelBulletHero levelBullet = Enum::LevelBulletHero::Level_0;
    int32_t goldBuy = 0;
    engine::Sprite spriteBullet;
    static void DescribeRecord(engine::RecordBuilder<BoardBulletUpdate>& b);
  };

  static constexpr const char* kQuestionLife = "Do you buy life";
  static constexpr const char* kQuestionHp = "Do you buy hp";
  static constexpr const char* kQuestionBullet = "Do you buy bullet";
  static constexpr const char* kQuestionMagnet = "Do you buy magnet";
  static constexpr const char* kQuestionPower = "Do you buy power";
  static constexpr const char* kQuestionShield = "Do you buy shield";
  static constexpr const char* kQuestionEnergy = "Do you buy enemy";
  static constexpr const char* kNotEnoughGold = "You do not have enough gold!";
  static constexpr const char* kNoVideo = "No video is ready yet. Try again soon!";
  static constexpr const char* kMax = "MAX";

  Enum::GUI stypeGUI() const override { return Enum::GUI::Shop; }
  void ShowGUI() override;

  // Buttons.
  void EventBTBuyLifeHeroRed();
  void EventBTBuyHpHeroRed();
  void EventBTBuyUpdateBulletHeroRed();
  void EventBTBuyLifeHeroBlue();
  void EventBTBuyHpHeroBlue();
  void EventBTBuyUpdateBulletHeroBlue();
  void EventBTBuyLifeHeroGreen();
  void EventBTBuyHpHeroGreen();
  void EventBTBuyUpdateBulletHeroGreen();
  void EventBuyItemsBullet();
  void EventBuyItemsMagnet();
  void EventBuyItemsPower();
  void EventBuyItemsShield();
  void EventBuyItemsEnergy();
  void Video();
  void ExitShopGame();

  // Purchases, run by the confirmation dialog's yes.
  void BuyLifeHeroRed() { BuyLifeHero(Enum::PlayerStype::Red); }
  void BuyHpHeroRed() { BuyHpHero(Enum::PlayerStype::Red); }
  void BuyLevelBulletHeroRed() { BuyLevelBulletHero(Enum::PlayerStype::Red); }
  void BuyLifeHeroBlue() { BuyLifeHero(Enum::PlayerStype::Blue); }
  void BuyHpHeroBlue() { BuyHpHero(Enum::PlayerStype::Blue); }
  void BuyLevelBulletHeroBlue() { BuyLevelBulletHero(Enum::PlayerStype::Blue); }
  void BuyLifeHeroGreen() { BuyLifeHero(Enum::PlayerStype::Green); }
  void BuyHpHeroGreen() { BuyHpHero(Enum::PlayerStype::Green); }
  void BuyLevelBulletHeroGreen() { BuyLevelBulletHero(Enum::PlayerStype::Green); }
  void BuyBullet();
  void BuyMagnet();
  void BuyPower();
  void BuyShield();
  void BuyEnergy();

  // Display.
  void ShowGold(int _gold);
  void UpdatePropertyHeroRed() { UpdatePropertyHero(Enum::PlayerStype::Red); }
  void UpdatePropertyHeroBlue() { UpdatePropertyHero(Enum::PlayerStype::Blue); }
  void UpdatePropertyHeroGreen() { UpdatePropertyHero(Enum::PlayerStype::Green); }
  void UpdateBulletHeroRed() { UpdateBulletHero(Enum::PlayerStype::Red); }
  void UpdateBulletHeroBlue() { UpdateBulletHero(Enum::PlayerStype::Blue); }
  void UpdateBulletHeroGreen() { UpdateBulletHero(Enum::PlayerStype::Green); }
  void UpdateGoldBuyItems();
  void UpdateLockBuyHp(Enum::PlayerStype _stypeHero);
  void EventLifeHeroRed(bool _isLife) { EventLifeHero(Enum::PlayerStype::Red, _isLife); }
  void EventLifeHeroBlue(bool _isLife) { EventLifeHero(Enum::PlayerStype::Blue, _isLife); }
  void EventLifeHeroGreen(bool _isLife) { EventLifeHero(Enum::PlayerStype::Green, _isLife); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  // The eleven fields of one hero's offers, as one view.
  struct HeroOffers {
    int32_t& goldBuyLife;
    engine::Handle<engine::Text>& textGoldBuyLife;
    engine::Handle<engine::GameObject>& objLockLife;
    int32_t& goldBuyHp;
    float& hpPlussBuyHp;
    engine::Handle<engine::Text>& textGoldBuyHp;
    engine::Handle<engine::GameObject>& objLockHp;
    std::vector<BoardBulletUpdate>& bulltUpdate;
    engine::Handle<engine::Text>& textGoldUpdateBullet;
    engine::Handle<engine::Image>& imageBullet;
  };
  enum class PowerUp { Magnet, Power, Shield, Energy };
  using Purchase = void (GUIShopGame::*)();

  HeroOffers Offers(Enum::PlayerStype _hero);
  // A press on any row: nothing when the row does not apply, the notice when the gold is
  // short, otherwise the question with the row's purchase on yes.
  void PressOffer(bool _isApply, int32_t _price, const char* _question, Purchase _purchase);
  // Takes the price and applies the purchase, saving the wallet in the same store batch;
  // false (nothing taken) when the gold is short.
  template <class Apply>
  bool Pay(int32_t _price, Apply&& _apply);
  void ShowNotice(const char* _text);

  bool CanBuyLife(Enum::PlayerStype _hero) const;
  bool CanBuyHp(Enum::PlayerStype _hero) const;
  // The board entry of the hero's next bullet level; null at Level_4 or when the board has none.
  const BoardBulletUpdate* NextBulletOffer(Enum::PlayerStype _hero);
  void BuyLifeHero(Enum::PlayerStype _hero);
  void BuyHpHero(Enum::PlayerStype _hero);
  void BuyLevelBulletHero(Enum::PlayerStype _hero);
  void UpdatePropertyHero(Enum::PlayerStype _hero);
  void UpdateBulletHero(Enum::PlayerStype _hero);
  void EventLifeHero(Enum::PlayerStype _hero, bool _isLife);

  int32_t PowerUpPrice(PowerUp _kind) const;
  float PowerUpSeconds(PowerUp _kind) const;
  void PressPowerUp(PowerUp _kind);
  void BuyPowerUp(PowerUp _kind);
  void GrantVideoGold(int32_t _gold);

  engine::Handle<engine::Text> _textGold;

  int32_t _goldBuyLifeHeroRed = 0;
  engine::Handle<engine::Text> _textGoldBuyLifeHeroRed;
  engine::Handle<engine::GameObject> _objLockLifeHeroRed;
  int32_t _goldBuyHpHeroRed = 0;
  float _hpPlussBuyHpHeroRed = 0;
  engine::Handle<engine::Text> _textGoldBuyHpHeroRed;
  engine::Handle<engine::GameObject> _objLockHpHeroRed;
  std::vector<BoardBulletUpdate> _bulltUpdateHeroRed;
  engine::Handle<engine::Text> _textGoldUpdateBulletHeroRed;
  engine::Handle<engine::Image> _imageBulletHeroRed;

  int32_t _goldBuyLifeHeroBlue = 0;
  engine::Handle<engine::Text> _textGoldBuyLifeHeroBlue;
  engine::Handle<engine::GameObject> _objLockLifeHeroBlue;
  int32_t _goldBuyHpHeroBlue = 0;
  float _hpPlussBuyHpHeroBlue = 0;
  engine::Handle<engine::Text> _textGoldBuyHpHeroBlue;
  engine::Handle<engine::GameObject> _objLockHpHeroBlue;
  std::vector<BoardBulletUpdate> _bulltUpdateHeroBlue;
  engine::Handle<engine::Text> _textGoldUpdateBulletHeroBlue;
  engine::Handle<engine::Image> _imageBulletHeroBlue;

  int32_t _goldBuyLifeHeroGreen = 0;
  engine::Handle<engine::Text> _textGoldBuyLifeHeroGreen;
  engine::Handle<engine::GameObject> _objLockLifeHeroGreen;
  int32_t _goldBuyHpHeroGreen = 0;
  float _hpPlussBuyHpHeroGreen = 0;
  engine::Handle<engine::Text> _textGoldBuyHpHeroGreen;
  engine::Handle<engine::GameObject> _objLockHpHeroGreen;
  std::vector<BoardBulletUpdate> _bulltUpdateHeroGreen;
  engine::Handle<engine::Text> _textGoldUpdateBulletHeroGreen;
  engine::Handle<engine::Image> _imageBulletHeroGreen;

  int32_t _goldBuyBullet = 0;
  engine::Handle<engine::Text> _textGoldbuyBullet;
  int32_t _goldBuyMagnet = 0;
  engine::Handle<engine::Text> _textGoldbuyMagnet;
  float _timeEffectMagnet = 5;
  int32_t _goldBuyPower = 0;
  engine::Handle<engine::Text> _textGoldbuyPower;
  float _timeEffectPower = 5;
  int32_t _goldBuyShield = 0;
  engine::Handle<engine::Text> _textGoldbuyShield;
  float _timeEffectShield = 5;
  int32_t _goldBuyEnergy = 0;
  engine::Handle<engine::Text> _textGoldbuyEnergy;
  float _timeEffectEnergy = 5;
  int32_t _goldViewVideo = 100;
  engine::Handle<GUIShopGameNotificationBuy> _notificationBuy;
  engine::Handle<GUIShopGameNotificationBuyNotGold> _notificationBuyNotGold;
  // A grant registered with the advertising manager for a video shown and not yet watched to
  // its reward; a video shown meanwhile adds none, so one watched video pays once.
  bool _isVideoGrantPending = false;
};
