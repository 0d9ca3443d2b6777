/*
 * Sets off a bomb and spreads its damage to whatever it overlaps. A hero's trigger contact,
 * ActiObject and accepted damage all lead to BoomExplosion, which starts the animation and then
 * calls TrapBoomBlast. That function calls TakeDamage on its victims, so a bomb among them
 * explodes inside the loop, before the first blast has finished.
 */
#include "level/trap_boom.h"

#include "core/game_playing.h"
#include "heroes/player_manager.h"
#include "platform/anim/animator.h"
#include "platform/core/codec.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/contact_filter_2d.h"
#include "platform/physics/physics_system.h"

HT_DEFINE_COMPONENT(TrapBoom)

void TrapBoomBlast(engine::GameObject& bomb, engine::Collider2D* collider, float damage, float range,
                   const engine::Event<>& event, TrapBoomFound& found) {
  // Has to precede the query and the damage loop. With two bombs 1.5 apart and a range of 2, the
  // second one's nested blast would otherwise find the first again, and the two would keep setting
  // each other off.
  if (collider) collider->SetEnabled(false);
  const engine::Vec2 at = bomb.transform().position();
  // Without a physics system no damage is dealt, but the event below is still invoked.
  if (const auto* physics = bomb.world().GetSystem<engine::PhysicsSystem>()) {
    engine::ContactFilter2D filter;
    filter.SetLayerMask(engine::PhysicsSystem::kAllLayers);
    filter.useTriggers = physics->queriesHitTriggers();
    const int count = physics->OverlapCircle(at, range, filter, std::span<engine::Collider2D*>(found));
    for (int i = 0; i < count; ++i) {
      engine::Collider2D* c = found[static_cast<size_t>(i)];
      // Cleared as it is read, so the bomb's buffer keeps no collider pointers once the blast is
      // over.
      found[static_cast<size_t>(i)] = nullptr;
      // A bomb earlier in the chain may have removed or switched off what it found.
      if (!c || c->destroyed()) continue;
      engine::GameObject& target = c->gameObject();
      // Compares objects, not colliders, so the bomb is also skipped when the query finds another
      // collider on it.
      if (&target == &bomb) continue;
      ITakeDamage* victim = target.GetComponent<ITakeDamage>();
      if (!victim) continue;
      // Only the direction depends on the target's place: one 2 units straight above and one 0.5
      // above both get (0, 5). The damage does not fall off with distance either.
      const engine::Vec2 away = (target.transform().position() - at).Normalized() * TrapBoom::kBlastSpeed;
      victim->TakeDamage(Enum::SourceDamage::TrapBoom, &bomb, away, damage, false);
    }
  }
  event.Invoke();
}

void TrapBoom::Describe(engine::TypeBuilder<TrapBoom>& t) {
  t.Field("_damage", &TrapBoom::_damage).Range(0, 1000000);
  t.Field("_rangeDamage", &TrapBoom::_rangeDamage).Range(0, 1000);
  t.Field("_eventExplossion", &TrapBoom::_eventExplossion);
  t.Field("collider", &TrapBoom::collider);
  t.Field("_animator", &TrapBoom::_animator);
  t.Field("_paramestorExplosion", &TrapBoom::_paramestorExplosion);
  t.Method("ResetObject", &TrapBoom::ResetObject);
  t.Method("ActiObject", &TrapBoom::ActiObject);
  t.Method("BoomExplosion", &TrapBoom::BoomExplosion);
  t.Method("HideObject", &TrapBoom::HideObject);
  t.Method("HideColider", &TrapBoom::HideColider);
}

void TrapBoom::Awake() {
  if (auto* own = GetComponent<engine::Collider2D>()) collider = own->handle<engine::Collider2D>();
  if (auto* animator = GetComponent<engine::Animator>()) _animator = animator->handle<engine::Animator>();
}

void TrapBoom::OnTriggerEnter2D(engine::Collider2D& other) {
  if (PlayerManager::CheckObjectPlayer(&other.gameObject())) BoomExplosion();
}

void TrapBoom::ResetObject() {
  gameObject().SetActive(true);
  AnimationBreak(false);
}

void TrapBoom::ActiObject() { BoomExplosion(); }

void TrapBoom::TakeDamage(Enum::SourceDamage _sourceDamage, engine::GameObject*, engine::Vec2, float, bool) {
  if (!IsGamePlaying()) return;
  // The amount of damage is ignored; the source alone decides, and other sources leave the bomb as
  // it is.
  if (_sourceDamage == Enum::SourceDamage::TrapBoom || _sourceDamage == Enum::SourceDamage::BulletPlayer) {
    BoomExplosion();
  }
}

void TrapBoom::BoomExplosion() {
  // Comes before the blast, so this bomb's flag is already set when the nested blasts and the
  // event run.
  AnimationBreak(true);
  TrapBoomBlast(gameObject(), collider.get(), _damage, _rangeDamage, _eventExplossion, _found);
}

void TrapBoom::AnimationBreak(bool _isValue) {
  if (engine::Animator* animator = _animator.get()) animator->SetBool(_paramestorExplosion, _isValue);
}

// Switches off the whole object, not just its collider; ResetObject makes it active again.
void TrapBoom::HideObject() { gameObject().SetActive(false); }

void TrapBoom::HideColider() {
  if (engine::Collider2D* own = collider.get()) own->SetEnabled(false);
}
