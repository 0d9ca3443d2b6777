/*
 * Tints three heart images to follow the life reports of the player manager. Awake records each
 * image's own colour, and enabling subscribes one callback per hero. Each report then goes through
 * ShowLife, which picks the image and its colour. Disabling drops the subscriptions again.
 */
#include "ui/hero_lives_view.h"

#include "heroes/player_manager.h"
#include "platform/core/codec.h"
#include "platform/ui/image.h"

HT_DEFINE_COMPONENT(HeroLivesView)

namespace {
constexpr Enum::PlayerStype kHeroes[] = {Enum::PlayerStype::Red, Enum::PlayerStype::Blue, Enum::PlayerStype::Green};
}

void HeroLivesView::Describe(engine::TypeBuilder<HeroLivesView>& t) {
  t.Field("_imageLifeRed", &HeroLivesView::_imageLifeRed)
      .Field("_imageLifeBlue", &HeroLivesView::_imageLifeBlue)
      .Field("_imageLifeGreen", &HeroLivesView::_imageLifeGreen)
      .Field("_colorLost", &HeroLivesView::_colorLost);
}

void HeroLivesView::Awake() {
  // The hearts' colours in the level data are their lit look.
  if (engine::Image* i = _imageLifeRed.get()) _colorRed = i->color();
  if (engine::Image* i = _imageLifeBlue.get()) _colorBlue = i->color();
  if (engine::Image* i = _imageLifeGreen.get()) _colorGreen = i->color();
}

void HeroLivesView::OnEnable() {
  PlayerManager* roster = PlayerManager::Instance;
  if (!roster) return;
  for (Enum::PlayerStype hero : kHeroes) {
    // The component itself is the key under which OnDisable removes the callback. The hero is
    // captured by value, since the loop variable is gone by the time a report arrives.
    roster->AddEventLife(hero, *this, [this, hero](bool life) { ShowLife(hero, life); });
  }
}

void HeroLivesView::OnDisable() {
  PlayerManager* roster = PlayerManager::Instance;
  if (!roster) return;
  for (Enum::PlayerStype hero : kHeroes) roster->RemoveEventLife(hero, *this);
}

// Null for the Null hero and for a handle that finds no image, so ShowLife needs a single check.
engine::Image* HeroLivesView::ImageOf(Enum::PlayerStype _hero) const {
  switch (_hero) {
    case Enum::PlayerStype::Red: return _imageLifeRed.get();
    case Enum::PlayerStype::Blue: return _imageLifeBlue.get();
    case Enum::PlayerStype::Green: return _imageLifeGreen.get();
    case Enum::PlayerStype::Null: break;
  }
  return nullptr;
}

engine::Color HeroLivesView::LitColor(Enum::PlayerStype _hero) const {
  switch (_hero) {
    case Enum::PlayerStype::Red: return _colorRed;
    case Enum::PlayerStype::Blue: return _colorBlue;
    // Null would land here too, but ShowLife gets no image for it and does not ask.
    default: return _colorGreen;
  }
}

void HeroLivesView::ShowLife(Enum::PlayerStype _hero, bool _isLife) {
  if (engine::Image* heart = ImageOf(_hero)) heart->SetColor(_isLife ? LitColor(_hero) : _colorLost);
}
