#pragma once
// Plays named visual effects for the object it sits on: the level data binds events (a pickup
// taken, a bullet gone, an animation frame) to PlayEffect, and each record of the name says
// where the effect goes, whether it follows an object and for how long. Pooled effects come
// from the level's PoolEffectGameSystem; object-mode records make a fresh copy of their own
// template instead.

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/object_template.h"

namespace engine {
template <class T>
class RecordBuilder;
}

class EffectGame2D final : public engine::Component {
  HT_COMPONENT(EffectGame2D, engine::Component)

 public:
  static constexpr float kTimeExitDefault = 1;

  struct PropertyEffect {
    std::string nameEffect;
    engine::Vec2 _localEffect{0, 0};
    bool isParent = false;
    bool _isTimeExit = false;
    bool _isExitAtParentNull = true;
    bool _isObjectEffect = false;
    float _timeExit = kTimeExitDefault;
    engine::Handle<engine::GameObject> tfParent;
    engine::ObjectTemplate _objEffect;

    // tfParent's position plus the offset; the offset alone without a parent.
    engine::Vec2 GetLocaltionAppear() const;
    static void DescribeRecord(engine::RecordBuilder<PropertyEffect>& b);
  };

  void PlayEffect(std::string _nameEffect);

  std::vector<PropertyEffect> listEffect;

 private:
  void PlayPooled(const PropertyEffect& record) const;
  void PlayObject(const PropertyEffect& record) const;
  // The parent a record follows: null unless it asks for one that still exists.
  static engine::GameObject* ParentOf(const PropertyEffect& record);
};
