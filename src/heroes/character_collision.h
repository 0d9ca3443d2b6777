#pragma once
// The ray probes characters move by. Heroes, enemies, bosses and the pushable box shift their
// transforms themselves, so before and after each move they ask this component short
// questions by casting rays from the edges of their own collider: ground below or ceiling
// above, a wall or too steep a slope ahead, the slope angle underfoot, an object of a given
// kind ahead or below. All probes but CheckGrounded skip hits on the character itself; most
// leave what they found in listColliderCollision. The probes allocate nothing: every buffer
// is made once, at creation.

#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/enum_traits.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/physics/contact_filter_2d.h"
#include "platform/physics/raycast_hit_2d.h"

namespace engine {
class BoxCollider2D;
class CapsuleCollider2D;
class CircleCollider2D;
class Collider2D;
class PhysicsSystem;
class Rigidbody2D;
}  // namespace engine

class CharacterCollision final : public engine::Component {
  HT_COMPONENT(CharacterCollision, engine::Component)

 public:
  enum class StypeCollider : int32_t { Capsule = 0, Box = 1, Circle = 2 };

  static constexpr float kDistanceRayGrounded = 0.05f;
  static constexpr float kDistanceRayDirection = 0.2f;
  static constexpr float kSlopeLimit = 45.0f;
  static constexpr float kRateMinusOriginRay = 0.05f;
  static constexpr size_t kHitBuffer = 3;

  // Ground, ceiling and wall probes.
  bool CheckVertical(const engine::ContactFilter2D& _contactFilterCollision, float _distanceRay, bool _isUpper);
  bool CheckGroundedVertical(bool _isUpper);
  bool CheckHorizontal(const engine::ContactFilter2D& _contactFilterCollision, float _distanceRay, bool _isRight,
                       bool _isMathAngleForward, float& _angleGrounded);
  bool CheckGroundedHorizontal(bool _isRight);
  bool CheckGroundedHorizontal(bool _isRight, bool _isMathAngleForward);
  bool CheckGroundedHorizontal(bool _isRight, float& _angleGrounded);
  float MathAngleBelow(const engine::ContactFilter2D& _contactFilterCollision, float _distanceRay, bool _isMoveRight);
  float MathAngleGroundBelow(float _distanceRay, bool _isMoveRight);
  bool CheckGrounded(const engine::ContactFilter2D& _contactFilterCollision, engine::Vec2 _localCheck,
                     engine::Vec2 _directionCheck, float _distanceRay);
  bool CheckGrounded(engine::Vec2 _localCheck, engine::Vec2 _directionCheck, float _distanceRay);

  // Forward probes against a layer mask (first hit only).
  bool CheckDirectionForward(int _layerMaskCheck, float _distanceRay, bool _isRight);
  bool CheckDirectionForward(int _layerMaskCheck, float _distanceRay, bool _isRight, bool _isTrigger);
  bool CheckDirectionForward(int _layerMaskCheck, bool _isRight);
  bool CheckDirectionForward(int _layerMaskCheck, bool _isRight, bool _isTrigger);

  // Typed probes: every hit along the ray, on every layer, triggers included.
  template <class T>
  bool CheckDirectionForward(float _distanceRay, bool _isRight) {
    return CheckTyped(true, _distanceRay, _isRight, false, false, &Carries<T>);
  }
  template <class T>
  bool CheckDirectionForward(float _distanceRay, bool _isRight, bool _isTrigger) {
    return CheckTyped(true, _distanceRay, _isRight, true, _isTrigger, &Carries<T>);
  }
  template <class T, class U>
  bool CheckDirectionForward(float _distanceRay, bool _isRight) {
    return CheckTyped(true, _distanceRay, _isRight, false, false, &CarriesEither<T, U>);
  }
  template <class T, class U>
  bool CheckDirectionForward(float _distanceRay, bool _isRight, bool _isTrigger) {
    return CheckTyped(true, _distanceRay, _isRight, true, _isTrigger, &CarriesEither<T, U>);
  }
  template <class T>
  bool CheckDirectionForward(bool _isRight) {
    return CheckDirectionForward<T>(_distanceRayDirection, _isRight);
  }
  template <class T>
  bool CheckDirectionForward(bool _isRight, bool _isTrigger) {
    return CheckDirectionForward<T>(_distanceRayDirection, _isRight, _isTrigger);
  }
  template <class T, class U>
  bool CheckDirectionForward(bool _isRight) {
    return CheckDirectionForward<T, U>(_distanceRayDirection, _isRight);
  }
  template <class T, class U>
  bool CheckDirectionForward(bool _isRight, bool _isTrigger) {
    return CheckDirectionForward<T, U>(_distanceRayDirection, _isRight, _isTrigger);
  }
  template <class T>
  bool CheckDirectionBelow(float _distanceRay) {
    return CheckTyped(false, _distanceRay, false, false, false, &Carries<T>);
  }
  template <class T>
  bool CheckDirectionBelow(float _distanceRay, bool _isTrigger) {
    return CheckTyped(false, _distanceRay, false, true, _isTrigger, &Carries<T>);
  }
  template <class T>
  bool CheckDirectionBelow() {
    return CheckDirectionBelow<T>(_distanceRayDirection);
  }
  template <class T>
  bool CheckDirectionBelow(bool _isTrigger) {
    return CheckDirectionBelow<T>(_distanceRayDirection, _isTrigger);
  }

  // The offset (x, y) turned by `_angleD` radians; kept in _localOriginCheck.
  engine::Vec2 MathLocalOrigin(float _x, float _y, float _angleD);
  // A surface normal as a slope angle seen by a mover: 0 (right) or 180 (left) on flat
  // ground, 90 against a wall.
  float MathAngle(engine::Vec2 _vector, bool _isMoveRight) const;

  StypeCollider stypeCollider() const { return _stypeCollider; }
  float slopeLimit() const { return _slopeLimit; }
  const engine::ContactFilter2D& contactFilterGrounded() const { return _contactFilterGrounded; }
  const std::array<engine::RaycastHit2D, kHitBuffer>& hitBuffer() const { return _arrayHitBuffer; }
  int countCollision() const { return _countCollision; }

  void Awake() override;

  std::vector<engine::Handle<engine::Collider2D>> listColliderCollision;
  bool isCheckCollision = false;

 private:
  using Match = bool (*)(const engine::GameObject&);
  template <class T>
  static bool Carries(const engine::GameObject& o) {
    return o.GetComponent<T>() != nullptr;
  }
  template <class T, class U>
  static bool CarriesEither(const engine::GameObject& o) {
    return o.GetComponent<T>() != nullptr || o.GetComponent<U>() != nullptr;
  }

  // Offset, half size, centre and angle of the current collider; false without one.
  bool MeasureCollider();
  engine::Vec2 Rotate(float x, float y) { return MathLocalOrigin(x, y, _angleBody); }
  int Cast(const engine::ContactFilter2D& filter, engine::Vec2 origin, float distance);
  // The three parallel rays of a probe, cast at once along _directionCollision.
  void CastAll(const engine::ContactFilter2D& filter, float distance);
  void TakeCast(size_t i);
  void DiscardOwnHits();
  bool IsOwn(const engine::RaycastHit2D& hit) const;
  void AddToList(engine::Collider2D* collider);
  void AddHitsToList();
  bool CheckForward(int layerMask, float distance, bool isRight, bool useTrigger, bool isTrigger);
  bool CheckTyped(bool forward, float distance, bool isRight, bool useTrigger, bool isTrigger, Match match);

  float _distanceRayGrounded = kDistanceRayGrounded;
  float _distanceRayDirection = kDistanceRayDirection;
  engine::ContactFilter2D _contactFilterGrounded;
  float _slopeLimit = kSlopeLimit;
  std::array<engine::RaycastHit2D, kHitBuffer> _arrayHitBuffer{};
  std::array<engine::Vec2, kHitBuffer> _arrayPointOrigin{};
  std::array<engine::RaycastHit2D, kHitBuffer * kHitBuffer> _castHits{};
  std::array<int, kHitBuffer> _castCounts{};
  engine::Vec2 _directionCollision{};
  int32_t _countCollision = 0;
  float _valueOutNotUsing = 0;
  int32_t _countGroundCollider = 0;
  engine::Vec2 _localOriginCheck{};
  float _rateMinusOriginRay = kRateMinusOriginRay;
  StypeCollider _stypeCollider = StypeCollider::Capsule;
  engine::Handle<engine::CapsuleCollider2D> _colliderCap2D;
  engine::Handle<engine::BoxCollider2D> _colliderBox2D;
  engine::Handle<engine::CircleCollider2D> _circleCollider2D;
  engine::Handle<engine::Rigidbody2D> _rigidbody2D;
  int32_t _indexI = 0;
  int32_t _indexJ = 0;
  int32_t _indexU = 0;

  // Derived on every probe from the current collider.
  engine::Vec2 _offsetCollider{};
  engine::Vec2 _sizeCollider{};
  engine::Vec2 _centerCollider{};
  float _angleBody = 0;  // radians
  // Every hit of a typed probe, reused.
  std::vector<engine::RaycastHit2D> _listHitAll;
  const engine::PhysicsSystem* _physics = nullptr;
};

HT_ENUM_NAMES(CharacterCollision::StypeCollider, {"Capsule", 0}, {"Box", 1}, {"Circle", 2})
