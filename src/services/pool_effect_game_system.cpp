/*
 * Keeps ready copies of each named effect and plays them on request. Awake builds a pool for each
 * complete entry of _listStypeEffect, with its copies inactive under this object. A play request
 * goes through SeachItemsEffect, which picks an inactive copy or makes another, and StartEffect
 * then sets it going. Copies are not handed back: deactivating is what frees them, so a pool grows
 * when all its copies are busy and is not shrunk here.
 */
#include "services/pool_effect_game_system.h"

#include "platform/core/codec.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "services/element_effect_game_base.h"

HT_DEFINE_COMPONENT(PoolEffectGameSystem)

engine::LevelSingleton<PoolEffectGameSystem> PoolEffectGameSystem::Instance;

namespace {
constexpr const char* kUnknownEffect = "khong ton tai hieu ung";

// The first pool of that name, const or not.
template <class Pools>
auto* PoolNamed(Pools& pools, const std::string& name) {
  // The first match wins, so a second pool under the same name is never reached by a lookup.
  for (auto& pool : pools) {
    if (pool.nameEffect == name) return &pool;
  }
  // The cast gives both returns the same deduced type, const or not as the list is; a bare nullptr
  // would not compile with auto*.
  return static_cast<decltype(&pools[0])>(nullptr);
}
}  // namespace

void PoolEffectGameSystem::PropertyEffectInport::DescribeRecord(engine::RecordBuilder<PropertyEffectInport>& b) {
  b.Field("name", &PropertyEffectInport::name).Field("objEffect", &PropertyEffectInport::objEffect);
}

void PoolEffectGameSystem::PoolItemsEffect::DescribeRecord(engine::RecordBuilder<PoolItemsEffect>& b) {
  b.Field("nameEffect", &PoolItemsEffect::nameEffect)
      .Field("_listEffect", &PoolItemsEffect::_listEffect)
      .Field("_stypeItems", &PoolItemsEffect::_stypeItems);
}

void PoolEffectGameSystem::Describe(engine::TypeBuilder<PoolEffectGameSystem>& t) {
  t.Field("_listStypeEffect", &PoolEffectGameSystem::_listStypeEffect)
      .Field("_listPoolItemsEffect", &PoolEffectGameSystem::_listPoolItemsEffect);
}

void PoolEffectGameSystem::PoolItemsEffect::CreatePoolItems(int _member, const engine::ObjectTemplate& _stype,
                                                            engine::GameObject& pool) {
  _stypeItems = _stype;
  _objPool = pool.handle();
  for (int i = 0; i < _member; ++i) InitItemsEffect();
}

ElementEffectGameBase* PoolEffectGameSystem::PoolItemsEffect::InitItemsEffect() {
  engine::GameObject* pool = _objPool.get();
  // Also guards requests made later, when the pool's object may be gone; the caller then gets null
  // and plays nothing.
  if (!pool || _stypeItems.empty()) return nullptr;
  engine::GameObject* copy = pool->world().Instantiate(_stypeItems, pool);
  ElementEffectGameBase* effect = copy ? copy->GetComponent<ElementEffectGameBase>() : nullptr;
  if (!effect) {
    // A template without the effect component makes nothing that could ever return.
    if (copy) pool->world().Destroy(*copy);
    return nullptr;
  }
  _listEffect.push_back(effect->handle<ElementEffectGameBase>());
  // Makes the new copy inactive, which is how GetItemsEffect recognises a free one.
  effect->EndEffect();
  return effect;
}

ElementEffectGameBase* PoolEffectGameSystem::PoolItemsEffect::GetItemsEffect() {
  // With three copies and the first two active, the third is returned; with all three active a
  // fourth is made. Handles whose copy no longer exists are passed over. The copy is not reserved,
  // so it must be started before the next request or it will be returned again.
  for (const engine::Handle<ElementEffectGameBase>& h : _listEffect) {
    ElementEffectGameBase* effect = h.get();
    if (effect && !effect->gameObject().activeSelf()) return effect;
  }
  return GetNewItemsEffect();
}

ElementEffectGameBase* PoolEffectGameSystem::PoolItemsEffect::GetNewItemsEffect() { return InitItemsEffect(); }

void PoolEffectGameSystem::Awake() {
  Instance.Register(*this);
  InitPoolItemsEffect();
}

void PoolEffectGameSystem::OnDestroy() { Instance.Release(*this); }

void PoolEffectGameSystem::InitPoolItemsEffect() {
  for (const PropertyEffectInport& entry : _listStypeEffect) {
    // Entries lacking a name or a template get no pool, so asking for such a name ends as an
    // unknown effect.
    if (entry.name.empty() || entry.objEffect.empty()) continue;
    // The reference holds only until the list grows again, so it is not used beyond this pass of
    // the loop.
    PoolItemsEffect& pool = _listPoolItemsEffect.emplace_back();
    pool.nameEffect = entry.name;
    pool.CreatePoolItems(kCopiesInAdvance, entry.objEffect, gameObject());
  }
}

const PoolEffectGameSystem::PoolItemsEffect* PoolEffectGameSystem::FindPool(const std::string& _nameEffect) const {
  return PoolNamed(_listPoolItemsEffect, _nameEffect);
}

ElementEffectGameBase* PoolEffectGameSystem::SeachItemsEffect(const std::string& _nameEffect) {
  PoolItemsEffect* found = _nameEffect.empty() ? nullptr : PoolNamed(_listPoolItemsEffect, _nameEffect);
  // An empty or unknown name is logged and gives null, and the play methods then do nothing.
  if (!found) {
    engine::Log::Info(std::string(kUnknownEffect) + _nameEffect);
    return nullptr;
  }
  return found->GetItemsEffect();
}

void PoolEffectGameSystem::PlayItemsEffect(const std::string& _nameEffect, engine::GameObject* _tfParent,
                                           engine::Vec2 _localAppear, float _timeEffect, bool _isExitAtParentNull) {
  if (ElementEffectGameBase* effect = SeachItemsEffect(_nameEffect)) {
    effect->StartEffect(_tfParent, _localAppear, _timeEffect, _isExitAtParentNull);
  }
}

void PoolEffectGameSystem::PlayItemsEffect(const std::string& _nameEffect, engine::GameObject* _tfParent,
                                           engine::Vec2 _localAppear, bool _isExitAtParentNull) {
  if (ElementEffectGameBase* effect = SeachItemsEffect(_nameEffect)) {
    // With no time given, the copy uses its own default lifetime.
    effect->StartEffect(_tfParent, _localAppear, _isExitAtParentNull);
  }
}

void PoolEffectGameSystem::PlayItemsEffect(const std::string& _nameEffect, engine::Vec2 _localAppear,
                                           float _timeEffect) {
  // Without a parent there is none to lose, so the final true has no effect in the base
  // StartEffect.
  PlayItemsEffect(_nameEffect, nullptr, _localAppear, _timeEffect, true);
}

void PoolEffectGameSystem::PlayItemsEffect(const std::string& _nameEffect, engine::Vec2 _localAppear) {
  PlayItemsEffect(_nameEffect, nullptr, _localAppear, true);
}
