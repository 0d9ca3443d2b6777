/*
 * Checks three singleton policies through one small component each: a process-wide one that
 * survives scene loads, a per-level one where the newest copy wins, and a per-level one where the
 * first copy stays. Each component registers itself in Awake and releases itself in OnDestroy, and
 * the tests run a frame before they look at the outcome. The instances and counters are static and
 * so outlive any single world; the fixture resets the counters, and the instances empty as their
 * components are destroyed.
 */
#include <gtest/gtest.h>

#include "platform/core/singleton.h"
#include "test_components.h"

namespace enginetest {
namespace {

// One class per kind; `setups` counts the creations that went past registration.
class Keeper final : public engine::Component {
  HT_COMPONENT(Keeper, engine::Component)

 public:
  static engine::ProcessSingleton<Keeper> Instance;
  static int setups;
  void Awake() override {
    // Register returns false for a copy that comes too late. Leaving here keeps the setup below to
    // the one accepted instance: two keepers still give a count of 1.
    if (!Instance.Register(*this)) return;
    ++setups;
  }
  // Refused copies get here too, so Release is handed the caller and must leave the place alone
  // when another object holds it.
  void OnDestroy() override { Instance.Release(*this); }
};

class Roster final : public engine::Component {
  HT_COMPONENT(Roster, engine::Component)

 public:
  static engine::LevelSingleton<Roster> Instance;
  // The result is not needed: a newer roster takes the place from the older one, so there is no
  // setup to skip.
  void Awake() override { Instance.Register(*this); }
  void OnDestroy() override { Instance.Release(*this); }
};

class Pad final : public engine::Component {
  HT_COMPONENT(Pad, engine::Component)

 public:
  static engine::Singleton<Pad, engine::SingletonKind::kLevelFirst> Instance;
  static int setups;
  void Awake() override {
    // A refused pad only skips its setup and stays in the level, while a refused keeper loses its
    // whole object.
    if (!Instance.Register(*this)) return;
    ++setups;
  }
  void OnDestroy() override { Instance.Release(*this); }
};

engine::ProcessSingleton<Keeper> Keeper::Instance;
int Keeper::setups = 0;
engine::LevelSingleton<Roster> Roster::Instance;
engine::Singleton<Pad, engine::SingletonKind::kLevelFirst> Pad::Instance;
int Pad::setups = 0;

// The tests add these classes by C++ type and never name them in JSON, so their descriptions can
// stay empty and MakeWorld need not know them.
HT_DEFINE_COMPONENT(Keeper)
void Keeper::Describe(engine::TypeBuilder<Keeper>&) {}
HT_DEFINE_COMPONENT(Roster)
void Roster::Describe(engine::TypeBuilder<Roster>&) {}
HT_DEFINE_COMPONENT(Pad)
void Pad::Describe(engine::TypeBuilder<Pad>&) {}

class SingletonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Static counters would otherwise carry over from the test before.
    Keeper::setups = 0;
    Pad::setups = 0;
    world = MakeWorld();
    world->CreateScene("First");
  }
  // Returns a plain pointer, which must not be followed once the object is destroyed; tests that
  // outlive the object hold a handle.
  template <class T>
  T* Make(const std::string& name) {
    return world->CreateObject(name).AddComponent<T>();
  }
  void Frame() { world->Tick(1.0f / 60); }
  void LoadNextScene() { world->LoadSceneFileNow("scenes/empty.json"); }

  std::unique_ptr<engine::World> world;
};

TEST_F(SingletonTest, ProcessWideFirstCopySurvivesLoadsAndALaterCopyRemovesItsOwnObject) {
  Keeper* first = Make<Keeper>("First keeper");
  Frame();
  LoadNextScene();
  ASSERT_EQ(Keeper::Instance.get(), first) << "kept across the scene load";
  EXPECT_NE(world->FindObject("/First keeper"), nullptr);

  // The handle is taken before the keeper is added, because the object is about to be removed and
  // only a handle can still be asked about it.
  engine::Handle<engine::GameObject> later = world->CreateObject("Later keeper").handle();
  later->AddComponent<Keeper>();
  Frame();
  EXPECT_TRUE(later.gone()) << "the later copy removes its own scene object";
  EXPECT_EQ(Keeper::Instance.get(), first) << "and leaves the instance alone";
  EXPECT_EQ(Keeper::setups, 1) << "the later copy stops at registration";
}

TEST_F(SingletonTest, InstanceAndHandlesReadAsGoneOnceTheInstanceIsRemoved) {
  Keeper* keeper = Make<Keeper>("Keeper");
  Roster* roster = Make<Roster>("Roster");
  Frame();
  engine::Handle<Keeper> held = Keeper::Instance.handle();
  ASSERT_EQ(held.get(), keeper);
  world->Destroy(keeper->gameObject());
  world->Destroy(roster->gameObject());
  // Destroy takes full effect at the end of a frame, so the checks wait for one tick.
  Frame();
  EXPECT_EQ(Keeper::Instance.get(), nullptr);
  EXPECT_EQ(Roster::Instance.get(), nullptr);
  EXPECT_TRUE(held.gone());
}

TEST_F(SingletonTest, ANewWorldRegistersItsOwnFirstCopy) {
  Make<Keeper>("Keeper");
  Frame();
  // Ends the old world before the new one is built. Assigning directly would create the new world
  // while the old keeper was still registered.
  world.reset();
  EXPECT_EQ(Keeper::Instance.get(), nullptr);

  world = MakeWorld();
  world->CreateScene("First");
  Keeper* next = Make<Keeper>("Keeper");
  Frame();
  EXPECT_EQ(Keeper::Instance.get(), next) << "not taken for a later copy of the old world's instance";
  EXPECT_FALSE(next->destroyed());
}

TEST_F(SingletonTest, PerLevelInstancesGoWithTheirScene) {
  Make<Roster>("Roster");
  Make<Pad>("Pad");
  Frame();
  ASSERT_NE(Roster::Instance.get(), nullptr);
  ASSERT_NE(Pad::Instance.get(), nullptr);
  LoadNextScene();
  EXPECT_EQ(Roster::Instance.get(), nullptr);
  EXPECT_EQ(Pad::Instance.get(), nullptr);
}

TEST_F(SingletonTest, ALaterPerLevelCopyTakesThePlaceUnlessTheFirstKeepsIt) {
  Roster* olderRoster = Make<Roster>("Roster 1");
  Roster* newerRoster = Make<Roster>("Roster 2");
  Pad* firstPad = Make<Pad>("Pad 1");
  Make<Pad>("Pad 2");
  Frame();
  // Both kinds see the same order of creation and end up opposite: "Roster 2" replaces "Roster 1",
  // while "Pad 1" holds out against "Pad 2".
  EXPECT_EQ(Roster::Instance.get(), newerRoster);
  EXPECT_EQ(Pad::Instance.get(), firstPad);
  EXPECT_EQ(Pad::setups, 1);
  EXPECT_FALSE(world->FindObject("/Pad 2")->destroyed()) << "an unregistered pad stays in the level";

  // Removing a copy that does not hold the place changes nothing.
  world->Destroy(olderRoster->gameObject());
  // Both removed objects are non-holders, so their OnDestroy calls Release without owning the
  // place.
  world->Destroy(*world->FindObject("/Pad 2"));
  Frame();
  EXPECT_EQ(Roster::Instance.get(), newerRoster);
  EXPECT_EQ(Pad::Instance.get(), firstPad);
}

TEST_F(SingletonTest, AFirstPadOfAnUnloadedSceneLeavesThePlaceToTheNextScenesPad) {
  Make<Pad>("Pad 1");
  Frame();
  LoadNextScene();
  Pad* next = Make<Pad>("Pad 2");
  Frame();
  EXPECT_EQ(Pad::Instance.live(), next);
  // One setup per scene. Had the unloaded pad kept the place, "Pad 2" would have been refused and
  // the count would still be 1.
  EXPECT_EQ(Pad::setups, 2);
}

}  // namespace
}  // namespace enginetest
