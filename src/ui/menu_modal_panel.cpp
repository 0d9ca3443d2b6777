/*
 * Holds a button block on its own object from enabling until disabling.
 */
#include "ui/menu_modal_panel.h"

#include "platform/core/codec.h"

HT_DEFINE_COMPONENT(MenuModalPanel)

void MenuModalPanel::Describe(engine::TypeBuilder<MenuModalPanel>&) {}

void MenuModalPanel::OnEnable() { _block.Block(world(), &gameObject()); }

void MenuModalPanel::OnDisable() { _block.Release(); }
