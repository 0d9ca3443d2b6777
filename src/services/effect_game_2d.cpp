/*
 * Turns an effect name into running effects: PlayEffect walks listEffect and sends each record of
 * that name either to the level's pool or to a fresh copy of the record's own template. Both
 * routes ask ParentOf first, and its answer decides whether the position is measured from the
 * parent or from this object. What was started is not kept here, so it has to end by itself.
 */
#include "services/effect_game_2d.h"

#include "platform/core/codec.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "services/pool_effect_game_system.h"

HT_DEFINE_COMPONENT(EffectGame2D)

void EffectGame2D::PropertyEffect::DescribeRecord(engine::RecordBuilder<PropertyEffect>& b) {
  b.Field("nameEffect", &PropertyEffect::nameEffect)
      .Field("_localEffect", &PropertyEffect::_localEffect)
      .Field("isParent", &PropertyEffect::isParent)
      .Field("_isTimeExit", &PropertyEffect::_isTimeExit)
      .Field("_isExitAtParentNull", &PropertyEffect::_isExitAtParentNull)
      .Field("_isObjectEffect", &PropertyEffect::_isObjectEffect)
      .Field("_timeExit", &PropertyEffect::_timeExit)
      .Field("tfParent", &PropertyEffect::tfParent)
      .Field("_objEffect", &PropertyEffect::_objEffect);
}

void EffectGame2D::Describe(engine::TypeBuilder<EffectGame2D>& t) {
  t.Field("listEffect", &EffectGame2D::listEffect).Method("PlayEffect", &EffectGame2D::PlayEffect);
}

engine::Vec2 EffectGame2D::PropertyEffect::GetLocaltionAppear() const {
  // Looks at neither isParent nor destroyed(), so PlayPooled and PlayObject call this only after
  // ParentOf has accepted the parent.
  const engine::GameObject* parent = tfParent.get();
  return parent ? parent->transform().position() + _localEffect : _localEffect;
}

engine::GameObject* EffectGame2D::ParentOf(const PropertyEffect& record) {
  if (!record.isParent) return nullptr;
  engine::GameObject* parent = record.tfParent.get();
  return parent && !parent->destroyed() ? parent : nullptr;
}

void EffectGame2D::PlayEffect(std::string _nameEffect) {
  if (_nameEffect.empty()) {
    engine::Log::Info("Null");
    return;
  }
  // No stop at the first match: records sharing a name all play, in list order, which lets one
  // event start several effects.
  for (const PropertyEffect& record : listEffect) {
    if (record.nameEffect != _nameEffect) continue;
    if (record._isObjectEffect) {
      PlayObject(record);
    } else {
      PlayPooled(record);
    }
  }
}

// A record asking to follow a parent that is gone plays where this object is, as one
// without a parent would.
void EffectGame2D::PlayPooled(const PropertyEffect& record) const {
  PoolEffectGameSystem* pool = PoolEffectGameSystem::Instance.live();
  if (!pool) return;
  if (engine::GameObject* parent = ParentOf(record)) {
    if (record._isTimeExit) {
      pool->PlayItemsEffect(record.nameEffect, parent, record.GetLocaltionAppear(), record._timeExit,
                            record._isExitAtParentNull);
    } else {
      // Without _isTimeExit the record's _timeExit is ignored and the pooled copy runs for its own
      // default lifetime.
      pool->PlayItemsEffect(record.nameEffect, parent, record.GetLocaltionAppear(), record._isExitAtParentNull);
    }
    return;
  }
  const engine::Vec2 at = transform().position() + record._localEffect;
  if (record._isTimeExit) {
    pool->PlayItemsEffect(record.nameEffect, at, record._timeExit);
  } else {
    pool->PlayItemsEffect(record.nameEffect, at);
  }
}

void EffectGame2D::PlayObject(const PropertyEffect& record) const {
  if (record._objEffect.empty()) {
    engine::Log::Error(gameObject().name() + " Obj Effect = null");
    return;
  }
  engine::GameObject* parent = ParentOf(record);
  // With an offset of (0, 2), a parent at (5, 0) gives (5, 2); without one, this object at (3, 1)
  // gives (3, 3). The time and parent-loss settings are not read on this route.
  const engine::Vec2 at = parent ? record.GetLocaltionAppear() : transform().position() + record._localEffect;
  world().Instantiate(record._objEffect, at, 0, parent);
}
