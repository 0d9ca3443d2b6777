/*
 * Answers whether ground, a ceiling, a wall or a chosen kind of object lies next to the character,
 * by casting rays from its collider. A probe first calls MeasureCollider, then sets the ray
 * origins and _directionCollision, casts, and examines the hits. The working state lives in
 * members shared by the probes, so results in listColliderCollision, isCheckCollision or
 * _arrayHitBuffer have to be read before the next probe overwrites them. CheckGrounded and
 * MathAngleBelow leave the list alone, so after them it still holds the colliders of an earlier
 * call.
 */
#include "heroes/character_collision.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "platform/core/codec.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/capsule_collider_2d.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/physics/physics_codecs.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody_2d.h"

using engine::Collider2D;
using engine::ContactFilter2D;
using engine::RaycastHit2D;
using engine::Vec2;

HT_DEFINE_COMPONENT(CharacterCollision)

void CharacterCollision::Describe(engine::TypeBuilder<CharacterCollision>& t) {
  t.Field("_distanceRayGrounded", &CharacterCollision::_distanceRayGrounded)
      .Field("_distanceRayDirection", &CharacterCollision::_distanceRayDirection)
      .Field("_contactFilterGrounded", &CharacterCollision::_contactFilterGrounded)
      .Field("_slopeLimit", &CharacterCollision::_slopeLimit)
      .Field("_arrayHitBuffer", &CharacterCollision::_arrayHitBuffer)
      .Field("_arrayPointOrigin", &CharacterCollision::_arrayPointOrigin)
      .Field("_directionCollision", &CharacterCollision::_directionCollision)
      .Field("_countCollision", &CharacterCollision::_countCollision)
      .Field("listColliderCollision", &CharacterCollision::listColliderCollision)
      .Field("_valueOutNotUsing", &CharacterCollision::_valueOutNotUsing)
      .Field("isCheckCollision", &CharacterCollision::isCheckCollision)
      .Field("_countGroundCollider", &CharacterCollision::_countGroundCollider)
      .Field("_localOriginCheck", &CharacterCollision::_localOriginCheck)
      .Field("_rateMinusOriginRay", &CharacterCollision::_rateMinusOriginRay)
      .Field("_stypeCollider", &CharacterCollision::_stypeCollider)
      .Field("_colliderCap2D", &CharacterCollision::_colliderCap2D)
      .Field("_colliderBox2D", &CharacterCollision::_colliderBox2D)
      .Field("_circleCollider2D", &CharacterCollision::_circleCollider2D)
      .Field("_rigidbody2D", &CharacterCollision::_rigidbody2D)
      .Field("_indexI", &CharacterCollision::_indexI)
      .Field("_indexJ", &CharacterCollision::_indexJ)
      .Field("_indexU", &CharacterCollision::_indexU);
}

// Takes the first collider found in the order capsule, box, circle. Without one an error is logged
// and the handles stay null, so MeasureCollider fails and the probes report no hit.
void CharacterCollision::Awake() {
  _physics = world().GetSystem<engine::PhysicsSystem>();
  _rigidbody2D = nullptr;
  _colliderCap2D = nullptr;
  _colliderBox2D = nullptr;
  _circleCollider2D = nullptr;
  if (auto* rb = GetComponent<engine::Rigidbody2D>()) _rigidbody2D = rb->handle<engine::Rigidbody2D>();
  if (auto* cap = GetComponent<engine::CapsuleCollider2D>()) {
    _colliderCap2D = cap->handle<engine::CapsuleCollider2D>();
    _stypeCollider = StypeCollider::Capsule;
  } else if (auto* box = GetComponent<engine::BoxCollider2D>()) {
    _colliderBox2D = box->handle<engine::BoxCollider2D>();
    _stypeCollider = StypeCollider::Box;
  } else if (auto* circle = GetComponent<engine::CircleCollider2D>()) {
    _circleCollider2D = circle->handle<engine::CircleCollider2D>();
    _stypeCollider = StypeCollider::Circle;
  } else {
    engine::Log::Error("Not Collider");
  }
  listColliderCollision.clear();
  listColliderCollision.reserve(16);
  _listHitAll.reserve(16);
}

// ---- shared steps -----------------------------------------------------------------------

bool CharacterCollision::MeasureCollider() {
  // This test also covers Cast, CastAll and the direct raycasts, which use _physics unchecked. A
  // probe must therefore stop when this method returns false.
  if (!_physics) return false;
  const Collider2D* collider = nullptr;
  switch (_stypeCollider) {
    case StypeCollider::Capsule:
      if (auto* c = _colliderCap2D.get()) {
        collider = c;
        // Half extents, so adding them to or subtracting them from the centre gives the faces: a
        // size of (1, 2) becomes (0.5, 1).
        _sizeCollider = c->size() * 0.5f;
      }
      break;
    case StypeCollider::Box:
      if (auto* c = _colliderBox2D.get()) {
        collider = c;
        _sizeCollider = c->size() * 0.5f;
      }
      break;
    case StypeCollider::Circle:
      if (auto* c = _circleCollider2D.get()) {
        collider = c;
        _sizeCollider = {c->radius(), c->radius()};
      }
      break;
  }
  if (!collider) return false;
  _offsetCollider = collider->offset();
  const engine::Rigidbody2D* rb = _rigidbody2D.get();
  Vec2 bodyPosition = rb ? rb->position() : transform().position();
  float bodyAngle = rb ? rb->rotation() : transform().rotation();
  _centerCollider = bodyPosition + _offsetCollider;
  // Degrees to radians: 90 becomes about 1.5708.
  _angleBody = bodyAngle * 0.017453292f;
  return true;
}

int CharacterCollision::Cast(const ContactFilter2D& filter, Vec2 origin, float distance) {
  _countCollision = _physics->Raycast(origin, _directionCollision, filter, std::span<RaycastHit2D>(_arrayHitBuffer),
                                      distance);
  return _countCollision;
}

void CharacterCollision::CastAll(const ContactFilter2D& filter, float distance) {
  // One batched call for the origins, sharing one direction. The results stay in _castHits and
  // _castCounts until TakeCast brings one ray's share into the hit buffer.
  _physics->RaycastEach(_arrayPointOrigin, _directionCollision, filter, _castHits, _castCounts, distance);
}

// What Cast() from origin i would have left: its hits over the front of the hit buffer.
void CharacterCollision::TakeCast(size_t i) {
  _countCollision = _castCounts[i];
  // Each ray has its own block of kHitBuffer slots, so ray 2 starts at 2 * kHitBuffer; only its
  // counted hits are copied.
  std::copy_n(_castHits.begin() + static_cast<std::ptrdiff_t>(i * kHitBuffer), _countCollision, _arrayHitBuffer.begin());
}

bool CharacterCollision::IsOwn(const RaycastHit2D& hit) const { return hit.transform() == &transform(); }

// Packs the foreign hits to the front in their old order and shortens the count: own, wall, floor
// becomes wall, floor with a count of 2. Code that reads _arrayHitBuffer[0] afterwards depends on
// this and must check the count first.
void CharacterCollision::DiscardOwnHits() {
  int kept = 0;
  for (_indexU = 0; _indexU < _countCollision; ++_indexU) {
    const RaycastHit2D& hit = _arrayHitBuffer[static_cast<size_t>(_indexU)];
    if (!IsOwn(hit)) _arrayHitBuffer[static_cast<size_t>(kept++)] = hit;
  }
  _countCollision = kept;
}

// Neighbouring rays can meet the same floor, so a collider already listed is not added again.
void CharacterCollision::AddToList(Collider2D* collider) {
  for (const auto& h : listColliderCollision) {
    if (h.get() == collider) return;
  }
  listColliderCollision.push_back(collider->handle<Collider2D>());
}

void CharacterCollision::AddHitsToList() {
  for (_indexJ = 0; _indexJ < _countCollision; ++_indexJ) AddToList(_arrayHitBuffer[static_cast<size_t>(_indexJ)].collider);
}

// Rotates the point counter-clockwise about the origin. _angleD is in radians, as cos and sin take
// it: (1, 0) at about 1.5708 gives (0, 1).
Vec2 CharacterCollision::MathLocalOrigin(float _x, float _y, float _angleD) {
  float c = std::cos(_angleD), s = std::sin(_angleD);
  _localOriginCheck = {_x * c - _y * s, _x * s + _y * c};
  return _localOriginCheck;
}

// Turns a surface normal into an angle in degrees whose flat value depends on the direction. A
// flat floor, normal (0, 1), gives 90 - 90 = 0 to the right and 90 + 90 = 180 to the left; a 30
// degree climb gives 30 to the right and 150 to the left. A near-zero vector gives 0 either way.
float CharacterCollision::MathAngle(Vec2 _vector, bool _isMoveRight) const {
  float sqr = _vector.SqrMagnitude();
  if (sqr < 1e-10f) return 0;
  // Rounding can push the quotient just past 1, where acos has no result, hence the clamp.
  float angle = std::acos(engine::Clamp(_vector.x / std::sqrt(sqr), -1, 1)) * 57.29578f;
  return _isMoveRight ? angle - 90 : angle + 90;
}

// ---- ground, ceiling and wall probes ----------------------------------------------------

bool CharacterCollision::CheckVertical(const ContactFilter2D& _contactFilterCollision, float _distanceRay, bool _isUpper) {
  listColliderCollision.clear();
  isCheckCollision = false;
  if (!MeasureCollider()) return false;
  float w = _sizeCollider.x, r = _rateMinusOriginRay;
  float s = _isUpper ? _sizeCollider.y : -_sizeCollider.y;
  // Three origins across the top or bottom face, the outer two drawn in by r: with w = 0.5 and r =
  // 0.1 they sit at -0.4, 0 and 0.4. This keeps the outer rays from running along walls that touch
  // the sides.
  _arrayPointOrigin = {_centerCollider + Rotate(r - w, s), _centerCollider + Rotate(0, s),
                       _centerCollider + Rotate(w - r, s)};
  _directionCollision = _isUpper ? transform().up() : -transform().up();
  CastAll(_contactFilterCollision, _distanceRay);
  for (_indexI = 0; _indexI < static_cast<int32_t>(kHitBuffer); ++_indexI) {
    TakeCast(static_cast<size_t>(_indexI));
    DiscardOwnHits();
    if (_countCollision == 0) continue;
    AddHitsToList();
    isCheckCollision = true;
  }
  return isCheckCollision;
}

bool CharacterCollision::CheckGroundedVertical(bool _isUpper) {
  return CheckVertical(_contactFilterGrounded, _distanceRayGrounded, _isUpper);
}

bool CharacterCollision::CheckHorizontal(const ContactFilter2D& _contactFilterCollision, float _distanceRay,
                                         bool _isRight, bool _isMathAngleForward, float& _angleGrounded) {
  listColliderCollision.clear();
  isCheckCollision = false;
  _angleGrounded = 0;
  if (!MeasureCollider()) return false;
  float w = _sizeCollider.x, v = _sizeCollider.y, r = _rateMinusOriginRay;
  // Order matters: index 0 must be the lowest ray, since the slope test below picks it by index.
  // The origins lie on the collider's vertical middle line, not at its side.
  _arrayPointOrigin = {_centerCollider + Rotate(0, r - v), _centerCollider, _centerCollider + Rotate(0, v - r)};
  _directionCollision = _isRight ? transform().right() : -transform().right();
  // Half the width is added because the rays start inside: with w = 0.5 and a distance of 0.1 they
  // are 0.6 long and reach 0.1 past the side.
  CastAll(_contactFilterCollision, w + _distanceRay);
  for (_indexI = 0; _indexI < static_cast<int32_t>(kHitBuffer); ++_indexI) {
    TakeCast(static_cast<size_t>(_indexI));
    DiscardOwnHits();
    if (_countCollision == 0) continue;
    if (_isMathAngleForward && _indexI == 0) {
      // The lowest ray meets slopes first: only too steep a surface blocks.
      _angleGrounded = MathAngle(_arrayHitBuffer[0].normal, _isRight);
      // With a limit of 45 a 30 degree climb passes both ways, as 30 > 45 and 150 < 135 are false.
      // An upright wall gives 90 in either direction and blocks.
      bool tooSteep = _isRight ? _angleGrounded > _slopeLimit : _angleGrounded < 180 - _slopeLimit;
      if (tooSteep) isCheckCollision = true;
    } else {
      isCheckCollision = true;
    }
    // Gentle slopes are listed too, so the list can hold colliders while the method returns false.
    AddHitsToList();
  }
  return isCheckCollision;
}

// Without the slope test a foreign hit by any of the three rays counts as blocked, gentle slopes
// included. EnemySinger::StepMove uses this form.
bool CharacterCollision::CheckGroundedHorizontal(bool _isRight) {
  return CheckHorizontal(_contactFilterGrounded, _distanceRayGrounded, _isRight, false, _valueOutNotUsing);
}

bool CharacterCollision::CheckGroundedHorizontal(bool _isRight, bool _isMathAngleForward) {
  return CheckHorizontal(_contactFilterGrounded, _distanceRayGrounded, _isRight, _isMathAngleForward,
                         _valueOutNotUsing);
}

// A float variable as second argument selects this overload and turns the slope test on; a bool
// selects the one above. The angle is 0 when the lowest ray hits nothing.
bool CharacterCollision::CheckGroundedHorizontal(bool _isRight, float& _angleGrounded) {
  return CheckHorizontal(_contactFilterGrounded, _distanceRayGrounded, _isRight, true, _angleGrounded);
}

// Casts one ray down from the middle of the bottom face. A result of 0 means no ground but also
// flat ground when moving right, so it does not tell the two apart; flat ground to the left gives
// 180.
float CharacterCollision::MathAngleBelow(const ContactFilter2D& _contactFilterCollision, float _distanceRay,
                                         bool _isMoveRight) {
  if (!MeasureCollider()) return 0;
  _arrayPointOrigin[0] = _centerCollider + Rotate(0, -_sizeCollider.y);
  _directionCollision = -transform().up();
  Cast(_contactFilterCollision, _arrayPointOrigin[0], _distanceRay);
  DiscardOwnHits();
  return _countCollision > 0 ? MathAngle(_arrayHitBuffer[0].normal, _isMoveRight) : 0;
}

float CharacterCollision::MathAngleGroundBelow(float _distanceRay, bool _isMoveRight) {
  return MathAngleBelow(_contactFilterGrounded, _distanceRay, _isMoveRight);
}

bool CharacterCollision::CheckGrounded(const ContactFilter2D& _contactFilterCollision, Vec2 _localCheck,
                                       Vec2 _directionCheck, float _distanceRay) {
  isCheckCollision = false;
  if (!MeasureCollider()) return false;
  const engine::Rigidbody2D* rb = _rigidbody2D.get();
  // _localCheck counts from the body position, without the collider offset, and goes through
  // Rotate; _directionCheck is used as given.
  _arrayPointOrigin[0] = (rb ? rb->position() : transform().position()) + Rotate(_localCheck.x, _localCheck.y);
  _directionCollision = _directionCheck;
  // Own hits are not removed here, so the filter and the starting point decide whether the
  // character's own collider counts.
  isCheckCollision = Cast(_contactFilterCollision, _arrayPointOrigin[0], _distanceRay) > 0;
  return isCheckCollision;
}

bool CharacterCollision::CheckGrounded(Vec2 _localCheck, Vec2 _directionCheck, float _distanceRay) {
  return CheckGrounded(_contactFilterGrounded, _localCheck, _directionCheck, _distanceRay);
}

// ---- forward probes ---------------------------------------------------------------------

bool CharacterCollision::CheckForward(int layerMask, float distance, bool isRight, bool useTrigger, bool isTrigger) {
  listColliderCollision.clear();
  isCheckCollision = false;
  if (!MeasureCollider()) return false;
  _arrayPointOrigin[0] = _centerCollider + Rotate(isRight ? _sizeCollider.x : -_sizeCollider.x, 0);
  _directionCollision = isRight ? transform().right() : -transform().right();
  // Only the one hit returned here is looked at. If it is the character itself or has the wrong
  // trigger setting, the answer is false and nothing behind it is considered.
  RaycastHit2D hit = _physics->Raycast(_arrayPointOrigin[0], _directionCollision, distance,
                                       engine::LayerMask{static_cast<uint32_t>(layerMask)});
  _arrayHitBuffer[0] = hit;
  _countCollision = hit ? 1 : 0;
  if (!hit || IsOwn(hit)) return false;
  // isTrigger matters only with useTrigger set; otherwise solid and trigger colliders both count.
  if (useTrigger && hit.collider->isTrigger() != isTrigger) return false;
  AddToList(hit.collider);
  isCheckCollision = true;
  return true;
}

bool CharacterCollision::CheckDirectionForward(int _layerMaskCheck, float _distanceRay, bool _isRight) {
  return CheckForward(_layerMaskCheck, _distanceRay, _isRight, false, false);
}

bool CharacterCollision::CheckDirectionForward(int _layerMaskCheck, float _distanceRay, bool _isRight, bool _isTrigger) {
  return CheckForward(_layerMaskCheck, _distanceRay, _isRight, true, _isTrigger);
}

bool CharacterCollision::CheckDirectionForward(int _layerMaskCheck, bool _isRight) {
  return CheckForward(_layerMaskCheck, _distanceRayDirection, _isRight, false, false);
}

// With three arguments the type of the second decides: (mask, 0.5f, true) goes to the overload
// with a distance, (mask, true, true) comes here and uses _distanceRayDirection.
bool CharacterCollision::CheckDirectionForward(int _layerMaskCheck, bool _isRight, bool _isTrigger) {
  return CheckForward(_layerMaskCheck, _distanceRayDirection, _isRight, true, _isTrigger);
}

// Unlike CheckForward it goes through every hit RaycastAll returns, on all layers, so a matching
// object behind another can still be found. With forward false the ray goes down from the bottom
// face and isRight has no effect.
bool CharacterCollision::CheckTyped(bool forward, float distance, bool isRight, bool useTrigger, bool isTrigger,
                                    Match match) {
  listColliderCollision.clear();
  isCheckCollision = false;
  if (!MeasureCollider()) return false;
  if (forward) {
    _arrayPointOrigin[0] = _centerCollider + Rotate(isRight ? _sizeCollider.x : -_sizeCollider.x, 0);
    _directionCollision = isRight ? transform().right() : -transform().right();
  } else {
    _arrayPointOrigin[0] = _centerCollider + Rotate(0, -_sizeCollider.y);
    _directionCollision = -transform().up();
  }
  _physics->RaycastAll(_arrayPointOrigin[0], _directionCollision, distance, engine::PhysicsSystem::kAllLayers,
                       _listHitAll);
  for (const RaycastHit2D& hit : _listHitAll) {
    if (IsOwn(hit)) continue;
    if (!match(hit.collider->gameObject())) continue;
    if (useTrigger && hit.collider->isTrigger() != isTrigger) continue;
    AddToList(hit.collider);
    isCheckCollision = true;
  }
  return isCheckCollision;
}
