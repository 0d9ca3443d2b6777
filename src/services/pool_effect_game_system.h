#pragma once
// The level's pool of named visual effects: for each name of its catalogue, copies of one
// effect template kept under the pool, two made in advance. A request takes the first idle
// copy, or makes one more when every copy is playing; copies are never removed, so steady play
// makes none once the pool has grown. A copy returns by deactivating itself.

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/object_template.h"
#include "platform/core/singleton.h"

namespace engine {
template <class T>
class RecordBuilder;
}
class ElementEffectGameBase;

class PoolEffectGameSystem final : public engine::Component {
  HT_COMPONENT(PoolEffectGameSystem, engine::Component)

 public:
  static constexpr int kCopiesInAdvance = 2;

  // One catalogue entry: an effect name and the template of its copies.
  struct PropertyEffectInport {
    std::string name;
    engine::ObjectTemplate objEffect;
    static void DescribeRecord(engine::RecordBuilder<PropertyEffectInport>& b);
  };

  // The copies of one name.
  struct PoolItemsEffect {
    std::string nameEffect;
    std::vector<engine::Handle<ElementEffectGameBase>> _listEffect;
    engine::ObjectTemplate _stypeItems;

    // Remembers the template and makes `_member` idle copies under `pool`.
    void CreatePoolItems(int _member, const engine::ObjectTemplate& _stypeItems, engine::GameObject& pool);
    // One idle copy more; null when the template makes no effect.
    ElementEffectGameBase* InitItemsEffect();
    // The first idle copy, else a new one.
    ElementEffectGameBase* GetItemsEffect();
    ElementEffectGameBase* GetNewItemsEffect();

    static void DescribeRecord(engine::RecordBuilder<PoolItemsEffect>& b);

   private:
    // Where the copies live; the pool's own object.
    engine::Handle<engine::GameObject> _objPool;
  };

  static engine::LevelSingleton<PoolEffectGameSystem> Instance;

  void PlayItemsEffect(const std::string& _nameEffect, engine::GameObject* _tfParent, engine::Vec2 _localAppear,
                       float _timeEffect, bool _isExitAtParentNull);
  void PlayItemsEffect(const std::string& _nameEffect, engine::GameObject* _tfParent, engine::Vec2 _localAppear,
                       bool _isExitAtParentNull);
  void PlayItemsEffect(const std::string& _nameEffect, engine::Vec2 _localAppear, float _timeEffect);
  void PlayItemsEffect(const std::string& _nameEffect, engine::Vec2 _localAppear);

  // The copy a request for that name would play, or null (logged) for an unknown name.
  ElementEffectGameBase* SeachItemsEffect(const std::string& _nameEffect);
  void InitPoolItemsEffect();

  std::vector<PropertyEffectInport>& listStypeEffect() { return _listStypeEffect; }
  const std::vector<PoolItemsEffect>& listPoolItemsEffect() const { return _listPoolItemsEffect; }
  // The pool of that name, or null.
  const PoolItemsEffect* FindPool(const std::string& _nameEffect) const;

  void Awake() override;
  void OnDestroy() override;

 private:
  std::vector<PropertyEffectInport> _listStypeEffect;
  std::vector<PoolItemsEffect> _listPoolItemsEffect;
};
