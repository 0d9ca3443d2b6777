/*
 * Exposes a link string and a method that opens it to the type system by name; an empty link opens
 * nothing.
 */
#include "ui/show_link_game.h"

#include "platform/audio/link_opener.h"
#include "platform/core/codec.h"

HT_DEFINE_COMPONENT(ShowLinkGame)

void ShowLinkGame::Describe(engine::TypeBuilder<ShowLinkGame>& t) {
  t.Field("linkGame", &ShowLinkGame::linkGame).Method("OpenLink", &ShowLinkGame::OpenLink);
}

void ShowLinkGame::OpenLink() {
  if (!linkGame.empty()) engine::OpenLink(linkGame);
}
