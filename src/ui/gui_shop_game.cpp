/*
 * Sells hero lives, health, bullet levels, bullets and power-ups for gold, and adds gold for a
 * rewarded video. A button handler passes the row's condition, price, question and purchase method
 * to PressOffer, which checks the gold and opens the confirmation dialog; on yes the purchase
 * method checks its own condition again where it has one and spends through Pay. Offers maps a
 * hero to its own set of fields, so the three heroes share one body of code per operation. The
 * gold label and the life locks follow events subscribed in OnEnable, while ShowGUI refreshes
 * prices, bullet levels and health locks.
 */
#include "ui/gui_shop_game.h"

#include <string>

#include "core/game_contain.h"
#include "core/game_level_manager.h"
#include "heroes/player_manager.h"
#include "items/effective_items_energy.h"
#include "items/effective_items_magnet.h"
#include "items/effective_items_power.h"
#include "items/effective_items_shield.h"
#include "platform/core/codec.h"
#include "platform/core/world.h"
#include "platform/store/store_service.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/admob_manager.h"
#include "ui/gui_shop_game_notification_buy.h"

HT_DEFINE_COMPONENT(GUIShopGame)

namespace {

// The per-hero loops run over this list. Null is left out because Offers would answer it with
// Green's fields.
constexpr Enum::PlayerStype kHeroes[] = {Enum::PlayerStype::Red, Enum::PlayerStype::Blue, Enum::PlayerStype::Green};

// A handle that no longer resolves is skipped, so one missing label does not stop the rest of a
// refresh.
void SetLabel(const engine::Handle<engine::Text>& label, const std::string& text) {
  if (engine::Text* t = label.get()) t->SetText(text);
}

void SetActive(const engine::Handle<engine::GameObject>& obj, bool active) {
  if (engine::GameObject* o = obj.get()) o->SetActive(active);
}

// Relies on the levels having consecutive values. There is no upper bound here, so callers must
// deal with Level_4 before they call it.
Enum::LevelBulletHero NextLevel(Enum::LevelBulletHero level) {
  return static_cast<Enum::LevelBulletHero>(static_cast<int32_t>(level) + 1);
}

}  // namespace

void GUIShopGame::BoardBulletUpdate::DescribeRecord(engine::RecordBuilder<BoardBulletUpdate>& b) {
  b.Field("levelBullet", &BoardBulletUpdate::levelBullet)
      .Field("goldBuy", &BoardBulletUpdate::goldBuy)
      .Field("spriteBullet", &BoardBulletUpdate::spriteBullet);
}

void GUIShopGame::Describe(engine::TypeBuilder<GUIShopGame>& t) {
  // Each name is a plain string beside a member pointer. The compiler checks the pointer but not
  // the string, so renaming a member leaves its registered name as it was.
  t.Field("_textGold", &GUIShopGame::_textGold)
      .Field("_goldBuyLifeHeroRed", &GUIShopGame::_goldBuyLifeHeroRed)
      .Field("_textGoldBuyLifeHeroRed", &GUIShopGame::_textGoldBuyLifeHeroRed)
      .Field("_objLockLifeHeroRed", &GUIShopGame::_objLockLifeHeroRed)
      .Field("_goldBuyHpHeroRed", &GUIShopGame::_goldBuyHpHeroRed)
      .Field("_hpPlussBuyHpHeroRed", &GUIShopGame::_hpPlussBuyHpHeroRed)
      .Field("_textGoldBuyHpHeroRed", &GUIShopGame::_textGoldBuyHpHeroRed)
      .Field("_objLockHpHeroRed", &GUIShopGame::_objLockHpHeroRed)
      .Field("_bulltUpdateHeroRed", &GUIShopGame::_bulltUpdateHeroRed)
      .Field("_textGoldUpdateBulletHeroRed", &GUIShopGame::_textGoldUpdateBulletHeroRed)
      .Field("_imageBulletHeroRed", &GUIShopGame::_imageBulletHeroRed)
      .Field("_goldBuyLifeHeroBlue", &GUIShopGame::_goldBuyLifeHeroBlue)
      .Field("_textGoldBuyLifeHeroBlue", &GUIShopGame::_textGoldBuyLifeHeroBlue)
      .Field("_objLockLifeHeroBlue", &GUIShopGame::_objLockLifeHeroBlue)
      .Field("_goldBuyHpHeroBlue", &GUIShopGame::_goldBuyHpHeroBlue)
      .Field("_hpPlussBuyHpHeroBlue", &GUIShopGame::_hpPlussBuyHpHeroBlue)
      .Field("_textGoldBuyHpHeroBlue", &GUIShopGame::_textGoldBuyHpHeroBlue)
      .Field("_objLockHpHeroBlue", &GUIShopGame::_objLockHpHeroBlue)
      .Field("_bulltUpdateHeroBlue", &GUIShopGame::_bulltUpdateHeroBlue)
      .Field("_textGoldUpdateBulletHeroBlue", &GUIShopGame::_textGoldUpdateBulletHeroBlue)
      .Field("_imageBulletHeroBlue", &GUIShopGame::_imageBulletHeroBlue)
      .Field("_goldBuyLifeHeroGreen", &GUIShopGame::_goldBuyLifeHeroGreen)
      .Field("_textGoldBuyLifeHeroGreen", &GUIShopGame::_textGoldBuyLifeHeroGreen)
      .Field("_objLockLifeHeroGreen", &GUIShopGame::_objLockLifeHeroGreen)
      .Field("_goldBuyHpHeroGreen", &GUIShopGame::_goldBuyHpHeroGreen)
      .Field("_hpPlussBuyHpHeroGreen", &GUIShopGame::_hpPlussBuyHpHeroGreen)
      .Field("_textGoldBuyHpHeroGreen", &GUIShopGame::_textGoldBuyHpHeroGreen)
      .Field("_objLockHpHeroGreen", &GUIShopGame::_objLockHpHeroGreen)
      .Field("_bulltUpdateHeroGreen", &GUIShopGame::_bulltUpdateHeroGreen)
      .Field("_textGoldUpdateBulletHeroGreen", &GUIShopGame::_textGoldUpdateBulletHeroGreen)
      .Field("_imageBulletHeroGreen", &GUIShopGame::_imageBulletHeroGreen)
      .Field("_goldBuyBullet", &GUIShopGame::_goldBuyBullet)
      .Field("_textGoldbuyBullet", &GUIShopGame::_textGoldbuyBullet)
      .Field("_goldBuyMagnet", &GUIShopGame::_goldBuyMagnet)
      .Field("_textGoldbuyMagnet", &GUIShopGame::_textGoldbuyMagnet)
      .Field("_timeEffectMagnet", &GUIShopGame::_timeEffectMagnet)
      .Field("_goldBuyPower", &GUIShopGame::_goldBuyPower)
      .Field("_textGoldbuyPower", &GUIShopGame::_textGoldbuyPower)
      .Field("_timeEffectPower", &GUIShopGame::_timeEffectPower)
      .Field("_goldBuyShield", &GUIShopGame::_goldBuyShield)
      .Field("_textGoldbuyShield", &GUIShopGame::_textGoldbuyShield)
      .Field("_timeEffectShield", &GUIShopGame::_timeEffectShield)
      .Field("_goldBuyEnergy", &GUIShopGame::_goldBuyEnergy)
      .Field("_textGoldbuyEnergy", &GUIShopGame::_textGoldbuyEnergy)
      .Field("_timeEffectEnergy", &GUIShopGame::_timeEffectEnergy)
      .Field("_goldViewVideo", &GUIShopGame::_goldViewVideo)
      .Field("_notificationBuy", &GUIShopGame::_notificationBuy)
      .Field("_notificationBuyNotGold", &GUIShopGame::_notificationBuyNotGold)
      .Field("_isVideoGrantPending", &GUIShopGame::_isVideoGrantPending)
      .Method("EventBTBuyLifeHeroRed", &GUIShopGame::EventBTBuyLifeHeroRed)
      .Method("EventBTBuyHpHeroRed", &GUIShopGame::EventBTBuyHpHeroRed)
      .Method("EventBTBuyUpdateBulletHeroRed", &GUIShopGame::EventBTBuyUpdateBulletHeroRed)
      .Method("EventBTBuyLifeHeroBlue", &GUIShopGame::EventBTBuyLifeHeroBlue)
      .Method("EventBTBuyHpHeroBlue", &GUIShopGame::EventBTBuyHpHeroBlue)
      .Method("EventBTBuyUpdateBulletHeroBlue", &GUIShopGame::EventBTBuyUpdateBulletHeroBlue)
      .Method("EventBTBuyLifeHeroGreen", &GUIShopGame::EventBTBuyLifeHeroGreen)
      .Method("EventBTBuyHpHeroGreen", &GUIShopGame::EventBTBuyHpHeroGreen)
      .Method("EventBTBuyUpdateBulletHeroGreen", &GUIShopGame::EventBTBuyUpdateBulletHeroGreen)
      .Method("EventBuyItemsBullet", &GUIShopGame::EventBuyItemsBullet)
      .Method("EventBuyItemsMagnet", &GUIShopGame::EventBuyItemsMagnet)
      .Method("EventBuyItemsPower", &GUIShopGame::EventBuyItemsPower)
      .Method("EventBuyItemsShield", &GUIShopGame::EventBuyItemsShield)
      .Method("EventBuyItemsEnergy", &GUIShopGame::EventBuyItemsEnergy)
      .Method("Video", &GUIShopGame::Video)
      .Method("ExitShopGame", &GUIShopGame::ExitShopGame)
      .Method("ShowGold", &GUIShopGame::ShowGold)
      .Method("UpdatePropertyHeroRed", &GUIShopGame::UpdatePropertyHeroRed)
      .Method("UpdatePropertyHeroBlue", &GUIShopGame::UpdatePropertyHeroBlue)
      .Method("UpdatePropertyHeroGreen", &GUIShopGame::UpdatePropertyHeroGreen)
      .Method("UpdateBulletHeroRed", &GUIShopGame::UpdateBulletHeroRed)
      .Method("UpdateBulletHeroBlue", &GUIShopGame::UpdateBulletHeroBlue)
      .Method("UpdateBulletHeroGreen", &GUIShopGame::UpdateBulletHeroGreen)
      .Method("UpdateGoldBuyItems", &GUIShopGame::UpdateGoldBuyItems);
}

// The view holds references into this shop, so it is cheap to build and writes through it would
// change the real fields. It must not outlive the shop, and the initializers must keep the order
// of the members in HeroOffers.
GUIShopGame::HeroOffers GUIShopGame::Offers(Enum::PlayerStype _hero) {
  switch (_hero) {
    case Enum::PlayerStype::Red:
      return {_goldBuyLifeHeroRed,   _textGoldBuyLifeHeroRed, _objLockLifeHeroRed,          _goldBuyHpHeroRed,
              _hpPlussBuyHpHeroRed,  _textGoldBuyHpHeroRed,   _objLockHpHeroRed,            _bulltUpdateHeroRed,
              _textGoldUpdateBulletHeroRed, _imageBulletHeroRed};
    case Enum::PlayerStype::Blue:
      return {_goldBuyLifeHeroBlue,  _textGoldBuyLifeHeroBlue, _objLockLifeHeroBlue,        _goldBuyHpHeroBlue,
              _hpPlussBuyHpHeroBlue, _textGoldBuyHpHeroBlue,   _objLockHpHeroBlue,          _bulltUpdateHeroBlue,
              _textGoldUpdateBulletHeroBlue, _imageBulletHeroBlue};
    // Everything but Red and Blue lands here, Null included, so callers that may receive Null have
    // to filter it out first.
    default:
      return {_goldBuyLifeHeroGreen,  _textGoldBuyLifeHeroGreen, _objLockLifeHeroGreen,     _goldBuyHpHeroGreen,
              _hpPlussBuyHpHeroGreen, _textGoldBuyHpHeroGreen,   _objLockHpHeroGreen,       _bulltUpdateHeroGreen,
              _textGoldUpdateBulletHeroGreen, _imageBulletHeroGreen};
  }
}

// ---- life cycle and display --------------------------------------------------------------

void GUIShopGame::OnEnable() {
  // Wallet and roster are tested separately: with one of them missing, the shop still listens to
  // the other.
  if (GameContain* wallet = GameContain::Instance) {
    wallet->AddEventGold(*this, [this](int32_t gold) { ShowGold(gold); });
  }
  if (PlayerManager* roster = PlayerManager::Instance) {
    // The listeners capture this and are registered with the shop as owner; OnDisable removes them
    // by that same owner.
    roster->AddEventLife(Enum::PlayerStype::Red, *this, [this](bool life) { EventLifeHeroRed(life); });
    roster->AddEventLife(Enum::PlayerStype::Blue, *this, [this](bool life) { EventLifeHeroBlue(life); });
    roster->AddEventLife(Enum::PlayerStype::Green, *this, [this](bool life) { EventLifeHeroGreen(life); });
  }
}

void GUIShopGame::OnDisable() {
  if (GameContain* wallet = GameContain::Instance) wallet->RemoveEventGold(*this);
  if (PlayerManager* roster = PlayerManager::Instance) {
    // Must cover the same heroes that OnEnable subscribed, or a disabled shop would go on
    // receiving life events.
    for (Enum::PlayerStype hero : kHeroes) roster->RemoveEventLife(hero, *this);
  }
}

void GUIShopGame::ShowGUI() {
  GUIGameLevelBase::ShowGUI();
  // Prices and bullet boards are written again at each opening, as are the health locks below,
  // since no event subscribed here reports a change of hit points or bullet level.
  for (Enum::PlayerStype hero : kHeroes) UpdatePropertyHero(hero);
  UpdateGoldBuyItems();
  for (Enum::PlayerStype hero : kHeroes) UpdateLockBuyHp(hero);
  // A dialog left open when the shop was last closed would otherwise reappear with its old
  // question.
  if (GUIShopGameNotificationBuy* dialog = _notificationBuy.get()) dialog->HideGUI();
  if (GUIShopGameNotificationBuyNotGold* notice = _notificationBuyNotGold.get()) notice->HideGUI();
}

void GUIShopGame::ShowGold(int _gold) { SetLabel(_textGold, std::to_string(_gold)); }

void GUIShopGame::UpdatePropertyHero(Enum::PlayerStype _hero) {
  HeroOffers offers = Offers(_hero);
  SetLabel(offers.textGoldBuyLife, std::to_string(offers.goldBuyLife));
  SetLabel(offers.textGoldBuyHp, std::to_string(offers.goldBuyHp));
  // The bullet row is separate because its price depends on the hero's current level, not on one
  // fixed field.
  UpdateBulletHero(_hero);
}

// Shows what the next purchase would give: a hero at Level_0 sees the price and picture of the
// entry one level up. At Level_4 nothing is left to buy, so the hero's own level supplies the
// picture and the label reads MAX.
void GUIShopGame::UpdateBulletHero(Enum::PlayerStype _hero) {
  if (!GameContain::Instance) return;
  HeroOffers offers = Offers(_hero);
  const Enum::LevelBulletHero level = GameContain::Instance->GetLevelBullet(_hero);
  // Level_4 is kept as it is because NextLevel would step past the last level sold.
  const Enum::LevelBulletHero shown = level == Enum::LevelBulletHero::Level_4 ? level : NextLevel(level);
  const BoardBulletUpdate* entry = nullptr;
  // The board is searched by level, not indexed, so its entries may stand in any order or have
  // gaps. With duplicates the first one wins, here as in NextBulletOffer, which keeps the price
  // shown equal to the price charged.
  for (const BoardBulletUpdate& e : offers.bulltUpdate) {
    if (e.levelBullet == shown) {
      entry = &e;
      break;
    }
  }
  // Written before the entry is tested, so MAX appears even if the board has no Level_4 entry;
  // only the picture needs one.
  if (level == Enum::LevelBulletHero::Level_4) SetLabel(offers.textGoldUpdateBullet, kMax);
  // With no entry for the level shown, the label and picture keep what they showed.
  if (!entry) return;
  if (level != Enum::LevelBulletHero::Level_4) SetLabel(offers.textGoldUpdateBullet, std::to_string(entry->goldBuy));
  if (engine::Image* image = offers.imageBullet.get()) image->SetSprite(entry->spriteBullet);
}

void GUIShopGame::UpdateGoldBuyItems() {
  SetLabel(_textGoldbuyBullet, std::to_string(_goldBuyBullet));
  SetLabel(_textGoldbuyMagnet, std::to_string(_goldBuyMagnet));
  SetLabel(_textGoldbuyPower, std::to_string(_goldBuyPower));
  SetLabel(_textGoldbuyShield, std::to_string(_goldBuyShield));
  SetLabel(_textGoldbuyEnergy, std::to_string(_goldBuyEnergy));
}

void GUIShopGame::UpdateLockBuyHp(Enum::PlayerStype _stypeHero) {
  // Without this test Null would fall through to Green in Offers and change Green's lock.
  if (_stypeHero == Enum::PlayerStype::Null) return;
  // The lock is the exact opposite of the condition tested on a press, so a locked row is also one
  // that PressOffer ignores. With no roster CanBuyHp is false and the row is locked.
  SetActive(Offers(_stypeHero).objLockHp, !CanBuyHp(_stypeHero));
}

// A life is sold only to a hero who has none, so the lock is on while the hero lives and comes off
// at death.
void GUIShopGame::EventLifeHero(Enum::PlayerStype _hero, bool _isLife) { SetActive(Offers(_hero).objLockLife, _isLife); }

// ---- rows --------------------------------------------------------------------------------

void GUIShopGame::PressOffer(bool _isApply, int32_t _price, const char* _question, Purchase _purchase) {
  // Tested before the gold, so a row that does not apply stays silent even when the player could
  // not afford it.
  if (!_isApply) return;
  const GameContain* wallet = GameContain::Instance;
  // A missing wallet counts as too little gold. This check only decides which dialog opens; Pay
  // repeats it when the gold is really taken.
  if (!wallet || !wallet->CheckGold(_price)) {
    ShowNotice(kNotEnoughGold);
    return;
  }
  GUIShopGameNotificationBuy* dialog = _notificationBuy.get();
  if (!dialog) return;
  // The question can stay open after the shop is gone. The closure therefore keeps a handle, not
  // this, and a yes given then does nothing.
  engine::Handle<GUIShopGame> self = handle<GUIShopGame>();
  // The closure carries no price: the purchase method reads it again from the fields when it runs.
  // The final null means that a no has no action of its own.
  dialog->ShowGUIBuy(
      _question,
      [self, _purchase] {
        if (GUIShopGame* shop = self.get()) (shop->*_purchase)();
      },
      nullptr);
}

void GUIShopGame::ShowNotice(const char* _text) {
  // Passes no action, because confirming a notice has nothing to carry out.
  if (GUIShopGameNotificationBuyNotGold* notice = _notificationBuyNotGold.get()) notice->ShowGUIBuy(_text, nullptr);
}

template <class Apply>
bool GUIShopGame::Pay(int32_t _price, Apply&& _apply) {
  // Runs _apply before returning, so callers may capture locals by reference. _apply may also use
  // GameContain::Instance unchecked, since it is reached only with a wallet present.
  GameContain* wallet = GameContain::Instance;
  if (!wallet || !wallet->CheckGold(_price)) return false;
  // The payment and what it bought reach the store together: a run ended at any moment keeps
  // both or neither.
  engine::KeyValueStore::Batch batch(engine::StoreOf(world()));
  // The order matters: the gold goes first, then the purchase, then the save. Bullets and bullet
  // levels are changed through the wallet too, so saving before _apply would leave them out of the
  // saved data.
  wallet->LossGold(_price);
  _apply();
  wallet->SaveData();
  return true;
}

// False without a roster, which lets BuyLifeHero use PlayerManager::Instance unchecked once this
// has passed.
bool GUIShopGame::CanBuyLife(Enum::PlayerStype _hero) const {
  const PlayerManager* roster = PlayerManager::Instance;
  return roster && !roster->CheckLifeHero(_hero);
}

bool GUIShopGame::CanBuyHp(Enum::PlayerStype _hero) const {
  const PlayerManager* roster = PlayerManager::Instance;
  if (!roster) return false;
  const DataHpHero hp = roster->GetDataHpHero(_hero);
  // Health is for a living, wounded hero: 40 of 100 qualifies, while 0 of 100 needs a life first
  // and 100 of 100 has no room. The comparison with the maximum is exact, so 99.5 of 100 still
  // qualifies.
  return hp.hpCurrent != 0 && hp.hpCurrent != hp.hpMax;
}

// The pointer leads into the shop's own board vector, not into the temporary view from Offers. It
// stays valid until that vector is changed.
const GUIShopGame::BoardBulletUpdate* GUIShopGame::NextBulletOffer(Enum::PlayerStype _hero) {
  if (!GameContain::Instance) return nullptr;
  const Enum::LevelBulletHero level = GameContain::Instance->GetLevelBullet(_hero);
  // Stops before NextLevel could form a value beyond Level_4.
  if (level >= Enum::LevelBulletHero::Level_4) return nullptr;
  for (const BoardBulletUpdate& e : Offers(_hero).bulltUpdate) {
    if (e.levelBullet == NextLevel(level)) return &e;
  }
  return nullptr;
}

void GUIShopGame::EventBTBuyLifeHeroRed() {
  PressOffer(CanBuyLife(Enum::PlayerStype::Red), _goldBuyLifeHeroRed, kQuestionLife, &GUIShopGame::BuyLifeHeroRed);
}
void GUIShopGame::EventBTBuyLifeHeroBlue() {
  PressOffer(CanBuyLife(Enum::PlayerStype::Blue), _goldBuyLifeHeroBlue, kQuestionLife, &GUIShopGame::BuyLifeHeroBlue);
}
void GUIShopGame::EventBTBuyLifeHeroGreen() {
  PressOffer(CanBuyLife(Enum::PlayerStype::Green), _goldBuyLifeHeroGreen, kQuestionLife,
             &GUIShopGame::BuyLifeHeroGreen);
}
void GUIShopGame::EventBTBuyHpHeroRed() {
  PressOffer(CanBuyHp(Enum::PlayerStype::Red), _goldBuyHpHeroRed, kQuestionHp, &GUIShopGame::BuyHpHeroRed);
}
void GUIShopGame::EventBTBuyHpHeroBlue() {
  PressOffer(CanBuyHp(Enum::PlayerStype::Blue), _goldBuyHpHeroBlue, kQuestionHp, &GUIShopGame::BuyHpHeroBlue);
}
void GUIShopGame::EventBTBuyHpHeroGreen() {
  PressOffer(CanBuyHp(Enum::PlayerStype::Green), _goldBuyHpHeroGreen, kQuestionHp, &GUIShopGame::BuyHpHeroGreen);
}
void GUIShopGame::EventBTBuyUpdateBulletHeroRed() {
  const BoardBulletUpdate* offer = NextBulletOffer(Enum::PlayerStype::Red);
  // With no offer the price of 0 is never used, because PressOffer returns on the false condition
  // first.
  PressOffer(offer != nullptr, offer ? offer->goldBuy : 0, kQuestionBullet, &GUIShopGame::BuyLevelBulletHeroRed);
}
void GUIShopGame::EventBTBuyUpdateBulletHeroBlue() {
  const BoardBulletUpdate* offer = NextBulletOffer(Enum::PlayerStype::Blue);
  PressOffer(offer != nullptr, offer ? offer->goldBuy : 0, kQuestionBullet, &GUIShopGame::BuyLevelBulletHeroBlue);
}
void GUIShopGame::EventBTBuyUpdateBulletHeroGreen() {
  const BoardBulletUpdate* offer = NextBulletOffer(Enum::PlayerStype::Green);
  PressOffer(offer != nullptr, offer ? offer->goldBuy : 0, kQuestionBullet, &GUIShopGame::BuyLevelBulletHeroGreen);
}
void GUIShopGame::EventBuyItemsBullet() { PressOffer(true, _goldBuyBullet, kQuestionBullet, &GUIShopGame::BuyBullet); }
void GUIShopGame::EventBuyItemsMagnet() { PressPowerUp(PowerUp::Magnet); }
void GUIShopGame::EventBuyItemsPower() { PressPowerUp(PowerUp::Power); }
void GUIShopGame::EventBuyItemsShield() { PressPowerUp(PowerUp::Shield); }
void GUIShopGame::EventBuyItemsEnergy() { PressPowerUp(PowerUp::Energy); }

void GUIShopGame::ExitShopGame() {
  if (GameLevelManager::Instance) GameLevelManager::Instance->EventOffShopGame();
}

// ---- purchases ---------------------------------------------------------------------------

void GUIShopGame::BuyLifeHero(Enum::PlayerStype _hero) {
  // Asked again: the hero may have come back since the question was put.
  if (!CanBuyLife(_hero)) return;
  // Needs no display call afterwards: the life lock is driven by the roster's life event.
  Pay(Offers(_hero).goldBuyLife, [_hero] { PlayerManager::Instance->RevivalLifeHero(_hero); });
}

void GUIShopGame::BuyHpHero(Enum::PlayerStype _hero) {
  if (!CanBuyHp(_hero)) return;
  // Copied out so that the closure holds a plain number and not a reference into the view.
  const float hp = Offers(_hero).hpPlussBuyHp;
  Pay(Offers(_hero).goldBuyHp, [_hero, hp] { PlayerManager::Instance->PlussHpHero(_hero, hp); });
  // Runs whether or not Pay succeeded. It reads the hit points afresh, so after a refused payment
  // it just sets the same lock again.
  UpdateLockBuyHp(_hero);
}

void GUIShopGame::BuyLevelBulletHero(Enum::PlayerStype _hero) {
  // Looked up anew, not carried over from the press, so the level sold follows the hero's level at
  // the moment of the yes.
  const BoardBulletUpdate* offer = NextBulletOffer(_hero);
  if (!offer) return;
  // The level comes from the entry that also gives the price, so what is paid and what is granted
  // cannot differ.
  const Enum::LevelBulletHero next = offer->levelBullet;
  Pay(offer->goldBuy, [_hero, next] { GameContain::Instance->UpdateLevelBullet(_hero, next); });
  // Moves the row on to the following level, or to MAX once Level_4 has been bought.
  UpdateBulletHero(_hero);
}

void GUIShopGame::BuyBullet() {
  // One bullet per purchase. There is no condition to ask again, so the gold check in Pay is the
  // only one.
  Pay(_goldBuyBullet, [] { GameContain::Instance->PlussBullet(1); });
}

void GUIShopGame::BuyMagnet() { BuyPowerUp(PowerUp::Magnet); }
void GUIShopGame::BuyPower() { BuyPowerUp(PowerUp::Power); }
void GUIShopGame::BuyShield() { BuyPowerUp(PowerUp::Shield); }
void GUIShopGame::BuyEnergy() { BuyPowerUp(PowerUp::Energy); }

// ---- power-ups ---------------------------------------------------------------------------

namespace {

// The current hero's component of the kind, with its grant; null grant when there is none.
struct PowerUpGrant {
  engine::Component* component = nullptr;
  // Takes the component as its base type, so that one struct serves four unrelated effect classes.
  void (*grant)(engine::Component&, float) = nullptr;
};

// Grant is a template argument, so the lambda below captures nothing and converts to a plain
// function pointer. Its downcast holds because the component was fetched as an Effect in the same
// call; the two members of the result must stay together.
template <class Effect, void (Effect::*Grant)(float)>
PowerUpGrant GrantOn(const engine::GameObject& hero) {
  Effect* effect = hero.GetComponent<Effect>();
  if (!effect) return {};
  return {effect, [](engine::Component& c, float seconds) { (static_cast<Effect&>(c).*Grant)(seconds); }};
}

// Without a hero on screen (or one without that power-up) the power-up would go nowhere: the
// row does not apply, and no gold is taken. `_kind` is a GUIShopGame::PowerUp.
PowerUpGrant CurrentHeroGrant(int _kind) {
  const PlayerManager* roster = PlayerManager::Instance;
  const engine::GameObject* hero = roster ? roster->GetHeroCurrent() : nullptr;
  if (!hero) return {};
  // The numbers follow the declaration order of PowerUp: Magnet 0, Power 1, Shield 2, with Energy
  // as the default. Reordering the enum without changing these cases would grant the wrong effect.
  // An int is taken because PowerUp is private to GUIShopGame.
  switch (_kind) {
    case 0: return GrantOn<EffectiveItemsMagnet, &EffectiveItemsMagnet::ItemsMagnet>(*hero);
    case 1: return GrantOn<EffectiveItemsPower, &EffectiveItemsPower::ItemsPower>(*hero);
    case 2: return GrantOn<EffectiveItemsShield, &EffectiveItemsShield::ItemsShield>(*hero);
    default: return GrantOn<EffectiveItemsEnergy, &EffectiveItemsEnergy::ItemsEnergy>(*hero);
  }
}

}  // namespace

int32_t GUIShopGame::PowerUpPrice(PowerUp _kind) const {
  // Has no default, so a compiler that warns about unhandled enumerators can point here when a
  // kind is added. The 0 below is reached only by a value outside the enum.
  switch (_kind) {
    case PowerUp::Magnet: return _goldBuyMagnet;
    case PowerUp::Power: return _goldBuyPower;
    case PowerUp::Shield: return _goldBuyShield;
    case PowerUp::Energy: return _goldBuyEnergy;
  }
  return 0;
}

// The duration handed to the effect's grant method, taken from the field of that kind.
float GUIShopGame::PowerUpSeconds(PowerUp _kind) const {
  switch (_kind) {
    case PowerUp::Magnet: return _timeEffectMagnet;
    case PowerUp::Power: return _timeEffectPower;
    case PowerUp::Shield: return _timeEffectShield;
    case PowerUp::Energy: return _timeEffectEnergy;
  }
  return 0;
}

void GUIShopGame::PressPowerUp(PowerUp _kind) {
  // Both tables are indexed by the enum's value and must keep its order. Shield, for example, is 2
  // and picks BuyShield and kQuestionShield.
  static constexpr Purchase kPurchases[] = {&GUIShopGame::BuyMagnet, &GUIShopGame::BuyPower, &GUIShopGame::BuyShield,
                                            &GUIShopGame::BuyEnergy};
  static constexpr const char* kQuestions[] = {kQuestionMagnet, kQuestionPower, kQuestionShield, kQuestionEnergy};
  const auto kind = static_cast<size_t>(_kind);
  // Only the presence of the component matters here. The grant itself is looked up again in
  // BuyPowerUp, so no component pointer is kept while the question is open.
  const bool applies = CurrentHeroGrant(static_cast<int>(_kind)).component != nullptr;
  PressOffer(applies, PowerUpPrice(_kind), kQuestions[kind], kPurchases[kind]);
}

void GUIShopGame::BuyPowerUp(PowerUp _kind) {
  const PowerUpGrant target = CurrentHeroGrant(static_cast<int>(_kind));
  // The current hero may differ from the one at the press. Leaving before Pay keeps the gold when
  // there is now nothing to receive the effect.
  if (!target.component) return;
  const float seconds = PowerUpSeconds(_kind);
  // Capturing target by reference is sound only because Pay runs the closure before it returns.
  Pay(PowerUpPrice(_kind), [&target, seconds] { target.grant(*target.component, seconds); });
}

// ---- rewarded video ----------------------------------------------------------------------

void GUIShopGame::Video() {
  AdmobManager* ads = AdmobManager::Instance;
  // Checked before a grant is registered, so a press without a ready video leaves no pending grant
  // behind.
  if (!ads || !ads->IsRewardedVideoReady()) {
    ShowNotice(kNoVideo);
    return;
  }
  // If a video was shown without reaching its reward, its grant is still registered. The next
  // press skips this block and shows another video against that same grant.
  if (!_isVideoGrantPending) {
    _isVideoGrantPending = true;
    // The amount is fixed at registration: a later change of _goldViewVideo does not alter a grant
    // already pending.
    const int32_t gold = _goldViewVideo;
    // Owned by the shop: a shop that is gone (the level left) is paid nothing.
    ads->rewardBasedVideoRewarded.Add(*this, [this, gold] {
      // Cleared when the reward arrives, so the next press of the button registers a new grant.
      _isVideoGrantPending = false;
      GrantVideoGold(gold);
    });
  }
  // Comes after the registration, so the listener is in place before any reward can be reported.
  ads->ShowAdRewared();
}

void GUIShopGame::GrantVideoGold(int32_t _gold) {
  GameContain* wallet = GameContain::Instance;
  // Without a wallet there is nowhere to put the gold, and the reward is dropped.
  if (!wallet) return;
  engine::KeyValueStore::Batch batch(engine::StoreOf(world()));
  // Added and saved inside one batch, as in Pay. The label is not touched here; it follows the
  // wallet's gold event.
  wallet->PlussGold(_gold);
  wallet->SaveData();
}
