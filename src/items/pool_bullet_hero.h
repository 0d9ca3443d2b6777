#pragma once
// The level's pool of hero bullets and hit effects: copies of six templates (a bullet and an
// effect per colour) kept under the pool, handed out when inactive, made anew when all are
// busy, never removed. A copy returns to the pool by deactivating itself.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/object_template.h"
#include "platform/core/singleton.h"

class BulletHeroBase;
class BulletHeroRed;
class BulletHeroBlue;
class BulletHeroGreen;
class BulletEffectHeroBase;
class BulletEffectHeroRed;
class BulletEffectHeroBlue;
class BulletEffectHeroGreen;

class PoolBulletHero final : public engine::Component {
  HT_COMPONENT(PoolBulletHero, engine::Component)

 public:
  static constexpr int kCopiesInAdvance = 2;

  static engine::LevelSingleton<PoolBulletHero> Instance;

  // A free copy of that kind, from the level's pool; null when there is no pool or its
  // template lacks the component.
  static BulletHeroRed* GetBulletHeroRed();
  static BulletHeroBlue* GetBulletHeroBlue();
  static BulletHeroGreen* GetBulletHeroGreen();
  static BulletEffectHeroRed* GetBulletEffectHeroRed();
  static BulletEffectHeroBlue* GetBulletEffectHeroBlue();
  static BulletEffectHeroGreen* GetBulletEffectHeroGreen();

  void InitBulletHeroRed(int _number);
  void InitBulletEffectHeroRed(int _number);
  void InitBulletHeroBlue(int _number);
  void InitBulletEffectHeroBlue(int _number);
  void InitBulletHeroGreen(int _number);
  void InitBulletEffectHeroGreen(int _number);

  BulletHeroRed* GetNewBulletHeroRed();
  BulletEffectHeroRed* GetNewBulletEffectHeroRed();
  BulletHeroBlue* GetNewBulletHeroBlue();
  BulletEffectHeroBlue* GetNewBulletEffectHeroBlue();
  BulletHeroGreen* GetNewBulletHeroGreen();
  BulletEffectHeroGreen* GetNewBulletEffectHeroGreen();

  size_t countBulletHeroRed() const { return _listBulletHeroRed.size(); }
  size_t countBulletEffectHeroRed() const { return _listBulletEffectHeroRed.size(); }
  size_t countBulletHeroBlue() const { return _listBulletHeroBlue.size(); }
  size_t countBulletHeroGreen() const { return _listBulletHeroGreen.size(); }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  template <class T>
  T* GetFree(std::vector<engine::Handle<T>>& list, const engine::ObjectTemplate& tmpl);
  template <class T>
  T* MakeCopy(std::vector<engine::Handle<T>>& list, const engine::ObjectTemplate& tmpl);
  template <class T>
  void MakeInactive(std::vector<engine::Handle<T>>& list, const engine::ObjectTemplate& tmpl, int number);

  engine::ObjectTemplate _bulletHeroRed;
  engine::ObjectTemplate _bulletEffectHeroRed;
  engine::ObjectTemplate _bulletHeroBlue;
  engine::ObjectTemplate _bulletEffectHeroBlue;
  engine::ObjectTemplate _bulletHeroGreen;
  engine::ObjectTemplate _bulletEffectHeroGreen;
  std::vector<engine::Handle<BulletHeroRed>> _listBulletHeroRed;
  std::vector<engine::Handle<BulletEffectHeroRed>> _listBulletEffectHeroRed;
  std::vector<engine::Handle<BulletHeroBlue>> _listBulletHeroBlue;
  std::vector<engine::Handle<BulletEffectHeroBlue>> _listBulletEffectHeroBlue;
  std::vector<engine::Handle<BulletHeroGreen>> _listBulletHeroGreen;
  std::vector<engine::Handle<BulletEffectHeroGreen>> _listBulletEffectHeroGreen;
};
