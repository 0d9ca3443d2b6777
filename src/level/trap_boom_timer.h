#pragma once
// A timed bomb: its checkpoint lights the fuse and it blows when the fuse has burnt, or at
// once when a hero bullet or another explosion hits it. It explodes only once, reset or not.

#include <string>

#include "core/game_interfaces.h"
#include "level/trap_boom.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/handle.h"

class TrapBoomTimer final : public engine::Component,
                            public IResetObject,
                            public IOnActivateObject,
                            public ITakeDamage {
  HT_COMPONENT(TrapBoomTimer, engine::Component)

 public:
  static constexpr const char* kParamestorExplosion = "isExplosion";
  static constexpr const char* kParamestorWaitExplosion = "isWaitExplosion";

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

  void ResetObject() override;
  void ActiObject() override;
  void TakeDamage(Enum::SourceDamage _sourceDamage, engine::GameObject* _obj, engine::Vec2 _velocity, float _damage,
                  bool _isTimer) override;
  void BoomExplosion();
  void AnimationExplosion(bool _isValue);
  void AnimationWaitExplosion(bool _isValue);
  void HideObject();
  void HideColider();

  bool isStartTime() const { return _isStartTime; }
  bool isExplosion() const { return _isExplosion; }

 private:
  float _timeWaitExplosion = 2;
  float _damage = 50;
  float _rangeDamage = 2;
  engine::Event<> _eventExplossion;
  float _timeWaitExplosionCurrent = 0;
  bool _isStartTime = false;
  bool _isExplosion = false;
  engine::Handle<engine::Collider2D> collider;
  engine::Handle<engine::Animator> _animator;
  std::string _paramestorExplosion = kParamestorExplosion;
  std::string _paramestorWaitExplosion = kParamestorWaitExplosion;

  TrapBoomFound _found{};
};
