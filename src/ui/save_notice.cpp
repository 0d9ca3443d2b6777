/*
 * Shows its object only when the store says it is not persistent, which is checked once, at start.
 */
#include "ui/save_notice.h"

#include "platform/core/codec.h"
#include "platform/core/game_object.h"
#include "platform/store/store_service.h"

HT_DEFINE_COMPONENT(SaveNotice)

void SaveNotice::Describe(engine::TypeBuilder<SaveNotice>& t) { t.Field("_isShown", &SaveNotice::_isShown); }

void SaveNotice::Start() {
  _isShown = !engine::StoreOf(world()).persistent();
  gameObject().SetActive(_isShown);
}
