/*
 * Drives a block down a fixed stroke and back, hurting or stopping for what it traps on the way
 * down. Start fixes both ends of the stroke, ActiObject switches the motion on, and FixedUpdate
 * makes one move per step in the direction `_isMoveUp` gives. On the way down the intended
 * position goes into `_nextMovement`, which CheckCollision may overwrite before the move is made.
 */
#include "level/trap_giant_hand.h"

#include "core/game_playing.h"
#include "heroes/player_manager.h"
#include "platform/core/codec.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/physics_codecs.h"
#include "platform/physics/physics_system.h"

HT_DEFINE_COMPONENT(TrapGiantHand)

namespace {
// Room for what a hand's width can meet without growing the lists in play.
constexpr size_t kHitsReserved = 16;
}  // namespace

void TrapGiantHand::Describe(engine::TypeBuilder<TrapGiantHand>& t) {
  t.Field("_lenghtMove", &TrapGiantHand::_lenghtMove).Range(0, 1000);
  t.Field("_damage", &TrapGiantHand::_damage).Range(0, 1000000);
  t.Field("_speedMove", &TrapGiantHand::_speedMove).Range(0, 1000);
  t.Field("_layerMaskCollision", &TrapGiantHand::_layerMaskCollision);
  t.Field("_eventCollisionGround", &TrapGiantHand::_eventCollisionGround);
  t.Field("_localEntry", &TrapGiantHand::_localEntry);
  t.Field("_localTarget", &TrapGiantHand::_localTarget);
  t.Field("_nextMovement", &TrapGiantHand::_nextMovement);
  t.Field("_isActi", &TrapGiantHand::_isActi);
  t.Field("_isMoveUp", &TrapGiantHand::_isMoveUp);
  t.Field("_collider", &TrapGiantHand::_collider);
  t.Field("_arrayhitUp", &TrapGiantHand::_arrayhitUp);
  t.Field("_arrayhitDown", &TrapGiantHand::_arrayhitDown);
  t.Field("_localOrigin", &TrapGiantHand::_localOrigin);
  t.Method("ActiObject", &TrapGiantHand::ActiObject);
}

void TrapGiantHand::Awake() {
  _physics = world().GetSystem<engine::PhysicsSystem>();
  if (auto* box = GetComponent<engine::BoxCollider2D>()) _collider = box->handle<engine::BoxCollider2D>();
  _arrayhitUp.reserve(kHitsReserved);
  _arrayhitDown.reserve(kHitsReserved);
}

void TrapGiantHand::Start() {
  // Taken from the placed position, so with the default stroke a hand at y = 4 travels down to y =
  // 1.5.
  _localEntry = transform().position();
  _localTarget = _localEntry + engine::Vec2{0, -_lenghtMove};
}

void TrapGiantHand::ActiObject() { _isActi = true; }

void TrapGiantHand::MoveTo(engine::Vec2 p) { transform().SetPosition3({p, 0}); }

void TrapGiantHand::FixedUpdate() {
  if (!IsGamePlaying() || !_isActi) return;
  const float dt = world().time().deltaTime;
  const engine::Vec2 at = transform().position();
  if (_isMoveUp) {
    // At the defaults this is 0.375 units a second, against 0.5 on the way down. Nothing is probed
    // while rising.
    const engine::Vec2 next = engine::Vec2::MoveTowards(at, _localEntry, _speedMove * kRateMoveUp * dt);
    MoveTo(next);
    // The limit is a squared distance, equal to about 0.00001 units.
    if ((next - _localEntry).SqrMagnitude() < kArrivedSqr) _isMoveUp = false;
    return;
  }
  _nextMovement = engine::Vec2::MoveTowards(at, _localTarget, _speedMove * dt);
  CheckCollision();
  MoveTo(_nextMovement);
  if ((_nextMovement - _localTarget).SqrMagnitude() < kArrivedSqr) {
    _eventCollisionGround.Invoke();
    _isMoveUp = true;
  }
}

// Looks along two horizontal lines as wide as the box, one just below the hand's present position
// and one just above the target. A collider found on both spans the gap and counts as caught. With
// the target at y = 1.5 the lower line is at 1.52, and something reaching from 1.5 up to 2.5 is
// caught once the hand is down to 2.52.
void TrapGiantHand::CheckCollision() {
  const engine::BoxCollider2D* box = _collider.get();
  if (!_physics || !box) return;
  const float w = box->size().x;
  const engine::Vec2 at = transform().position();
  _localOrigin = {at.x - w * 0.5f, at.y - kProbeInset};
  _physics->RaycastAll(_localOrigin, {1, 0}, w, _layerMaskCollision, _arrayhitUp);
  _localOrigin = {_localTarget.x - w * 0.5f, _localTarget.y + kProbeInset};
  _physics->RaycastAll(_localOrigin, {1, 0}, w, _layerMaskCollision, _arrayhitDown);
  for (const engine::RaycastHit2D& up : _arrayhitUp) {
    for (const engine::RaycastHit2D& down : _arrayhitDown) {
      if (up.collider != down.collider) continue;
      engine::GameObject* other = &up.collider->gameObject();
      if (PlayerManager::CheckObjectPlayer(other)) {
        if (ITakeDamage* hero = other->GetComponent<ITakeDamage>()) {
          hero->TakeDamage(Enum::SourceDamage::Trap, &gameObject(), engine::Vec2{0, 0}, _damage, false);
        }
      } else {
        // Holds the hand where it is for this step. A hero alone does not stop it.
        _nextMovement = at;
      }
      // Leaves only the inner loop: this upper hit is settled, and the next one still gets its
      // turn.
      break;
    }
  }
}
