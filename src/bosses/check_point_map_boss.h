#pragma once
// The arena's entrance. The first hero to walk in stops play; the camera is shut inside the
// arena, glides to the gate while the gate closes, then to the boss, and the boss comes on.
// The boss resumes play itself once its entrance is over.

#include "core/enum.h"
#include "platform/core/component.h"
#include "platform/core/enum_traits.h"
#include "platform/core/event.h"
#include "platform/core/handle.h"

namespace engine {
class BoxCollider2D;
}
class ObjectMovePath;
class ScriptBossBase;

class CheckPointMapBoss final : public engine::Component {
  HT_COMPONENT(CheckPointMapBoss, engine::Component)

 public:
  enum class AnimationMapBoss : int32_t { Null = 0, Gate = 1, Boss = 2, Player = 3 };

  // The gate waits this long into its stage before it starts to move.
  static constexpr float kTimeStartGate = 0.5f;

  void Awake() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  void StartMoveGate();
  void EndMoveGate();
  void EndAniamtionBoss();

  AnimationMapBoss animationCamera() const { return _animationCamera; }
  bool isAniamtionCamera() const { return _isAniamtionCamera; }
  float timeMoveCameraCurrent() const { return _timeMoveCameraCurrent; }

  // Level data sets these; tests may set them by code.
  void SetTimes(float speedCamera, float timeGate, float timeBoss);
  void SetArena(engine::BoxCollider2D* viewCamera, ObjectMovePath* gate, ScriptBossBase* boss);

 private:
  void StayGate(float dt);
  void StayBoss(float dt);

  float _speedAniamtionCamera = 1;
  float _timeAnimationGate = 0;
  float _timeAnimationBoss = 0;
  engine::Handle<engine::BoxCollider2D> _colliderViewCameraMapBoss;
  engine::Handle<ObjectMovePath> _gateMapBossMove;
  engine::Handle<ScriptBossBase> _scriptBossBase;
  engine::Event<> _eventStartMapBoss;
  float _timeMoveCameraCurrent = 0;
  bool _isAniamtionCamera = false;
  AnimationMapBoss _animationCamera = AnimationMapBoss::Null;
  engine::Handle<engine::BoxCollider2D> _collider;
};

HT_ENUM_NAMES(CheckPointMapBoss::AnimationMapBoss, {"Null", 0}, {"Gate", 1}, {"Boss", 2}, {"Player", 3})
