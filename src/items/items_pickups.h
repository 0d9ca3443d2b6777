#pragma once
// The eight pickup kinds. Each recognises a hero by one of the power-up components every hero
// carries, hands its value to it (or to the wallet), hides and fires its event once.

#include <cstdint>

#include "items/items_base.h"

class ItemsGold final : public ItemsBase {
  HT_COMPONENT(ItemsGold, ItemsBase)

 public:
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  int32_t _goldPluss = 0;
  engine::Event<> _eventCollision;
};

class ItemsBullet final : public ItemsBase {
  HT_COMPONENT(ItemsBullet, ItemsBase)

 public:
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  int32_t _bulletPluss = 0;
  engine::Event<> _eventCollision;
};

class ItemsHp final : public ItemsBase {
  HT_COMPONENT(ItemsHp, ItemsBase)

 public:
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  int32_t hpPluss = 0;

 private:
  engine::Event<> _eventCollision;
};

class ItemsEnergy final : public ItemsBase {
  HT_COMPONENT(ItemsEnergy, ItemsBase)

 public:
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  float _timeEffect = 0;
  engine::Event<> _eventCollision;
};

class ItemsMagnet final : public ItemsBase {
  HT_COMPONENT(ItemsMagnet, ItemsBase)

 public:
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  float _timeEffect = 0;
  engine::Event<> _eventCollision;
};

class ItemsShield final : public ItemsBase {
  HT_COMPONENT(ItemsShield, ItemsBase)

 public:
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  float _timeEffect = 0;
  engine::Event<> _eventCollision;
};

class ItemsPower final : public ItemsBase {
  HT_COMPONENT(ItemsPower, ItemsBase)

 public:
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  float _timeEffect = 0;
  engine::Event<> _eventCollision;
};

// Brings back the first hero that lost its life (red, blue, green) with full health, as a
// bought life does. With every hero alive it stays where it is: taking it would waste it.
class ItemsLife final : public ItemsBase {
  HT_COMPONENT(ItemsLife, ItemsBase)

 public:
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  int32_t _life = 0;
  engine::Event<> _eventCollision;
};
