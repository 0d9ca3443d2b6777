#include "ui/menu_game.h"

#include "platform/core/codec.h"

HT_DEFINE_COMPONENT(MenuGame)

void MenuGame::Describe(engine::TypeBuilder<MenuGame>& t) { t.Field("_StartMenu", &MenuGame::_StartMenu); }

void MenuGame::Start() { _StartMenu.Invoke(); }
