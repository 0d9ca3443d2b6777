#include "ui/menu_game.h"

#include "platform/core/codec.h"
#include "platform/core/world.h"

HT_DEFINE_COMPONENT(MenuGame)

void MenuGame::Describe(engine::TypeBuilder<MenuGame>& t) { t.Field("_StartMenu", &MenuGame::_StartMenu); }

// A level left from its pause dialog leaves the clock stopped; the menu must run again.
void MenuGame::Awake() { world().time().timeScale = 1; }

void MenuGame::Start() { _StartMenu.Invoke(); }
