/*
 * Gives screens a default show and hide that switch their own scene object on and off, which
 * derived screens can extend.
 */
#include "ui/gui_game_level_base.h"

#include "platform/core/codec.h"

HT_DEFINE_ABSTRACT_COMPONENT(GUIGameLevelBase)

void GUIGameLevelBase::Describe(engine::TypeBuilder<GUIGameLevelBase>& t) {
  t.Method("ShowGUI", &GUIGameLevelBase::ShowGUI).Method("HideGUI", &GUIGameLevelBase::HideGUI);
}

void GUIGameLevelBase::ShowGUI() { gameObject().SetActive(true); }

void GUIGameLevelBase::HideGUI() { gameObject().SetActive(false); }
