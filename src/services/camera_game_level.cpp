/*
 * Moves the level camera by one of several modes held in _stypeMove. LateUpdate follows a fixed
 * point or a target object through ViewCameraHero, which runs FollowAxis separately for x and y;
 * in the other modes it leaves the camera alone. Each route writes the next position into the
 * _localtionNext fields and ends in PlaceCamera. Limits and the range around the centre should be
 * set before following starts, as FollowAxis reads them on every step.
 */
#include "services/camera_game_level.h"

#include <algorithm>
#include <cmath>

#include "platform/core/codec.h"
#include "platform/core/world.h"
#include "platform/physics/collider_2d.h"

namespace {

// Clamping t means a long frame lands on b at most and does not overshoot it.
float ClampedLerp(float a, float b, float t) { return engine::Lerp(a, b, engine::Clamp(t, 0.0f, 1.0f)); }

}  // namespace

HT_DEFINE_COMPONENT(CameraGameLevel)

void CameraGameLevel::Describe(engine::TypeBuilder<CameraGameLevel>& t) {
  t.Field("_speedMove", &CameraGameLevel::_speedMove);
  t.Field("_stypeMove", &CameraGameLevel::_stypeMove);
  t.Field("_tfTarget", &CameraGameLevel::_tfTarget);
  t.Field("_localtionNextX", &CameraGameLevel::_localtionNextX);
  t.Field("_localtionNextY", &CameraGameLevel::_localtionNextY);
  t.Field("_localtionNextZ", &CameraGameLevel::_localtionNextZ);
  t.Field("_rangeTargetX", &CameraGameLevel::_rangeTargetX);
  t.Field("_rangeTargetY", &CameraGameLevel::_rangeTargetY);
  t.Field("_limitMaxX", &CameraGameLevel::_limitMaxX);
  t.Field("_limitMinX", &CameraGameLevel::_limitMinX);
  t.Field("_limitMaxY", &CameraGameLevel::_limitMaxY);
  t.Field("_limitMinY", &CameraGameLevel::_limitMinY);
  t.Field("_limitViewMaxX", &CameraGameLevel::_limitViewMaxX);
  t.Field("_limitViewMinX", &CameraGameLevel::_limitViewMinX);
  t.Field("_limitViewMaxY", &CameraGameLevel::_limitViewMaxY);
  t.Field("_limitViewMinY", &CameraGameLevel::_limitViewMinY);
  t.Field("_localtionTarget", &CameraGameLevel::_localtionTarget);
  t.Field("_localNextMovement", &CameraGameLevel::_localNextMovement);
  t.Field("_speedCurrent", &CameraGameLevel::_speedCurrent);
  t.Method("ResetTarget", &CameraGameLevel::ResetTarget);
  t.Method("SetTarget", &CameraGameLevel::SetTarget);
}

engine::LevelSingleton<CameraGameLevel> CameraGameLevel::Instance;

void CameraGameLevel::Awake() {
  Instance.Register(*this);
  _localtionNextZ = kDepth;
  // Starting from the present position keeps the camera in place until something moves it.
  engine::Vec2 p = transform().position();
  _localtionNextX = p.x;
  _localtionNextY = p.y;
}

void CameraGameLevel::OnDestroy() {
  Instance.Release(*this);
}

// Jumps at once, without limits. The mode stays as it was, so a camera that is following moves on
// from here in the next LateUpdate.
void CameraGameLevel::SetLocaltionCamera(engine::Vec2 _location) {
  _localtionNextX = _location.x;
  _localtionNextY = _location.y;
  PlaceCamera();
}

void CameraGameLevel::SetLimitView(const engine::Bounds2D& _boundsLimitView) {
  _limitMinX = _boundsLimitView.min.x;
  _limitMaxX = _boundsLimitView.max.x;
  _limitMinY = _boundsLimitView.min.y;
  _limitMaxY = _boundsLimitView.max.y;
}

void CameraGameLevel::SetRangeTarget(engine::Vec2 _radiusView) {
  // A negative radius would turn the range inside out, with its minimum above its maximum.
  _rangeTargetX = std::fabs(_radiusView.x);
  _rangeTargetY = std::fabs(_radiusView.y);
}

void CameraGameLevel::SetLocaltionTarget(engine::Vec2 _localtionTarget_) {
  _localtionTarget = _localtionTarget_;
  _stypeMove = StypeMove::Localtion;
}

// Null still selects Target mode, with an empty handle: the camera then stands still.
void CameraGameLevel::SetTarget(engine::GameObject* tf) {
  _tfTarget = tf ? tf->handle() : engine::Handle<engine::GameObject>();
  _stypeMove = StypeMove::Target;
}

void CameraGameLevel::ResetTarget() {
  _tfTarget.reset();
  _stypeMove = StypeMove::Null;
}

// Moves one step of at most _distanceMove per call, so the caller repeats it until the camera
// arrives. Animation mode keeps LateUpdate from pulling the camera elsewhere, and it lasts until
// another mode is set.
void CameraGameLevel::CameraViewAnimation(engine::Vec2 _localtion, float _distanceMove) {
  _stypeMove = StypeMove::Animation;
  ViewAniamtionCamera(_localtion, _distanceMove);
}

void CameraGameLevel::LateUpdate() {
  switch (_stypeMove) {
    case StypeMove::Localtion:
      ViewCameraHero(_localtionTarget);
      break;
    case StypeMove::Target:
      // The handle gives null once the target is destroyed, and the camera stays where it was.
      if (engine::GameObject* target = _tfTarget.get()) ViewCameraHero(target->transform().position());
      break;
    case StypeMove::Null:
    case StypeMove::Animation:
      break;
  }
}

// Returns the next centre for one axis. On or past a limit it eases back inside, within the range
// it rests, and beyond the range it closes in on the followed point.
float CameraGameLevel::FollowAxis(float current, float followed, float range, float limitMin, float limitMax,
                                  float dt, float& viewMin, float& viewMax) {
  // Aims one unit inside the limit and ignores the followed point. With limitMax 10, current 12
  // and _speedMove * dt = 0.1, it returns 12 + (9 - 12) * 0.1 = 11.7.
  if (current >= limitMax) return ClampedLerp(current, limitMax - 1, _speedMove * dt);
  if (current <= limitMin) return ClampedLerp(current, limitMin + 1, _speedMove * dt);
  viewMin = current - range;
  viewMax = current + range;
  if (followed >= viewMin && followed <= viewMax) return current;
  float excess = std::fabs(followed - current) - range;
  // Speed grows with the distance beyond the range, up to one unit. With current 0, followed 2.5
  // and range 2 the excess is 0.5, giving half of _speedMove. The lower bound keeps a tiny excess
  // from slowing the camera almost to a stop.
  _speedCurrent = std::max(_speedMove * std::min(excess, 1.0f), kMinimumCatchUpRate);
  _localNextMovement = ClampedLerp(current, followed, dt * _speedCurrent);
  // Following never carries the centre onto a limit; the axis waits instead.
  if (_localNextMovement > limitMin && _localNextMovement < limitMax) return _localNextMovement;
  return current;
}

void CameraGameLevel::ViewCameraHero(engine::Vec2 _localtionView) {
  float dt = world().time().deltaTime;
  engine::Vec2 c = transform().position();
  // Both axes write _speedCurrent and _localNextMovement, so afterwards these hold the values of
  // the last axis that followed.
  _localtionNextX =
      FollowAxis(c.x, _localtionView.x, _rangeTargetX, _limitMinX, _limitMaxX, dt, _limitViewMinX, _limitViewMaxX);
  _localtionNextY =
      FollowAxis(c.y, _localtionView.y, _rangeTargetY, _limitMinY, _limitMaxY, dt, _limitViewMinY, _limitViewMaxY);
  PlaceCamera();
}

void CameraGameLevel::ViewAniamtionCamera(engine::Vec2 _localtionView, float _distanceMove) {
  // Takes no account of the limits, so an animation can leave the camera outside them; following
  // then eases it back.
  engine::Vec2 next = engine::Vec2::MoveTowards(transform().position(), _localtionView, _distanceMove);
  _localtionNextX = next.x;
  _localtionNextY = next.y;
  PlaceCamera();
}

void CameraGameLevel::PlaceCamera() {
  transform().SetPosition3({_localtionNextX, _localtionNextY, _localtionNextZ});
}
