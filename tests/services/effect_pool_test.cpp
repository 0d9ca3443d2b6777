// The effect pool and the named effects: copies made in advance and reused without growth in
// steady play, a new copy only when every copy is busy, unknown names logged and ignored,
// lifetimes and parents, and EffectGame2D placing each record's effect where it asks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/codec.h"
#include "platform/core/event.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "service_world.h"
#include "services/effect_game_2d.h"
#include "services/element_effect_game_base.h"
#include "services/pool_effect_game_system.h"

namespace service_test {
namespace {

using Effect = ElementEffectGameBase;
using Record = EffectGame2D::PropertyEffect;

// Checks how PoolEffectGameSystem hands out effect copies and how EffectGame2D asks for them. The
// fixture loads a scene that holds the pool, an emitter and the templates, and its helpers count
// the copies of a name and those now active. An active copy is a busy one: playing activates it,
// and it becomes idle when its lifetime or its parent ends. Tests therefore step the world's clock
// between requests and look at which copy is used next. Those that need an untouched pool for each
// case load the scene into a world of their own.
class EffectPool : public testing::Test {
 protected:
  EffectPool() {
    w.LoadScene("effect_pool.json");
    pool = PoolEffectGameSystem::Instance;
    emitter = w.Find("/Emitter")->GetComponent<EffectGame2D>();
  }
  const PoolEffectGameSystem::PoolItemsEffect& Pool(const std::string& name) const {
    const PoolEffectGameSystem::PoolItemsEffect* found = pool->FindPool(name);
    // A misspelt name ends the test with a readable message instead of a null dereference.
    if (!found) throw std::runtime_error("no pool " + name);
    return *found;
  }
  size_t Copies(const std::string& name) const { return Pool(name)._listEffect.size(); }
  int Playing(const std::string& name) const {
    int n = 0;
    // The handle is checked first because a copy may have been destroyed while its entry is still
    // in the list.
    for (const auto& h : Pool(name)._listEffect) n += h.get() && h->gameObject().activeSelf() ? 1 : 0;
    return n;
  }
  Effect* Copy(const std::string& name, size_t i) const { return Pool(name)._listEffect.at(i).get(); }
  Effect& Play(const std::string& name, engine::Vec2 at) {
    // The search does not mark the copy as busy, so the play that follows picks the same one and
    // the test knows which object to watch. If the search had to add a copy, that new copy is the
    // idle one the play takes, so the pair grows the pool by one and not by two.
    Effect* next = pool->SeachItemsEffect(name);
    EXPECT_NE(next, nullptr);
    pool->PlayItemsEffect(name, at);
    return *next;
  }

  ServiceWorld w;
  PoolEffectGameSystem* pool = nullptr;
  EffectGame2D* emitter = nullptr;
};

TEST_F(EffectPool, TwoIdleCopiesOfEachNamedTemplateAreMadeAtCreation) {
  ASSERT_NE(pool, nullptr);
  std::vector<std::string> names;
  for (const auto& p : pool->listPoolItemsEffect()) names.push_back(p.nameEffect);
  // No pool for the entry without a name nor for the one without a template.
  EXPECT_EQ(names, (std::vector<std::string>{"Spark", "Puff", "Bare"}));
  EXPECT_EQ(Copies("Bare"), 0u) << "a template without the effect component makes no copies";
  for (const char* name : {"Spark", "Puff"}) {
    SCOPED_TRACE(name);
    ASSERT_EQ(Copies(name), 2u);
    for (size_t i = 0; i < 2; ++i) {
      Effect& copy = *Copy(name, i);
      EXPECT_FALSE(copy.gameObject().activeSelf());
      // Idle copies are kept under the pool object at its origin, which is also the state they
      // return to after playing.
      EXPECT_EQ(copy.gameObject().parent(), &pool->gameObject());
      EXPECT_EQ(copy.transform().localPosition(), (engine::Vec2{0, 0}));
    }
  }
}

// Bursts of requests with a wait between them; in steady play a pattern needs as many copies
// as its largest burst of overlapping effects, and no more are ever made.
TEST_F(EffectPool, PlayAndReturnPatternsReuseCopiesWithoutGrowing) {
  struct Case {
    const char* name;
    std::vector<int> bursts;  // effects started at once
    float wait;               // seconds between bursts (the Spark lives 0.5 s)
    size_t copies;
  };
  // A Spark lives 0.5 s, so with a wait of 0.3 s only the previous one is still playing at the
  // next start, which makes 2. With 0.2 s, those started 0.2 s and 0.4 s earlier are both playing,
  // which makes 3. The count does not fall below 2, because two copies are made in advance.
  const std::vector<Case> cases = {
      {"one at a time", {1, 1, 1, 1, 1, 1}, 0.6f, 2},
      {"pairs", {2, 2, 2, 2}, 0.6f, 2},
      {"one overlapping the last", {1, 1, 1, 1, 1, 1}, 0.3f, 2},
      {"three at once", {3, 1, 3, 2, 3}, 0.6f, 3},
      {"a burst of five then ones", {5, 1, 1, 2, 1}, 0.6f, 5},
      {"three overlapping", {1, 1, 1, 1, 1, 1, 1}, 0.2f, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh world per case keeps copies added by one pattern out of the next one's count.
    // Instance is read after loading, when it refers to this world's pool.
    ServiceWorld s;
    s.LoadScene("effect_pool.json");
    PoolEffectGameSystem& p = *PoolEffectGameSystem::Instance;
    // Held by reference, so the sizes read below follow the pool as it grows.
    const auto& list = p.FindPool("Spark")->_listEffect;
    size_t grownAt = 0;
    for (int round = 0; round < 3; ++round) {
      for (int burst : c.bursts) {
        for (int i = 0; i < burst; ++i) p.PlayItemsEffect("Spark", {1, 2});
        s.Seconds(c.wait);
      }
      // The first pass may add copies; the two passes after it must manage with that number.
      if (round == 0) grownAt = list.size();
      // Longer than the 0.5 s lifetime, so each pass starts with idle copies only.
      s.Seconds(1);
    }
    EXPECT_EQ(grownAt, c.copies) << "copies after the first pass";
    EXPECT_EQ(list.size(), c.copies) << "steady play made more copies";
    // The 2 are the idle copies of Puff. Bare adds nothing, since its template makes no copies.
    EXPECT_EQ(p.gameObject().children().size(), c.copies + 2) << "copies of Spark and Puff under the pool";
    for (const auto& h : list) EXPECT_FALSE(h->gameObject().activeSelf());
  }
}

TEST_F(EffectPool, ANewCopyIsMadeOnlyWhenEveryCopyIsBusyAndReusedInListOrder) {
  Effect& first = Play("Spark", {1, 0});
  Effect& second = Play("Spark", {2, 0});
  EXPECT_EQ(&first, Copy("Spark", 0));
  EXPECT_EQ(&second, Copy("Spark", 1));
  EXPECT_EQ(Copies("Spark"), 2u);

  Effect& third = Play("Spark", {3, 0});
  // The count is 3 and not 4, although Play both searches and plays: the copy added by the search
  // is reused by the play.
  EXPECT_EQ(Copies("Spark"), 3u);
  EXPECT_EQ(&third, Copy("Spark", 2));
  EXPECT_EQ(third.gameObject().parent(), &pool->gameObject());
  EXPECT_EQ(Playing("Spark"), 3);
  EXPECT_EQ(Copies("Puff"), 2u) << "other names keep their own copies";

  w.Seconds(1);
  EXPECT_EQ(Playing("Spark"), 0);
  // The second copy is taken back first when it alone is idle.
  Play("Spark", {0, 0});
  EXPECT_EQ(&Play("Spark", {0, 0}), Copy("Spark", 1));
  EXPECT_EQ(&Play("Spark", {0, 0}), Copy("Spark", 2));
  // Three requests after the wait took the three existing copies in list order, so nothing had to
  // be added.
  EXPECT_EQ(Copies("Spark"), 3u);
}

TEST_F(EffectPool, UnknownAndEmptyNamesAreLoggedAndNothingPlays) {
  struct Case {
    const char* name;
    std::string effect;
    std::string line;
  };
  for (const Case& c : {Case{"unknown", "Smoke", "khong ton tai hieu ungSmoke"},
                        Case{"empty", "", "khong ton tai hieu ung"},
                        Case{"no template", "Empty", "khong ton tai hieu ungEmpty"},
                        Case{"case matters", "spark", "khong ton tai hieu ungspark"}}) {
    SCOPED_TRACE(c.name);
    engine::LogCapture log;
    EXPECT_EQ(pool->SeachItemsEffect(c.effect), nullptr);
    pool->PlayItemsEffect(c.effect, engine::Vec2{1, 1});
    // One line comes from the search and one from the play, since each looks the name up for
    // itself.
    ASSERT_EQ(log.lines().size(), 2u);
    for (const auto& line : log.lines()) {
      // The name follows the message without a space, so an empty name leaves the bare message.
      EXPECT_EQ(line.text, c.line);
      EXPECT_EQ(line.level, engine::LogLevel::Info);
    }
    EXPECT_EQ(Playing("Spark") + Playing("Puff"), 0);
    // Two copies each of Spark and Puff, as at the start: a failed lookup adds nothing.
    EXPECT_EQ(Copies("Spark") + Copies("Puff"), 4u);
  }
}

TEST_F(EffectPool, ACopyShowsAtItsPointForItsLifetimeThenIdlesUnderThePool) {
  struct Case {
    const char* name;
    bool timed;
    float lifetime;
  };
  for (const Case& c : {Case{"default lifetime", false, 0.5f}, Case{"given lifetime", true, 0.25f}}) {
    SCOPED_TRACE(c.name);
    // Fetched before playing, because afterwards this copy is busy and the search would return
    // another.
    Effect& e = *pool->SeachItemsEffect("Spark");
    if (c.timed) {
      pool->PlayItemsEffect("Spark", {3, -1}, c.lifetime);
    } else {
      // Without a lifetime argument the effect plays for its own 0.5 s.
      pool->PlayItemsEffect("Spark", {3, -1});
    }
    EXPECT_TRUE(e.gameObject().activeSelf());
    EXPECT_EQ(e.transform().position3(), (engine::Vec3{3, -1, 0}));
    EXPECT_FLOAT_EQ(e.timeEffectCurrent(), c.lifetime);
    EXPECT_FALSE(e.isExistParent());
    EXPECT_TRUE(e.isExitAtParentNull());
    // Adding 0.5 rounds to the nearest whole frame at 60 per second: 0.25 s gives 15 frames and
    // 0.5 s gives 30.
    const int frames = static_cast<int>(c.lifetime * 60 + 0.5f);
    w.Frames(frames - 1);
    EXPECT_TRUE(e.gameObject().activeSelf()) << "still playing just before its lifetime";
    // Stepping from one frame before the end to one after it leaves room for rounding in the
    // summed frame times. For 0.5 s the checks fall after 29 and 31 frames.
    w.Frames(2);
    EXPECT_FALSE(e.gameObject().activeSelf());
    EXPECT_EQ(e.transform().localPosition3(), (engine::Vec3{0, 0, 0}));
  }
}

TEST_F(EffectPool, EffectsStandStillAtTimeScaleZero) {
  Effect& e = Play("Spark", {0, 0});
  w.world->time().timeScale = 0;
  w.Seconds(2);
  EXPECT_TRUE(e.gameObject().activeSelf());
  // The elapsed time has not moved in 2 s, four times the lifetime, so the effect still has its
  // full 0.5 s to play once time runs again.
  EXPECT_EQ(e.timeExistCurrent(), 0);
  w.world->time().timeScale = 1;
  w.Seconds(0.6f);
  EXPECT_FALSE(e.gameObject().activeSelf());
}

TEST_F(EffectPool, AnEffectFollowsItsParentAndEndsWhenItIsRemovedIfAsked) {
  struct Case {
    const char* name;
    bool exitAtParentNull;
    bool activeAfterRemoval;
  };
  for (const Case& c : {Case{"ends with its parent", true, false}, Case{"outlives its parent", false, true}}) {
    SCOPED_TRACE(c.name);
    ServiceWorld s;
    s.LoadScene("effect_pool.json");
    PoolEffectGameSystem& p = *PoolEffectGameSystem::Instance;
    engine::GameObject& enemy = *s.Find("/Enemy");
    Effect& e = *p.SeachItemsEffect("Puff");
    // The point is given in world coordinates and kept as an offset from the parent: with the
    // enemy at (4, 2), (4.5, 3) becomes (0.5, 1). When the enemy moves to (6, 2), the effect
    // belongs at (6.5, 3).
    p.PlayItemsEffect("Puff", &enemy, {4.5f, 3}, 2.0f, c.exitAtParentNull);
    EXPECT_TRUE(e.isExistParent());
    EXPECT_EQ(e.localParent(), (engine::Vec2{0.5f, 1}));
    enemy.transform().SetPosition({6, 2});
    s.Frames(1);
    EXPECT_EQ(e.transform().position(), (engine::Vec2{6.5f, 3}));

    s.world->Destroy(enemy);
    s.Frames(2);
    EXPECT_EQ(e.gameObject().activeSelf(), c.activeAfterRemoval);
    if (c.activeAfterRemoval) {
      EXPECT_EQ(e.transform().position(), (engine::Vec2{6.5f, 3})) << "stays where the parent was";
      // Without a parent the effect still keeps its own time, so the 2 s lifetime has run out by
      // the end of this wait.
      s.Seconds(2);
      EXPECT_FALSE(e.gameObject().activeSelf()) << "until its lifetime ends";
    }
  }
}

// EffectGame2D: where each kind of record plays its effect, and for how long.
TEST_F(EffectPool, EachRecordPlaysItsEffectWhereItAsks) {
  engine::GameObject& enemy = *w.Find("/Enemy");
  struct Case {
    const char* name;
    Record record;
    engine::Vec2 at;
    float lifetime;
    bool followsEnemy;
  };
  // Builds a Spark record. The parent and the 0.25 s are filled in even when their flags are off,
  // so a case fails if the emitter uses either of them without checking its flag.
  auto record = [&](engine::Vec2 offset, bool parent, bool timed) {
    Record r;
    r.nameEffect = "Spark";
    r._localEffect = offset;
    r.isParent = parent;
    r.tfParent = enemy.handle();  // ignored without isParent
    r._isTimeExit = timed;
    r._timeExit = 0.25f;
    return r;
  };
  // Points are the offset added to the emitter at (1, 1) or to the enemy at (4, 2): (0.5, -1)
  // gives (1.5, 0) from the emitter, and (0, 1) gives (4, 3) on the enemy. Untimed records fall
  // back to the Spark's own 0.5 s.
  const std::vector<Case> cases = {
      {"at the object", record({0, 0}, false, false), {1, 1}, 0.5f, false},
      {"offset from the object", record({0.5f, -1}, false, false), {1.5f, 0}, 0.5f, false},
      {"own lifetime", record({0, 2}, false, true), {1, 3}, 0.25f, false},
      {"on the parent", record({0, 1}, true, false), {4, 3}, 0.5f, true},
      {"on the parent, own lifetime", record({-1, 0}, true, true), {3, 2}, 0.25f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Lets the effect of the previous case run out, so it can neither hold a copy nor be mistaken
    // for this one.
    w.Seconds(1);
    emitter->listEffect = {c.record};
    Effect& e = *pool->SeachItemsEffect("Spark");
    emitter->PlayEffect("Spark");
    EXPECT_TRUE(e.gameObject().activeSelf());
    EXPECT_EQ(e.transform().position(), c.at);
    EXPECT_FLOAT_EQ(e.timeEffectCurrent(), c.lifetime);
    EXPECT_EQ(e.isExistParent(), c.followsEnemy);
    EXPECT_TRUE(e.isExitAtParentNull());
  }
}

TEST_F(EffectPool, EveryRecordOfTheNamePlaysAndOthersDoNot) {
  Record a;
  a.nameEffect = "Spark";
  Record b = a;
  b._localEffect = {2, 0};
  Record other;
  other.nameEffect = "Puff";
  // The Puff record stands between the two Sparks, so the emitter has to go on past a record that
  // does not match.
  emitter->listEffect = {a, other, b};
  engine::LogCapture log;
  emitter->PlayEffect("Spark");
  EXPECT_EQ(Playing("Spark"), 2);
  EXPECT_EQ(Playing("Puff"), 0);
  EXPECT_EQ(Copy("Spark", 0)->transform().position(), (engine::Vec2{1, 1}));
  // The second match takes the next idle copy, since the first is already playing. Its offset of 2
  // moves it from x = 1 to x = 3.
  EXPECT_EQ(Copy("Spark", 1)->transform().position(), (engine::Vec2{3, 1}));
  EXPECT_TRUE(log.lines().empty());

  emitter->PlayEffect("Nothing here");
  EXPECT_TRUE(log.lines().empty()) << "a name without records asks the pool nothing";
  emitter->PlayEffect("");
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].text, "Null");
  EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Info);
}

TEST_F(EffectPool, ObjectRecordsMakeTheirOwnCopyAndOneWithoutTemplateIsAnError) {
  engine::GameObject& enemy = *w.Find("/Enemy");
  Record missing;
  missing.nameEffect = "Boom";
  missing._isObjectEffect = true;
  Record loose = missing;
  // The record carries its own template, and Boom is not one of the pool's names, so these copies
  // cannot come from the pool.
  loose._objEffect = engine::ObjectTemplate::FromObject(w.Find("/Templates/Bare")->handle());
  loose._localEffect = {1, 0};
  Record attached = loose;
  attached.isParent = true;
  attached.tfParent = enemy.handle();
  attached._localEffect = {0, 1};
  // A turned parent shows whether placement follows its rotation. If the offset (0, 1) were turned
  // by 30 degrees, the copy would land near (3.5, 2.87) instead of (4, 3).
  enemy.transform().SetRotation(30);
  // The record without a template comes first, so the copies checked below also show that its
  // error does not stop the records after it.
  emitter->listEffect = {missing, loose, attached};

  engine::LogCapture log;
  emitter->PlayEffect("Boom");
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].text, "Emitter Obj Effect = null");
  EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Error);

  engine::GameObject* bare = nullptr;
  // Only the scene's roots are searched, so the template of the same name under Templates is not
  // taken for the copy.
  for (const auto& child : w.world->activeScene()->roots()) {
    if (child->name() == "Bare") bare = child.get();
  }
  ASSERT_NE(bare, nullptr) << "a copy at the scene root";
  EXPECT_EQ(bare->transform().position(), (engine::Vec2{2, 1}));
  ASSERT_EQ(enemy.children().size(), 1u);
  engine::GameObject& underEnemy = *enemy.children()[0];
  EXPECT_EQ(underEnemy.transform().position(), (engine::Vec2{4, 3}));
  EXPECT_FLOAT_EQ(underEnemy.transform().rotation(), 0) << "copies are made without rotation";
  EXPECT_EQ(Playing("Spark") + Playing("Puff"), 0) << "object records leave the pool alone";
}

}  // namespace
}  // namespace service_test
