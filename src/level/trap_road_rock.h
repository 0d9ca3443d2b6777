/*
 * Declares two breakable rocks as components that take damage and can be reset. Each receives a
 * hit through ITakeDamage, shows its break through an animator flag, and comes back through
 * IResetObject. The classes share no state and no base of their own, so a change to the common
 * part has to be made in both.
 */
#pragma once
// Rocks blocking the way. The road rock gives way to a hero bullet or an explosion; the
// super rock only to an explosion.

#include <string>

#include "core/game_interfaces.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/handle.h"

namespace engine {
class Animator;
class Collider2D;
}  // namespace engine

class TrapRoadRock final : public engine::Component, public IResetObject, public ITakeDamage {
  HT_COMPONENT(TrapRoadRock, engine::Component)

 public:
  static constexpr const char* kParamestorBreak = "isBreak";

  void Awake() override;

  void ResetObject() override;
  void TakeDamage(Enum::SourceDamage _sourceDamage, engine::GameObject* _obj, engine::Vec2 _velocity, float _damage,
                  bool _isTimer) override;
  void RockBreak();
  void AnimationBreak(bool _isValue);
  void HideObject();
  void HideColider();

 private:
  engine::Event<> _eventBreak;
  engine::Handle<engine::Collider2D> collider;
  engine::Handle<engine::Animator> _animator;
  // Level data may set another parameter name. The animator ignores a name it lacks, so a mismatch
  // shows no break while the collider still goes off.
  std::string _paramestorBreak = kParamestorBreak;
};

class TrapSuperRock final : public engine::Component, public IResetObject, public ITakeDamage {
  HT_COMPONENT(TrapSuperRock, engine::Component)

 public:
  static constexpr const char* kParamestorBreak = "isBreak";

  void Awake() override;

  void ResetObject() override;
  void TakeDamage(Enum::SourceDamage _sourceDamage, engine::GameObject* _obj, engine::Vec2 _velocity, float _damage,
                  bool _isTimer) override;
  void RockBreak();
  void AnimationBreak(bool _isValue);
  void HideObject();
  void HideColider();

 private:
  engine::Event<> _eventBreakRock;
  engine::Handle<engine::Collider2D> collider;
  engine::Handle<engine::Animator> _animator;
  std::string _paramestorBreak = kParamestorBreak;
};
