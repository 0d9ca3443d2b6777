#pragma once
// The properties of one bullet level of one hero: flight time and speed, direct damage, and
// the lingering hit effect's time and strength. Level data gives one inline, or names a
// bullet asset file under bullets/ that holds the same fields.

#include "core/enum.h"
#include "platform/core/codec.h"

struct PropertyBulletHero {
  static constexpr float kTimeExistBullet = 3;
  static constexpr float kSpeedMoveBullet = 5;
  static constexpr float kDamageBullet = 10;
  static constexpr float kTimeExistEffectBullet = 3;
  static constexpr float kDamageEffectBullet = 10;

  float timeExistBullet = kTimeExistBullet;
  float speedMoveBullet = kSpeedMoveBullet;
  float damageBullet = kDamageBullet;
  float timeExistEffectBullet = kTimeExistEffectBullet;
  float damageEffectBullet = kDamageEffectBullet;
  Enum::LevelBulletHero levelBullet = Enum::LevelBulletHero::Level_0;

  static void DescribeRecord(engine::RecordBuilder<PropertyBulletHero>& b);
};

// An inline object of the fields, or the path of a bullet asset holding them.
template <>
struct engine::Codec<PropertyBulletHero> {
  static void Read(const Json& j, PropertyBulletHero& out, ReadContext& ctx);
  static Json Write(const PropertyBulletHero& v, const WriteContext& ctx);
};
