#pragma once
// A bomb: a hero touching it, a hero bullet, another explosion or its checkpoint sets it off.
// Its blast hurts everything damageable in range, so bombs set each other off in chains.

#include <array>
#include <span>
#include <string>

#include "core/game_interfaces.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/handle.h"

namespace engine {
class Animator;
class Collider2D;
class GameObject;
}  // namespace engine

// Colliders one blast can reach; more in range are left out.
inline constexpr size_t kTrapBoomReach = 64;
using TrapBoomFound = std::array<engine::Collider2D*, kTrapBoomReach>;

// The blast both bombs share: the bomb's own collider goes off first, so that a chain cannot
// reach back to it; then every damageable object in range but the bomb takes the damage
// (once per collider in range), knocked away from it; then the event. A bomb set off inside
// runs its own blast there and then, with its own `found`.
void TrapBoomBlast(engine::GameObject& bomb, engine::Collider2D* collider, float damage, float range,
                   const engine::Event<>& event, TrapBoomFound& found);

class TrapBoom final : public engine::Component, public IResetObject, public ITakeDamage, public IOnActivateObject {
  HT_COMPONENT(TrapBoom, engine::Component)

 public:
  static constexpr const char* kParamestorExplosion = "isExplosion";
  // Knock-back speed of a blast.
  static constexpr float kBlastSpeed = 5;

  void Awake() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  void ResetObject() override;
  void ActiObject() override;
  void TakeDamage(Enum::SourceDamage _sourceDamage, engine::GameObject* _obj, engine::Vec2 _velocity, float _damage,
                  bool _isTimer) override;
  void BoomExplosion();
  void AnimationBreak(bool _isValue);
  void HideObject();
  void HideColider();

 private:
  float _damage = 50;
  float _rangeDamage = 2;
  engine::Event<> _eventExplossion;
  engine::Handle<engine::Collider2D> collider;
  engine::Handle<engine::Animator> _animator;
  std::string _paramestorExplosion = kParamestorExplosion;

  TrapBoomFound _found{};
};
