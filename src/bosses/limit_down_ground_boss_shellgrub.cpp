/*
 * Turns two stored offsets into limits by adding the object's current position on each call, so
 * nothing needs refreshing when it moves.
 */
#include "bosses/limit_down_ground_boss_shellgrub.h"

#include "platform/core/codec.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"

HT_DEFINE_COMPONENT(LimitDownGroundBossShellgrub)

void LimitDownGroundBossShellgrub::Describe(engine::TypeBuilder<LimitDownGroundBossShellgrub>& t) {
  t.Field("_localtionRight", &LimitDownGroundBossShellgrub::_localtionRight)
      .Field("_localtionLeft", &LimitDownGroundBossShellgrub::_localtionLeft);
}

// Only the right point sets the height: its y of -3 with the object at 2 gives -1.
float LimitDownGroundBossShellgrub::GetHeight() const { return _localtionRight.y + transform().position().y; }

float LimitDownGroundBossShellgrub::GetLimitRight() const { return _localtionRight.x + transform().position().x; }

float LimitDownGroundBossShellgrub::GetLimitLeft() const { return _localtionLeft.x + transform().position().x; }
