#pragma once
// Moves its scene object along a designer-laid list of waypoints. Each waypoint says how the
// object leaves it (a straight flight, a horizontal walk that leaves y to physics, or one
// ballistic jump of the body), at what speed and after what pause; the list is walked once,
// back and forth or as a cycle. The mover never decides when to move: its owner calls
// Movement (or MovementRotaion) once per step while it is active, and gates it on play.

#include <cstdint>
#include <vector>

#include "core/game_interfaces.h"
#include "platform/core/component.h"
#include "platform/core/enum_traits.h"
#include "platform/core/event.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace engine {
class Rigidbody2D;
template <class T>
class RecordBuilder;
}  // namespace engine

class ObjectMovePath final : public engine::Component, public IResetObject {
  HT_COMPONENT(ObjectMovePath, engine::Component)

 public:
  enum class ActionMove : int32_t { Fly = 0, Move = 1, Jump = 2 };
  enum class StatusAction : int32_t { Start = 0, Stay = 1, End = 2 };
  enum class StypeMove : int32_t { Once = 0, Loop = 1, ClosedLoop = 2 };

  // One waypoint: where it is (local to the mover in the designer list, world in the run-time
  // list) and how the leg that leaves it is travelled.
  struct PointMove {
    engine::Vec2 localTarget{0, 0};
    ActionMove actionMove = ActionMove::Fly;
    float speedMove = 0;
    float timeWait = 0;

    PointMove() = default;
    PointMove(engine::Vec2 _localTarget, ActionMove _actionMove, float _speedMove, float _timeWait)
        : localTarget(_localTarget), actionMove(_actionMove), speedMove(_speedMove), timeWait(_timeWait) {}
    static void DescribeRecord(engine::RecordBuilder<PointMove>& b);
  };

  static constexpr float kLengthMaxJump = 3;
  static constexpr float kSpeedRotaion = 150;
  // A flight has arrived below this squared distance (the engine's vector equality).
  static constexpr float kArrivedSqr = 9.9999994e-11f;
  // Rotating flight turns for its target and arrives within this squared distance.
  static constexpr float kArrivedRotaionSqr = 0.1f;
  // Launch speeds assume this gravity (half of it, per unit of time squared).
  static constexpr float kHalfGravity = 4.9f;

  void Awake() override;
  void Start() override;

  // One step of the current leg.
  void Movement();
  // One step of rotating flight: turn toward the target, then fly along the facing.
  void MovementRotaion();
  ActionMove GetStatusMove() const { return _actionMoveCurrent; }
  // Gives up the current target and sets up the next leg, as if it had been reached.
  void NextLocalActionMove() { NextLeg(); }
  void ResetObject() override { Reset(); }
  void Reset();

  // The velocity that lands a ballistic launch from `_from` on `_to`; zero when the jump is
  // too long or has no finite answer.
  engine::Vec2 MathVelocity(engine::Vec2 _from, engine::Vec2 _to) const;

  // Level data sets these; tests and owners built in code may set them too.
  void SetStypeMove(StypeMove _stype) { _stypeMove = _stype; }
  void SetLengthMaxJump(float _length) { _lengthMaxJump = _length; }
  void SetSpeedRotaion(float _speed) { _speedRotaion = _speed; }
  std::vector<PointMove>& listPointMoveEditor() { return _listPointMoveEditor; }
  const std::vector<PointMove>& listPointMove() const { return _listPointMove; }
  engine::Event<>& eventEndMovePath() { return _eventEndMovePath; }
  engine::Event<>& eventActionStartFly() { return _eventActionStartFly; }
  engine::Event<>& eventActionStartMove() { return _eventActionStartMove; }
  engine::Event<>& eventActionStartJump() { return _eventActionStartJump; }

  StatusAction statusAction() const { return _statusAction; }
  int indexPathMove() const { return _indexPathMove; }
  bool isMoveUp() const { return _isMoveUp; }
  engine::Vec2 localTarget() const { return _localTarget; }
  engine::Vec2 localEntry() const { return _localEntry; }
  float speedCurrent() const { return _speedCurrent; }
  float timeWait() const { return _timeWait; }

 private:
  float StepTime() const;
  // The pause before a leg; true on the step it ends.
  bool StepPause();
  void StepFly();
  void StepMove();
  void StepJump();
  // The first-leg settings of point 0.
  void TakeFirstLeg();
  // The leg toward point k, travelled with point k-1's settings.
  void LegToward(int k);
  void NextLeg();
  void NextLegOnce();
  void NextLegLoop();
  void NextLegClosedLoop();
  void PlaceAt(engine::Vec2 _local);

  StypeMove _stypeMove = StypeMove::Once;
  float _lengthMaxJump = kLengthMaxJump;
  float _speedRotaion = kSpeedRotaion;
  std::vector<PointMove> _listPointMoveEditor;
  std::vector<PointMove> _listPointMove;
  engine::Vec2 _localEntry{};
  engine::Vec2 _localTarget{};
  float _speedCurrent = 0;
  ActionMove _actionMoveCurrent = ActionMove::Fly;
  StatusAction _statusAction = StatusAction::Start;
  float _lockRotaion = 0;  // degrees; the turned facing of the last rotating-flight step
  float _timeWait = 0;
  float _timeWaitCurrent = 0;
  int32_t _indexPathMove = 0;
  bool _isMoveUp = true;
  engine::Event<> _eventActionStartFly;
  engine::Event<> _eventActionStartMove;
  engine::Event<> _eventActionStartJump;
  engine::Event<> _eventEndMovePath;
  engine::Handle<engine::Rigidbody2D> _rigidbody2D;
};

HT_ENUM_NAMES(ObjectMovePath::ActionMove, {"Fly", 0}, {"Move", 1}, {"Jump", 2})
HT_ENUM_NAMES(ObjectMovePath::StatusAction, {"Start", 0}, {"Stay", 1}, {"End", 2})
HT_ENUM_NAMES(ObjectMovePath::StypeMove, {"Once", 0}, {"Loop", 1}, {"ClosedLoop", 2})
