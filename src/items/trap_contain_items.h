#pragma once
// A breakable container holding one pickup: a hero bullet or a hero walking into it breaks it
// open and the pickup appears at its appear point. Level events can make it whole again.

#include <string>

#include "core/game_interfaces.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/handle.h"
#include "platform/core/object_template.h"

namespace engine {
class Animator;
class Collider2D;
class GameObject;
}  // namespace engine

class TrapContainItems final : public engine::Component,
                               public IResetObject,
                               public ITakeDamage,
                               public IForceHorizontal {
  HT_COMPONENT(TrapContainItems, engine::Component)

 public:
  static constexpr const char* kParamestorBreak = "isBreak";

  void Awake() override;
  void Start() override;

  void ResetObject() override;
  void HideObject();
  void ShowCollider();
  void HideCollider();
  void AnimationBreak(bool _isValue);
  void ObjectBreak();
  void ForceHorizontal(engine::GameObject* _obj, float _force) override;
  void TakeDamage(Enum::SourceDamage _sourceDamage, engine::GameObject* _obj, engine::Vec2 _velocity, float _damage,
                  bool _isTimer) override;

  engine::GameObject* objItems() const { return _objItems.get(); }

 private:
  bool IsBroken() const;

  engine::ObjectTemplate _itemsContain;
  engine::Handle<engine::GameObject> tfPointItemsAppear;
  engine::Event<> _eventBreak;
  engine::Handle<engine::GameObject> _objItems;
  engine::Handle<engine::Collider2D> collider;
  engine::Handle<engine::Animator> _animator;
  std::string _paramestorBreak = kParamestorBreak;
};
