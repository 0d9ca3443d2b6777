/*
 * Hands out bullets and hit effects by reusing inactive copies. Each kind pairs a template with a
 * list of handles, and the three private function templates do the work for all of them: MakeCopy
 * creates and lists, GetFree reuses or falls back on MakeCopy, and MakeInactive stocks a list in
 * advance. The static getters reach the level's pool through Instance, while the Init and GetNew
 * methods work on the pool they are called on. The active flag of a copy is the only sign that it
 * is in use.
 */
#include "items/pool_bullet_hero.h"

#include "items/bullet_effect_hero.h"
#include "items/bullet_hero.h"
#include "platform/core/codec.h"
#include "platform/core/world.h"

HT_DEFINE_COMPONENT(PoolBulletHero)

engine::LevelSingleton<PoolBulletHero> PoolBulletHero::Instance;

void PoolBulletHero::Describe(engine::TypeBuilder<PoolBulletHero>& t) {
  t.Field("_bulletHeroRed", &PoolBulletHero::_bulletHeroRed);
  t.Field("_bulletEffectHeroRed", &PoolBulletHero::_bulletEffectHeroRed);
  t.Field("_bulletHeroBlue", &PoolBulletHero::_bulletHeroBlue);
  t.Field("_bulletEffectHeroBlue", &PoolBulletHero::_bulletEffectHeroBlue);
  t.Field("_bulletHeroGreen", &PoolBulletHero::_bulletHeroGreen);
  t.Field("_bulletEffectHeroGreen", &PoolBulletHero::_bulletEffectHeroGreen);
  t.Field("_listBulletHeroRed", &PoolBulletHero::_listBulletHeroRed);
  t.Field("_listBulletEffectHeroRed", &PoolBulletHero::_listBulletEffectHeroRed);
  t.Field("_listBulletHeroBlue", &PoolBulletHero::_listBulletHeroBlue);
  t.Field("_listBulletEffectHeroBlue", &PoolBulletHero::_listBulletEffectHeroBlue);
  t.Field("_listBulletHeroGreen", &PoolBulletHero::_listBulletHeroGreen);
  t.Field("_listBulletEffectHeroGreen", &PoolBulletHero::_listBulletEffectHeroGreen);
}

// Registered in Awake, ahead of the stocking in Start; a getter called in between finds an empty
// list and makes its copy on demand.
void PoolBulletHero::Awake() { Instance.Register(*this); }

void PoolBulletHero::OnDestroy() {
  Instance.Release(*this);
}

void PoolBulletHero::Start() {
  // Two copies of each of the six kinds, so up to twelve objects are made here rather than during
  // the first shots.
  InitBulletHeroRed(kCopiesInAdvance);
  InitBulletEffectHeroRed(kCopiesInAdvance);
  InitBulletHeroBlue(kCopiesInAdvance);
  InitBulletEffectHeroBlue(kCopiesInAdvance);
  InitBulletHeroGreen(kCopiesInAdvance);
  InitBulletEffectHeroGreen(kCopiesInAdvance);
}

// These function templates are private and used only in this source file, so their definitions can
// stay here. The bullet headers are included above because GetComponent and gameObject() need the
// complete types.
template <class T>
T* PoolBulletHero::MakeCopy(std::vector<engine::Handle<T>>& list, const engine::ObjectTemplate& tmpl) {
  if (tmpl.empty()) return nullptr;
  engine::GameObject* copy = world().Instantiate(tmpl, &gameObject());
  T* found = copy ? copy->GetComponent<T>() : nullptr;
  if (!found) return nullptr;
  // Listed only once the component is known to exist, so each entry was valid when added. The word
  // template is required because found has a dependent type; without it the < would be read as a
  // comparison.
  list.push_back(found->template handle<T>());
  return found;
}

// Returns the first listed copy that is switched off, without switching it on. The caller must
// activate it before asking again, or the next call returns the same copy. With two copies both in
// use, a third is made and the list stays at three, so it grows to the highest number needed at
// once.
template <class T>
T* PoolBulletHero::GetFree(std::vector<engine::Handle<T>>& list, const engine::ObjectTemplate& tmpl) {
  for (const engine::Handle<T>& h : list) {
    T* item = h.get();
    // activeSelf reads the copy's own flag: a copy in use under an inactive parent is still not
    // free.
    if (item && !item->gameObject().activeSelf()) return item;
  }
  return MakeCopy(list, tmpl);
}

template <class T>
void PoolBulletHero::MakeInactive(std::vector<engine::Handle<T>>& list, const engine::ObjectTemplate& tmpl,
                                  int number) {
  for (int i = 0; i < number; ++i) {
    // A copy must be switched off after it is made, or GetFree would take it as busy. A failed
    // copy is skipped, leaving the list shorter than asked for.
    if (T* item = MakeCopy(list, tmpl)) item->gameObject().SetActive(false);
  }
}

BulletHeroRed* PoolBulletHero::GetBulletHeroRed() {
  // The list and the template must be of the same kind. The list's type fixes T, but every
  // template has the same type, so a mismatched colour would compile and fail only at run time.
  return Instance ? Instance->GetFree(Instance->_listBulletHeroRed, Instance->_bulletHeroRed) : nullptr;
}
BulletHeroBlue* PoolBulletHero::GetBulletHeroBlue() {
  return Instance ? Instance->GetFree(Instance->_listBulletHeroBlue, Instance->_bulletHeroBlue) : nullptr;
}
BulletHeroGreen* PoolBulletHero::GetBulletHeroGreen() {
  return Instance ? Instance->GetFree(Instance->_listBulletHeroGreen, Instance->_bulletHeroGreen) : nullptr;
}
BulletEffectHeroRed* PoolBulletHero::GetBulletEffectHeroRed() {
  return Instance ? Instance->GetFree(Instance->_listBulletEffectHeroRed, Instance->_bulletEffectHeroRed) : nullptr;
}
BulletEffectHeroBlue* PoolBulletHero::GetBulletEffectHeroBlue() {
  return Instance ? Instance->GetFree(Instance->_listBulletEffectHeroBlue, Instance->_bulletEffectHeroBlue) : nullptr;
}
BulletEffectHeroGreen* PoolBulletHero::GetBulletEffectHeroGreen() {
  return Instance ? Instance->GetFree(Instance->_listBulletEffectHeroGreen, Instance->_bulletEffectHeroGreen)
                  : nullptr;
}

// The Init methods add to what is there instead of filling up to a number: calling one with 2 on a
// list of two leaves four.
void PoolBulletHero::InitBulletHeroRed(int _number) { MakeInactive(_listBulletHeroRed, _bulletHeroRed, _number); }
void PoolBulletHero::InitBulletEffectHeroRed(int _number) {
  MakeInactive(_listBulletEffectHeroRed, _bulletEffectHeroRed, _number);
}
void PoolBulletHero::InitBulletHeroBlue(int _number) { MakeInactive(_listBulletHeroBlue, _bulletHeroBlue, _number); }
void PoolBulletHero::InitBulletEffectHeroBlue(int _number) {
  MakeInactive(_listBulletEffectHeroBlue, _bulletEffectHeroBlue, _number);
}
void PoolBulletHero::InitBulletHeroGreen(int _number) {
  MakeInactive(_listBulletHeroGreen, _bulletHeroGreen, _number);
}
void PoolBulletHero::InitBulletEffectHeroGreen(int _number) {
  MakeInactive(_listBulletEffectHeroGreen, _bulletEffectHeroGreen, _number);
}

// The GetNew methods skip the search for a free copy and do not switch the new one off, so the
// pool grows by one with each successful call.
BulletHeroRed* PoolBulletHero::GetNewBulletHeroRed() { return MakeCopy(_listBulletHeroRed, _bulletHeroRed); }
BulletEffectHeroRed* PoolBulletHero::GetNewBulletEffectHeroRed() {
  return MakeCopy(_listBulletEffectHeroRed, _bulletEffectHeroRed);
}
BulletHeroBlue* PoolBulletHero::GetNewBulletHeroBlue() { return MakeCopy(_listBulletHeroBlue, _bulletHeroBlue); }
BulletEffectHeroBlue* PoolBulletHero::GetNewBulletEffectHeroBlue() {
  return MakeCopy(_listBulletEffectHeroBlue, _bulletEffectHeroBlue);
}
BulletHeroGreen* PoolBulletHero::GetNewBulletHeroGreen() { return MakeCopy(_listBulletHeroGreen, _bulletHeroGreen); }
BulletEffectHeroGreen* PoolBulletHero::GetNewBulletEffectHeroGreen() {
  return MakeCopy(_listBulletEffectHeroGreen, _bulletEffectHeroGreen);
}
