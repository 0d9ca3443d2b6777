#pragma once
// The small interfaces through which game objects act on each other. Implementers are found
// at run time by asking the touched object (or collider's object) for a component that
// implements one, so each is a plain abstract class mixed into a component.

#include "core/enum.h"
#include "platform/core/math.h"

namespace engine {
class GameObject;
}

// Damage and healing. `_obj` is the attacker's own scene object, never the victim;
// `_velocity` is the knock-back for the victim (zero: none); `_isTimer` marks continuous
// damage dealt once per physics step as a per-second figure divided by 60.
class ITakeDamage {
 public:
  virtual ~ITakeDamage() = default;
  virtual void TakeDamage(Enum::SourceDamage _sourceDamage, engine::GameObject* _obj, engine::Vec2 _velocity,
                          float _damage, bool _isTimer) = 0;
};

// A hero coming down onto the object from above (stomp).
class IForceVertical {
 public:
  virtual ~IForceVertical() = default;
  virtual void ForceVertical(engine::GameObject* _obj, float _forceDamage) = 0;
};

// A hero walking into the object.
class IForceHorizontal {
 public:
  virtual ~IForceHorizontal() = default;
  virtual void ForceHorizontal(engine::GameObject* _obj, float _forceDamage) = 0;
};

// A hero pushing the object by its own displacement of this frame.
class IMovementHorizontal {
 public:
  virtual ~IMovementHorizontal() = default;
  virtual void MovementForward(engine::GameObject* _obj, engine::Vec2 _movement) = 0;
};

// Switched on by an activation checkpoint.
class IOnActivateObject {
 public:
  virtual ~IOnActivateObject() = default;
  virtual void ActiObject() = 0;
};

// Kept for the level data that names it; nothing implements or calls it.
class IOffActivateObject {
 public:
  virtual ~IOffActivateObject() = default;
  virtual void ActiObject() = 0;
};

// Back to the start state; reached only through designer-bound events.
class IResetObject {
 public:
  virtual ~IResetObject() = default;
  virtual void ResetObject() = 0;
};

// A vector counts as no knock-back below this squared length.
inline constexpr float kZeroVelocitySqr = 1e-10f;
inline bool IsZeroVelocity(engine::Vec2 v) { return v.SqrMagnitude() < kZeroVelocitySqr; }
