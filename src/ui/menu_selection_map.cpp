#include "ui/menu_selection_map.h"

#include <string>

#include "core/game_contain.h"
#include "platform/core/codec.h"
#include "platform/ui/text.h"

HT_DEFINE_COMPONENT(MenuSelectionMap)

void MenuSelectionMap::Describe(engine::TypeBuilder<MenuSelectionMap>& t) {
  t.Field("textGold", &MenuSelectionMap::textGold)
      .Field("_listObjHide", &MenuSelectionMap::_listObjHide)
      .Method("ShowDisplay", &MenuSelectionMap::ShowDisplay)
      .Method("HideDisplay", &MenuSelectionMap::HideDisplay)
      .Method("ShowGold", &MenuSelectionMap::ShowGold)
      .Method("EventButtonHome", &MenuSelectionMap::EventButtonHome);
}

void MenuSelectionMap::ShowDisplay() {
  if (gameObject().activeSelf()) gameObject().SetActive(false);
  gameObject().SetActive(true);
}

void MenuSelectionMap::HideDisplay() { gameObject().SetActive(false); }

void MenuSelectionMap::EventButtonHome() { HideDisplay(); }

void MenuSelectionMap::ShowGold(int32_t _gold) {
  if (engine::Text* label = textGold.get()) label->SetText(std::to_string(_gold));
}

void MenuSelectionMap::OnEnable() {
  for (const auto& h : _listObjHide) {
    if (engine::GameObject* o = h.get()) o->SetActive(false);
  }
  if (GameContain::Instance) {
    GameContain::Instance->AddEventGold(*this, [this](int32_t gold) { ShowGold(gold); });
  }
}

void MenuSelectionMap::OnDisable() {
  if (GameContain::Instance) GameContain::Instance->RemoveEventGold(*this);
}
