/*
 * Moves bullet properties between JSON and the struct. Read takes an inline object or a string
 * naming an asset; both routes end in ReadPropertyFields, which works from the field table that
 * DescribeRecord fills. Write uses the same table.
 */
#include "items/property_bullet_hero.h"

#include <string>
#include <vector>

#include "platform/core/world.h"

void PropertyBulletHero::DescribeRecord(engine::RecordBuilder<PropertyBulletHero>& b) {
  b.Field("timeExistBullet", &PropertyBulletHero::timeExistBullet);
  b.Field("speedMoveBullet", &PropertyBulletHero::speedMoveBullet);
  b.Field("damageBullet", &PropertyBulletHero::damageBullet);
  b.Field("timeExistEffectBullet", &PropertyBulletHero::timeExistEffectBullet);
  b.Field("damageEffectBullet", &PropertyBulletHero::damageEffectBullet);
  b.Field("levelBullet", &PropertyBulletHero::levelBullet);
}

namespace {

void ReadPropertyFields(const engine::Json& j, PropertyBulletHero& out, engine::ReadContext& ctx) {
  const engine::RecordInfo& info = engine::RecordTypeOf<PropertyBulletHero>();
  if (!j.is_object()) {
    ctx.Fail("expected an object of " + info.name + " fields or a bullet asset path, got " + engine::JsonKindName(j));
  }
  std::vector<const engine::FieldInfo*> fields;
  for (const engine::FieldInfo& f : info.fields) fields.push_back(&f);
  engine::ReadFields(j, &out, fields, "PropertyBulletHero", ctx);
}

}  // namespace

void engine::Codec<PropertyBulletHero>::Read(const Json& j, PropertyBulletHero& out, ReadContext& ctx) {
  if (!j.is_string()) {
    ReadPropertyFields(j, out, ctx);
    return;
  }
  const std::string path = j.get<std::string>();
  ctx.CheckAsset(path);
  std::shared_ptr<const Json> asset = ctx.world().TemplateData(path);
  // Restores the defaults first, so values already in out do not mix with the asset's. The inline
  // branch fills out as it stands.
  out = PropertyBulletHero{};
  // Calls the field reader rather than Read, so an asset that holds just another path string is
  // refused, not followed.
  ReadPropertyFields(*asset, out, ctx);
}

// Writes the fields inline even for a value that came from an asset, because the struct does not
// keep the path.
engine::Json engine::Codec<PropertyBulletHero>::Write(const PropertyBulletHero& v, const WriteContext& ctx) {
  return WriteFields(&v, RecordTypeOf<PropertyBulletHero>().fields, ctx);
}
