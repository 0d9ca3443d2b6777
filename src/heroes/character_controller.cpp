/*
 * Registers the component with its speed field and Move method under their string names.
 */
#include "heroes/character_controller.h"

#include "platform/core/codec.h"

HT_DEFINE_COMPONENT(CharacterController)

void CharacterController::Describe(engine::TypeBuilder<CharacterController>& t) {
  t.Field("_speedMove", &CharacterController::_speedMove);
  t.Method("Move", &CharacterController::Move);
}
