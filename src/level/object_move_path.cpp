/*
 * Walks an object through a list of waypoints, one leg at a time. Start turns the designer's
 * points into world positions and sets up the first leg. Each Movement or MovementRotaion call
 * then advances the current leg: in status Start it counts the pause, in status Stay it travels,
 * and on arrival NextLeg picks the next target and goes back to Start. _indexPathMove and
 * _isMoveUp hold the place and direction in the list, which the three walking rules read
 * differently. Reset returns to the state after Start without rebuilding the list.
 */
#include "level/object_move_path.h"

#include <cmath>

#include "platform/core/codec.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/rigidbody_2d.h"

HT_DEFINE_COMPONENT(ObjectMovePath)

void ObjectMovePath::PointMove::DescribeRecord(engine::RecordBuilder<PointMove>& b) {
  b.Field("localTarget", &PointMove::localTarget)
      .Field("actionMove", &PointMove::actionMove)
      .Field("speedMove", &PointMove::speedMove)
      .Field("timeWait", &PointMove::timeWait);
}

void ObjectMovePath::Describe(engine::TypeBuilder<ObjectMovePath>& t) {
  t.Field("_stypeMove", &ObjectMovePath::_stypeMove)
      .Field("_lengthMaxJump", &ObjectMovePath::_lengthMaxJump)
      .Field("_speedRotaion", &ObjectMovePath::_speedRotaion)
      .Field("_listPointMoveEditor", &ObjectMovePath::_listPointMoveEditor)
      .Field("_listPointMove", &ObjectMovePath::_listPointMove)
      .Field("_localEntry", &ObjectMovePath::_localEntry)
      .Field("_localTarget", &ObjectMovePath::_localTarget)
      .Field("_speedCurrent", &ObjectMovePath::_speedCurrent)
      .Field("_actionMoveCurrent", &ObjectMovePath::_actionMoveCurrent)
      .Field("_statusAction", &ObjectMovePath::_statusAction)
      .Field("_lockRotaion", &ObjectMovePath::_lockRotaion)
      .Field("_timeWait", &ObjectMovePath::_timeWait)
      .Field("_timeWaitCurrent", &ObjectMovePath::_timeWaitCurrent)
      .Field("_indexPathMove", &ObjectMovePath::_indexPathMove)
      .Field("_isMoveUp", &ObjectMovePath::_isMoveUp)
      .Field("_eventActionStartFly", &ObjectMovePath::_eventActionStartFly)
      .Field("_eventActionStartMove", &ObjectMovePath::_eventActionStartMove)
      .Field("_eventActionStartJump", &ObjectMovePath::_eventActionStartJump)
      .Field("_eventEndMovePath", &ObjectMovePath::_eventEndMovePath)
      .Field("_rigidbody2D", &ObjectMovePath::_rigidbody2D)
      .Method("ResetObject", &ObjectMovePath::ResetObject)
      .Method("Reset", &ObjectMovePath::Reset)
      .Method("Movement", &ObjectMovePath::Movement)
      .Method("NextLocalActionMove", &ObjectMovePath::NextLocalActionMove);
}

void ObjectMovePath::Awake() {
  if (auto* rb = GetComponent<engine::Rigidbody2D>()) _rigidbody2D = rb->handle<engine::Rigidbody2D>();
}

void ObjectMovePath::Start() {
  _localEntry = transform().position();
  // The first target is the object's own position, so the first leg has no length: it ends on the
  // first travelling step after its pause, and NextLeg then aims at point 1.
  _localTarget = _localEntry;
  // The designer's points stand in the object's own frame as it is placed now.
  _listPointMove.clear();
  _listPointMove.reserve(_listPointMoveEditor.size());
  for (const PointMove& p : _listPointMoveEditor) {
    _listPointMove.emplace_back(transform().TransformPoint(p.localTarget), p.actionMove, p.speedMove, p.timeWait);
  }
  if (!_listPointMove.empty()) TakeFirstLeg();
  _isMoveUp = true;
}

// Needs a non-empty list, which both callers check. It leaves _localTarget alone, so Start and
// Reset set that themselves.
void ObjectMovePath::TakeFirstLeg() {
  const PointMove& first = _listPointMove.front();
  _indexPathMove = 0;
  _speedCurrent = first.speedMove;
  _actionMoveCurrent = first.actionMove;
  _timeWait = first.timeWait;
  _statusAction = StatusAction::Start;
  _timeWaitCurrent = 0;
}

// Pauses and travel are measured in fixed steps, so the owner must call Movement at the fixed-step
// rate for speeds and waits to hold.
float ObjectMovePath::StepTime() const { return world().time().fixedDeltaTime; }

void ObjectMovePath::PlaceAt(engine::Vec2 _local) { transform().SetPosition3({_local.x, _local.y, 0}); }

// ---- steps -------------------------------------------------------------------------------

void ObjectMovePath::Movement() {
  // With no point or a single one there is nowhere to go, so no pause runs and no event fires.
  if (_listPointMove.size() <= 1) return;
  switch (_actionMoveCurrent) {
    case ActionMove::Fly:
      StepFly();
      break;
    case ActionMove::Move:
      StepMove();
      break;
    case ActionMove::Jump:
      StepJump();
      break;
  }
}

bool ObjectMovePath::StepPause() {
  _timeWaitCurrent += StepTime();
  // The comparison is strict: with steps of 0.02, a wait of 0.05 ends on the third step, at 0.06,
  // and a wait of 0 ends on the first. The step that ends the pause does not travel yet.
  if (!(_timeWait < _timeWaitCurrent)) return false;
  _statusAction = StatusAction::Stay;
  switch (_actionMoveCurrent) {
    case ActionMove::Fly:
      _eventActionStartFly.Invoke();
      break;
    case ActionMove::Move:
      _eventActionStartMove.Invoke();
      break;
    case ActionMove::Jump:
      _eventActionStartJump.Invoke();
      if (engine::Rigidbody2D* rb = _rigidbody2D.get()) {
        // The launch is computed once, after the start event, and the body then flies on its own;
        // StepJump just watches for the end.
        rb->SetVelocity(MathVelocity(transform().position(), _localTarget));
      }
      break;
  }
  _timeWaitCurrent = 0;
  return true;
}

void ObjectMovePath::StepFly() {
  if (_statusAction == StatusAction::Start) {
    StepPause();
    return;
  }
  if (_statusAction != StatusAction::Stay) return;
  engine::Vec2 next = engine::Vec2::MoveTowards(transform().position(), _localTarget, _speedCurrent * StepTime());
  PlaceAt(next);
  // MoveTowards does not pass its target, so the last step lands on it and this tiny tolerance is
  // enough.
  if ((next - _localTarget).SqrMagnitude() < kArrivedSqr) NextLeg();
}

void ObjectMovePath::StepMove() {
  if (_statusAction == StatusAction::Start) {
    StepPause();
    return;
  }
  if (_statusAction != StatusAction::Stay) return;
  // Reads the current position each step and changes x alone, so the y that physics gave the body
  // is kept.
  engine::Vec2 p = transform().position();
  p.x = engine::MoveTowards(p.x, _localTarget.x, _speedCurrent * StepTime());
  PlaceAt(p);
  // The exact comparison relies on MoveTowards ending on the target value itself. Height is not
  // tested, so the leg ends when x matches.
  if (p.x == _localTarget.x) NextLeg();
}

void ObjectMovePath::StepJump() {
  if (_statusAction == StatusAction::Start) {
    StepPause();
    return;
  }
  if (_statusAction != StatusAction::Stay) return;
  const engine::Rigidbody2D* rb = _rigidbody2D.get();
  // Without a body the speed counts as 0, so the jump ends on its first travelling step.
  float vy = rb ? rb->velocity().y : 0.0f;
  // Landed (or stalled at the top): the next leg begins with its pause.
  if (vy != 0) return;
  NextLeg();
  // NextLeg can return without setting up a leg, at the end of a Once path or back at point 0 of a
  // Loop. Setting Start here makes a jump pause and launch again in those cases too.
  _statusAction = StatusAction::Start;
}

void ObjectMovePath::MovementRotaion() {
  if (_listPointMove.size() <= 1) return;
  // The leg that closes a ClosedLoop is a Fly leg, but the others take their action from the
  // points, so each of those must be Fly for this mode.
  if (_actionMoveCurrent != ActionMove::Fly) {
    engine::Log::Error("Only you Action Fly");
    return;
  }
  if (_statusAction == StatusAction::Start) {
    StepPause();
    return;
  }
  if (_statusAction != StatusAction::Stay) return;
  engine::Vec2 to = _localTarget - transform().position();
  float angleTarget = std::atan2(to.y, to.x) * engine::kRadToDeg;
  // The turn is limited per step: at 150 degrees per second and a step of 0.02 it is at most 3
  // degrees, so the object curves toward its target.
  _lockRotaion = engine::MoveTowardsAngle(transform().rotation(), angleTarget, _speedRotaion * StepTime());
  transform().SetRotation(_lockRotaion);
  transform().Translate({_speedCurrent * StepTime(), 0}, true);
  // Flying along the facing seldom hits the point exactly, so arrival is looser than in StepFly:
  // 0.1 squared is a distance of about 0.32.
  if ((transform().position() - _localTarget).SqrMagnitude() < kArrivedRotaionSqr) NextLeg();
}

// ---- jump launch -------------------------------------------------------------------------

engine::Vec2 ObjectMovePath::MathVelocity(engine::Vec2 _from, engine::Vec2 _to) const {
  const float dx = _to.x - _from.x;
  const float dy = _to.y - _from.y;
  // Only the horizontal distance is limited. With the default 3, a target 3.5 away gives no
  // launch, and a body at rest then moves on to the next leg.
  if (std::fabs(dx) > std::fabs(_lengthMaxJump)) return {0, 0};
  float a = std::atan2(dy, dx) * engine::kRadToDeg;
  // Halfway between the direction to the target and straight up, the short way round: a
  // target below on the right stays at a small negative angle, since turning it into 270..360
  // would launch the body down and to the left, away from the target.
  if (a < -90) a += 360;
  const float theta = (a + 90) * 0.5f * engine::kDegToRad;
  const float c = std::cos(theta);
  // Solves dy = dx * tan(theta) - kHalfGravity * dx^2 / (v^2 * c^2) for v^2. For dx 2 and dy 0,
  // theta is 45 degrees, v2 is 19.6 and the velocity is about {3.13, 3.13}.
  const float v2 = dx * (dx * kHalfGravity) / (c * (c * (dx * std::tan(theta) - dy)));
  const float v = std::sqrt(v2);
  engine::Vec2 velocity{v * c, v * std::sin(theta)};
  // A target equal to the start gives 0 / 0, which is not a number; zero is returned so that it
  // never reaches the body.
  if (!std::isfinite(velocity.x) || !std::isfinite(velocity.y)) return {0, 0};
  return velocity;
}

// ---- walking rules -----------------------------------------------------------------------

void ObjectMovePath::LegToward(int k) {
  const PointMove& from = _listPointMove[static_cast<size_t>(k - 1)];
  _speedCurrent = from.speedMove;
  _timeWait = from.timeWait;
  _localTarget = _listPointMove[static_cast<size_t>(k)].localTarget;
  _statusAction = StatusAction::Start;
  _actionMoveCurrent = from.actionMove;
}

void ObjectMovePath::NextLeg() {
  // NextLocalActionMove comes here without Movement's size check, and the rules below read list
  // elements.
  if (_listPointMove.empty()) return;
  switch (_stypeMove) {
    case StypeMove::Once:
      NextLegOnce();
      break;
    case StypeMove::Loop:
      NextLegLoop();
      break;
    case StypeMove::ClosedLoop:
      NextLegClosedLoop();
      break;
  }
}

void ObjectMovePath::NextLegOnce() {
  // Only NextLegLoop clears _isMoveUp, so this matters when the walking rule is switched while the
  // object is on its way back.
  if (!_isMoveUp) return;
  const int n = static_cast<int>(_listPointMove.size());
  // With three points the index runs 1, 2, 3 and stays at 3, so after the end it is one past the
  // last element and must not be used to read the list.
  if (_indexPathMove < n) ++_indexPathMove;
  // The end: the target stays on the last point, so every later arrival tells again.
  if (_indexPathMove >= n) {
    _eventEndMovePath.Invoke();
    return;
  }
  LegToward(_indexPathMove);
}

// With three points the targets run 1, 2, 1, 0 and then 1 again.
void ObjectMovePath::NextLegLoop() {
  const int n = static_cast<int>(_listPointMove.size());
  if (_isMoveUp) {
    if (_indexPathMove < n) ++_indexPathMove;
    if (_indexPathMove < n) {
      LegToward(_indexPathMove);
      return;
    }
    _isMoveUp = false;
    // Falls through to the downward part, so the call that finds the top also sets up the leg
    // back: index 2 drops to 1 at once.
    _indexPathMove = n - 1;
  }
  if (_indexPathMove >= 0) --_indexPathMove;
  if (_indexPathMove < 0) {
    // Back at point 0: the next arrival test, a step later, turns up again.
    _isMoveUp = true;
    _indexPathMove = 0;
    return;
  }
  // Downwards a stretch keeps the settings of its lower point; the pause is the upper one's.
  const size_t j = static_cast<size_t>(_indexPathMove);
  _speedCurrent = _listPointMove[j].speedMove;
  // The index is at most n - 2 here, so j + 1 stays inside the list. Going from point 2 to point 1
  // uses point 1's speed and action and point 2's wait.
  _timeWait = _listPointMove[j + 1].timeWait;
  _localTarget = _listPointMove[j].localTarget;
  _actionMoveCurrent = _listPointMove[j].actionMove;
  _statusAction = StatusAction::Start;
}

// With three points the targets run 1, 2, 0 and then 1 again.
void ObjectMovePath::NextLegClosedLoop() {
  if (!_isMoveUp) return;
  const int n = static_cast<int>(_listPointMove.size());
  if (_indexPathMove < n) ++_indexPathMove;
  if (_indexPathMove < n) {
    LegToward(_indexPathMove);
    return;
  }
  // The cycle closes by flying straight back to point 0.
  _indexPathMove = 0;
  _speedCurrent = _listPointMove.front().speedMove;
  _timeWait = _listPointMove.back().timeWait;
  _localTarget = _listPointMove.front().localTarget;
  // Fly is set whatever the last point says; that point gives just its wait, and the speed comes
  // from point 0.
  _actionMoveCurrent = ActionMove::Fly;
  _statusAction = StatusAction::Start;
}

// ---- reset -------------------------------------------------------------------------------

void ObjectMovePath::Reset() {
  if (!_listPointMove.empty()) TakeFirstLeg();
  // Stops a jump in progress, so its speed does not carry the body away from the entry position.
  if (engine::Rigidbody2D* rb = _rigidbody2D.get()) rb->SetVelocity({0, 0});
  PlaceAt(_localEntry);
  // Set after TakeFirstLeg, which does not touch the target, so the walk restarts with the same
  // zero-length leg as after Start.
  _localTarget = _localEntry;
  _isMoveUp = true;
}
