#pragma once
// The fire demon's fireball: flies straight for its lifetime and burns the hero it touches.
// Only ground stops it; it flies through boxes and everything else. Made from a template, then
// removed.

#include "bosses/boss_bullet.h"

class BulletBossDemonFire final : public BossBullet {
  HT_COMPONENT(BulletBossDemonFire, engine::Component)

 public:
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};
