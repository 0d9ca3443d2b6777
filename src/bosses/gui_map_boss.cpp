/*
 * Shows or hides the health bar object and fills its image by the share of hit points left.
 */
#include "bosses/gui_map_boss.h"

#include "platform/core/codec.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"

HT_DEFINE_COMPONENT(GUIMapBoss)

void GUIMapBoss::Describe(engine::TypeBuilder<GUIMapBoss>& t) {
  t.Field("_imageHealth", &GUIMapBoss::_imageHealth)
      .Method("ShowGUI", &GUIMapBoss::ShowGUI)
      .Method("HideGUI", &GUIMapBoss::HideGUI);
}

void GUIMapBoss::SetImageHealth(engine::Image* image) {
  _imageHealth = image ? image->handle<engine::Image>() : engine::Handle<engine::Image>();
}

void GUIMapBoss::ShowGUI() { gameObject().SetActive(true); }

void GUIMapBoss::HideGUI() { gameObject().SetActive(false); }

void GUIMapBoss::ShowGUIHealth(float _hpCurrent, float _hpmax) {
  engine::Image* image = _imageHealth.get();
  // A zero, negative or NaN maximum leaves the bar as it was and avoids a bad division.
  if (!image || !(_hpmax > 0)) return;
  // 30 of 120 gives 0.25.
  image->SetFillAmount(_hpCurrent / _hpmax);
}
