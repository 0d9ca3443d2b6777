/*
 * Throws a hero handed to ForceVertical upwards and raises the pad's animation flag. EndAnimation
 * clears the flag so that the next throw can raise it again.
 */
#include "level/trap_bouncing.h"

#include "heroes/character_stype_base.h"
#include "heroes/player_manager.h"
#include "platform/anim/animator.h"
#include "platform/core/codec.h"
#include "platform/core/game_object.h"

HT_DEFINE_COMPONENT(TrapBouncing)

void TrapBouncing::Describe(engine::TypeBuilder<TrapBouncing>& t) {
  t.Field("_force", &TrapBouncing::_force);
  t.Field("_eventPing", &TrapBouncing::_eventPing);
  t.Field("_animator", &TrapBouncing::_animator);
  t.Method("EndAnimation", &TrapBouncing::EndAnimation);
}

void TrapBouncing::Awake() {
  if (auto* animator = GetComponent<engine::Animator>()) _animator = animator->handle<engine::Animator>();
}

// The pad's own force throws the hero; the stomp force the hero brings is not used.
void TrapBouncing::ForceVertical(engine::GameObject* _obj, float) {
  if (!PlayerManager::CheckObjectPlayer(_obj)) return;
  SetPing(true);
  // The unnamed parameter matters: called `_force`, as in the header, it would hide the field read
  // here. The sideways part passed is zero.
  if (auto* hero = _obj->GetComponent<CharacterStypeBase>()) hero->SetVelocity(engine::Vec2{0, _force}, true);
}

void TrapBouncing::EndAnimation() { SetPing(false); }

void TrapBouncing::SetPing(bool value) {
  if (engine::Animator* animator = _animator.get()) animator->SetBool(kParamesterPing, value);
}
