// The effect pool in the running game: a tiny scene whose button plays the five named effects
// of the level catalogue, played headless from a script; and a hero bullet's template playing
// the hit effect where the bullet vanishes.

#include <gtest/gtest.h>

#include <string>

#include "platform/core/event.h"
#include "platform/core/world.h"
#include "service_world.h"
#include "services/element_effect_game_base.h"
#include "services/pool_effect_game_system.h"
#include "support/game_run.h"

namespace service_test {
namespace {

using gametest::Json;

const char* const kNames[] = {"Sparkle", "Hit", "Heal", "Dust", "Explosion"};

// The copies of one effect in a dump: objects under the pool named after its template.
struct CopiesInDump {
  int count = 0;
  int active = 0;
};
CopiesInDump Copies(const Json& dump, const std::string& name) {
  CopiesInDump c;
  const std::string path = "/PoolEffectGameSystem/Effect" + name;
  for (const Json& o : dump["objects"]) {
    if (o["path"] != path) continue;
    ++c.count;
    c.active += o["active"].get<bool>() ? 1 : 0;
  }
  return c;
}

TEST(EffectScene, AButtonPlaysEveryNamedEffectAndThePoolGrowsOnlyForOverlaps) {
  const std::string data = HEROTRIO_TEST_DATA;
  const gametest::GameRun run =
      gametest::Play("effects", "--scene-file " + gametest::Quote(data + "/effects_scene.json") + " --input " +
                                    gametest::Quote(data + "/effects_burst.txt") + " --seconds 4 --dump-at 0.25,2.1");
  ASSERT_EQ(run.status, 0) << run.err;
  const Json during = run.DumpAt(0.25), reused = run.DumpAt(2.1);
  for (const char* name : kNames) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Copies(during, name).count, 3) << "three taps while the first still plays";
    EXPECT_EQ(Copies(during, name).active, 3);
    EXPECT_EQ(Copies(reused, name).count, 3);
    EXPECT_EQ(Copies(reused, name).active, 2);
    EXPECT_EQ(Copies(run.dump, name).count, 3) << "later taps reuse the copies";
    EXPECT_EQ(Copies(run.dump, name).active, 0) << "every clip ended its copy";
  }
  const Json& pool = gametest::Component(run.dump, "/PoolEffectGameSystem", "PoolEffectGameSystem");
  ASSERT_EQ(pool["_listPoolItemsEffect"].size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(pool["_listPoolItemsEffect"][i]["nameEffect"], kNames[i]);
    EXPECT_EQ(pool["_listPoolItemsEffect"][i]["_listEffect"].size(), 3u);
  }
  for (const Json& line : run.Kind("log")) ADD_FAILURE() << line.dump();
}

// Each effect of the catalogue: its clip ends the copy before the copy's own lifetime does.
TEST(EffectScene, EveryCatalogueClipEndsItsCopy) {
  ServiceWorld w;
  w.LoadScene("effects_scene.json");
  PoolEffectGameSystem& pool = *PoolEffectGameSystem::Instance;
  for (const char* name : kNames) {
    SCOPED_TRACE(name);
    ElementEffectGameBase* e = pool.SeachItemsEffect(name);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->gameObject().layer(), w.world->project().LayerIndex("Effect"));
    pool.PlayItemsEffect(name, engine::Vec2{0, 0});
    int frames = 0;
    while (e->gameObject().activeSelf() && frames < 120) {
      w.Frames(1);
      ++frames;
    }
    EXPECT_LT(frames, 120);
    EXPECT_LT(e->timeExistCurrent(), e->timeEffectDefault()) << "ended by its clip";
  }
}

// A bullet's vanishing event is bound to its EffectGame2D, which plays "Hit" where it was.
TEST(EffectScene, AVanishingBulletLeavesAHitEffectWhereItWas) {
  for (const char* colour : {"red", "blue", "green"}) {
    SCOPED_TRACE(colour);
    ServiceWorld w;
    w.LoadScene("effects_scene.json");
    const std::string file = std::string("prefabs/bullet_") + colour + ".json";
    engine::GameObject& bullet =
        *w.world->Instantiate(engine::ObjectTemplate::FromFile(file, w.world->TemplateData(file)), engine::Vec2{3, 1.5f}, 0);
    ElementEffectGameBase* hit = PoolEffectGameSystem::Instance->SeachItemsEffect("Hit");
    ASSERT_TRUE(engine::InvokeByName(bullet, "Hide", engine::Value{}));
    EXPECT_FALSE(bullet.activeSelf());
    EXPECT_TRUE(hit->gameObject().activeSelf());
    EXPECT_EQ(hit->transform().position(), (engine::Vec2{3, 1.5f}));
  }
}

}  // namespace
}  // namespace service_test
