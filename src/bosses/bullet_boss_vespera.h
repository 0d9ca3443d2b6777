#pragma once
// Vespera's sting: flies straight for its lifetime and hurts the hero it touches. Only ground
// stops it; it flies through boxes and everything else. Made from a template, then removed.

#include "bosses/boss_bullet.h"

class BulletBossVespera final : public BossBullet {
  HT_COMPONENT(BulletBossVespera, engine::Component)

 public:
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};
