/*
 * Holds back a pickup until the trap is broken. Start makes an inactive copy of the contained
 * template; a push by a player object or a player bullet's damage then leads to ObjectBreak, which
 * starts the break animation, turns the collider off, reveals the copy and fires _eventBreak. The
 * collider's enabled state doubles as the broken flag, so ResetObject makes the trap breakable
 * again by turning it on.
 */
#include "items/trap_contain_items.h"

#include "core/game_playing.h"
#include "core/player_roster.h"
#include "platform/anim/animator.h"
#include "platform/core/codec.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/collider_2d.h"

HT_DEFINE_COMPONENT(TrapContainItems)

void TrapContainItems::Describe(engine::TypeBuilder<TrapContainItems>& t) {
  t.Field("_itemsContain", &TrapContainItems::_itemsContain);
  t.Field("tfPointItemsAppear", &TrapContainItems::tfPointItemsAppear);
  t.Field("_eventBreak", &TrapContainItems::_eventBreak);
  t.Field("_objItems", &TrapContainItems::_objItems);
  t.Field("collider", &TrapContainItems::collider);
  t.Field("_animator", &TrapContainItems::_animator);
  t.Field("_paramestorBreak", &TrapContainItems::_paramestorBreak);
  t.Method("ResetObject", &TrapContainItems::ResetObject);
  t.Method("HideObject", &TrapContainItems::HideObject);
  t.Method("ShowCollider", &TrapContainItems::ShowCollider);
  t.Method("HideCollider", &TrapContainItems::HideCollider);
  t.Method("AnimationBreak", &TrapContainItems::AnimationBreak);
  t.Method("ObjectBreak", &TrapContainItems::ObjectBreak);
}

void TrapContainItems::Awake() {
  // A component on this object replaces the handle from level data; if there is none, the level
  // data's handle stays.
  if (auto* animator = GetComponent<engine::Animator>()) _animator = animator->handle<engine::Animator>();
  if (auto* own = GetComponent<engine::Collider2D>()) collider = own->handle<engine::Collider2D>();
}

void TrapContainItems::Start() {
  if (_itemsContain.empty()) return;
  // The copy gets the trap's parent, so it is a sibling and not a child of the object that
  // HideObject switches off.
  engine::GameObject* copy = world().Instantiate(_itemsContain, gameObject().parent());
  if (!copy) return;
  copy->SetActive(false);
  _objItems = copy->handle();
}

void TrapContainItems::ResetObject() {
  gameObject().SetActive(true);
  AnimationBreak(false);
  ShowCollider();
}

void TrapContainItems::HideObject() { gameObject().SetActive(false); }

void TrapContainItems::ShowCollider() {
  if (engine::Collider2D* own = collider.get()) own->SetEnabled(true);
}

// Also makes IsBroken true, so calling this alone from an event makes ObjectBreak do nothing until
// ShowCollider runs.
void TrapContainItems::HideCollider() {
  if (engine::Collider2D* own = collider.get()) own->SetEnabled(false);
}

void TrapContainItems::AnimationBreak(bool _isValue) {
  if (engine::Animator* animator = _animator.get()) animator->SetBool(_paramestorBreak, _isValue);
}

// Without a collider the trap never counts as broken, and each ObjectBreak call goes through.
bool TrapContainItems::IsBroken() const {
  const engine::Collider2D* own = collider.get();
  return own && !own->enabled();
}

void TrapContainItems::ObjectBreak() {
  // Its collider is off once broken; a late push must not bring a taken pickup back.
  if (IsBroken()) return;
  AnimationBreak(true);
  // Done before _eventBreak fires, so a listener that calls ObjectBreak again finds the trap
  // broken and returns.
  HideCollider();
  if (engine::GameObject* items = _objItems.get()) {
    items->SetActive(true);
    const engine::GameObject* point = tfPointItemsAppear.get();
    // The place is read at the moment of breaking, not in Start; without an appear point the
    // trap's own position serves.
    items->transform().SetPosition(point ? point->transform().position() : transform().position());
  }
  _eventBreak.Invoke();
}

void TrapContainItems::ForceHorizontal(engine::GameObject* _obj, float) {
  if (IsPlayerObject(_obj)) ObjectBreak();
}

// The damage amount plays no part: one player bullet is enough. Unlike a push, it counts only
// while the game is playing.
void TrapContainItems::TakeDamage(Enum::SourceDamage _sourceDamage, engine::GameObject*, engine::Vec2, float, bool) {
  if (_sourceDamage == Enum::SourceDamage::BulletPlayer && IsGamePlaying()) ObjectBreak();
}
