#pragma once
// The ninja's bullet: flies straight for its lifetime, hurts the hero it touches and stops at
// ground or a box; it passes through everything else. Made from a template, then removed.

#include "bosses/boss_bullet.h"

class BulletBossNinja final : public BossBullet {
  HT_COMPONENT(BulletBossNinja, engine::Component)

 public:
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};
