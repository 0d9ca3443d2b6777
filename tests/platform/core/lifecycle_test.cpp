/*
 * Checks the order in which components get their callbacks, when removed objects disappear, how
 * lookups walk the object tree and how transforms combine. The Lifecycle fixture points the static
 * Recorder::log at its own list, so Recorders in its worlds write to one shared record, which the
 * tests compare with an expected sequence. Tests that care only about later calls run a setup
 * frame first and then clear the record. The Transform tests stand apart from the fixture and
 * compare numbers.
 */
#include <bit>
#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

#include "test_components.h"

namespace enginetest {
namespace {

class Lifecycle : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before any Recorder exists, so that the first Awake is recorded.
    Recorder::log = &log;
    world = MakeWorld();
    world->CreateScene("Test");
  }
  void TearDown() override {
    // The world goes first, while the log is still in place, because removing its components can
    // still record calls.
    world.reset();
    Recorder::log = nullptr;
  }
  // parent "P" with child "C", each with a Recorder.
  void MakePair(bool parentActive, bool childActive) {
    parent = &world->CreateObject("P");
    // The active flags are set before the Recorders are added. On an inactive object Awake and
    // OnEnable then wait for its activation, which the table below relies on.
    parent->SetActive(parentActive);
    child = &world->CreateObject("C", parent);
    child->SetActive(childActive);
    parent->AddComponent<Recorder>();
    child->AddComponent<Recorder>();
  }
  CallLog log;
  std::unique_ptr<engine::World> world;
  engine::GameObject* parent = nullptr;
  engine::GameObject* child = nullptr;
};

TEST_F(Lifecycle, CreationEnableAndFirstFrameHappenInOrderOnce) {
  MakePair(true, true);
  world->Tick(1.0f / 60);
  // The second frame must add nothing to the log: Start runs once, and only the updates counter
  // grows.
  world->Tick(1.0f / 60);
  EXPECT_EQ(log, (CallLog{"P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable", "P.Start", "C.Start"}));
  EXPECT_EQ(parent->GetComponent<Recorder>()->updates, 2);
}

struct ActivationCase {
  const char* name;
  // The objects' own flags at setup. Whether the child is really active also depends on its
  // parent.
  bool parentActive, childActive;
  std::function<void(engine::GameObject& p, engine::GameObject& c)> act;
  CallLog expected;  // calls after the setup frame
  bool childInHierarchy;
};

TEST_F(Lifecycle, ActivationTable) {
  std::vector<ActivationCase> cases = {
      {"deactivate parent disables both", true, true, [](auto& p, auto&) { p.SetActive(false); },
       {"P.OnDisable", "C.OnDisable"}, false},
      {"reactivate parent re-enables, no second creation", true, true,
       [](auto& p, auto&) {
         p.SetActive(false);
         p.SetActive(true);
       },
       {"P.OnDisable", "C.OnDisable", "P.OnEnable", "C.OnEnable"}, true},
      {"inactive child stays off when parent comes back", true, false,
       [](auto& p, auto&) {
         p.SetActive(false);
         p.SetActive(true);
       },
       {"P.OnDisable", "P.OnEnable"}, false},
      {"child under inactive parent is created only when reached", false, true,
       [](auto& p, auto&) { p.SetActive(true); }, {"P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable"}, true},
      {"activating a child under an inactive parent does nothing", false, false,
       [](auto&, auto& c) { c.SetActive(true); }, {}, false},
      {"disabling a component", true, true,
       [](engine::GameObject& p, engine::GameObject&) { p.GetComponent<Recorder>()->SetEnabled(false); }, {"P.OnDisable"}, true},
      {"setting the same state twice calls nothing", true, true, [](auto& p, auto&) { p.SetActive(true); }, {},
       true},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.name);
    // Replacing the world removes the previous case's objects, whose last calls land in the log;
    // hence the first clear. parent and child dangle until MakePair sets them again. The second
    // clear drops the setup calls, including Start.
    world = MakeWorld();
    world->CreateScene("Test");
    log.clear();
    MakePair(tc.parentActive, tc.childActive);
    world->Tick(1.0f / 60);
    log.clear();
    tc.act(*parent, *child);
    EXPECT_EQ(log, tc.expected);
    // Disabling a component leaves its object active, so the child still counts as active in that
    // case.
    EXPECT_EQ(child->activeInHierarchy(), tc.childInHierarchy);
  }
}

TEST_F(Lifecycle, StartWaitsUntilTheComponentIsFirstEnabled) {
  MakePair(true, true);
  auto* r = child->GetComponent<Recorder>();
  r->SetEnabled(false);
  world->Tick(1.0f / 60);
  EXPECT_FALSE(r->started());
  EXPECT_EQ(r->updates, 0);
  r->SetEnabled(true);
  // Start and the first Update both run in this one frame, so updates is 1 and not 0.
  world->Tick(1.0f / 60);
  EXPECT_TRUE(r->started());
  EXPECT_EQ(r->updates, 1);
}

TEST_F(Lifecycle, RemovalIsDeferredAndHandlesReportGone) {
  MakePair(true, true);
  engine::Handle<engine::GameObject> hp = parent->handle();
  engine::Handle<Recorder> hc = child->GetComponent<Recorder>()->handle<Recorder>();
  world->Tick(1.0f / 60);
  log.clear();
  world->Destroy(*parent);
  EXPECT_TRUE(hp);  // still there until the end of the frame
  EXPECT_TRUE(parent->destroyed());
  // After this tick parent and child are dangling pointers; only the handles may be asked.
  world->Tick(1.0f / 60);
  EXPECT_FALSE(hp);
  EXPECT_FALSE(hc);
  EXPECT_EQ(hp.get(), nullptr);
  // Disabling goes from the parent down, destruction from the child up, so a child's OnDestroy
  // runs before its parent's.
  EXPECT_EQ(log, (CallLog{"P.OnDisable", "C.OnDisable", "C.OnDestroy", "P.OnDestroy"}));
}

TEST_F(Lifecycle, ObjectsKeptAcrossSceneLoadsSurvive) {
  MakePair(true, true);
  world->DontDestroyOnLoad(*parent);
  engine::GameObject& other = world->CreateObject("Other");
  // Handles are taken before the load because the reference to other is invalid afterwards.
  engine::Handle<engine::GameObject> kept = parent->handle(), gone = other.handle();
  world->LoadSceneFileNow("scenes/empty.json");
  EXPECT_TRUE(kept);
  EXPECT_FALSE(gone);
  EXPECT_EQ(world->activeScene()->name(), "Empty");
}

TEST_F(Lifecycle, LookupsByClassInChildrenAndParents) {
  MakePair(true, true);
  engine::GameObject& grandchild = world->CreateObject("G", child);
  grandchild.AddComponent<Walker>();
  EXPECT_EQ(parent->GetComponentInChildren<Walker>(), grandchild.GetComponent<Walker>());
  // The search starts at the object itself, and a Walker also counts as a Recorder, so the
  // grandchild finds its own component first.
  EXPECT_EQ(grandchild.GetComponentInParent<Recorder>(), grandchild.GetComponent<Walker>());
  // A final described class is found by its type record: a plain Recorder is no Walker.
  static_assert(engine::ExactComponentClass<Walker> && !engine::ExactComponentClass<Recorder>);
  EXPECT_EQ(parent->GetComponent<Walker>(), nullptr);
  EXPECT_NE(parent->GetComponent<Recorder>(), nullptr);
  child->SetActive(false);
  // The Walker's own object is not switched off, but its parent is, and that hides it unless
  // inactive objects are asked for.
  EXPECT_EQ(parent->GetComponentInChildren<Walker>(), nullptr);
  EXPECT_NE(parent->GetComponentInChildren<Walker>(true), nullptr);
  std::vector<Recorder*> all;
  parent->GetComponentsInChildren(all, true);
  EXPECT_EQ(all.size(), 3u);
}

// A turn by zero skips the library's sine and cosine; the result must keep every bit the full
// formula gives, signed zeros included (dumps print them).
TEST(Transform, TurningByZeroKeepsEveryBit) {
  // For (-0, -1) the full formula gives x = -0 - (-0) = +0, so returning the point unchanged would
  // be wrong.
  const engine::Vec2 points[] = {{-0.0f, -1.0f}, {0.0f, -0.0f}, {-0.0f, 0.0f}, {3.5f, -2.25f}, {-1e-30f, 7.0f}};
  for (float degrees : {0.0f, -0.0f}) {
    for (engine::Vec2 p : points) {
      const float r = degrees * engine::kDegToRad, c = std::cos(r), s = std::sin(r);
      const engine::Vec2 full{p.x * c - p.y * s, p.x * s + p.y * c};
      const engine::Vec2 turned = p.Rotated(degrees);
      // Compared as bits because == treats 0 and -0 as equal.
      EXPECT_EQ(std::bit_cast<uint32_t>(turned.x), std::bit_cast<uint32_t>(full.x)) << p.x << "," << p.y;
      EXPECT_EQ(std::bit_cast<uint32_t>(turned.y), std::bit_cast<uint32_t>(full.y)) << p.x << "," << p.y;
    }
  }
}

TEST(Transform, WorldPoseThroughParentsAndOwnAxes) {
  auto world = MakeWorld();
  world->CreateScene("T");
  engine::GameObject& p = world->CreateObject("P");
  p.transform().SetLocalPosition({2, 1});
  p.transform().SetLocalRotation(90);
  p.transform().SetLocalScale({2, 2});
  engine::GameObject& c = world->CreateObject("C", &p);
  c.transform().SetLocalPosition({1, 0});
  // The child's (1, 0) is scaled to (2, 0), turned to (0, 2) and moved by (2, 1), which gives (2,
  // 3).
  EXPECT_NEAR(c.transform().position().x, 2, 1e-5);
  EXPECT_NEAR(c.transform().position().y, 3, 1e-5);
  EXPECT_NEAR(c.transform().up().x, -1, 1e-5);
  c.transform().SetPosition({5, 5});
  EXPECT_NEAR(c.transform().position().x, 5, 1e-4);
  EXPECT_NEAR(c.transform().position().y, 5, 1e-4);
  // Leaving the parent keeps the world pose, so the local values take over the parent's share:
  // position 5 and scale 1 * 2 = 2.
  c.SetParent(nullptr);
  EXPECT_NEAR(c.transform().localPosition().x, 5, 1e-4);
  EXPECT_NEAR(c.transform().localScale().x, 2, 1e-4);
  c.transform().Translate({1, 0}, true);  // own x axis points up the world
  // The step follows the rotation but not the scale: 5 + 1 = 6, where a scaled step would give 7.
  EXPECT_NEAR(c.transform().position().y, 6, 1e-4);
}

}  // namespace
}  // namespace enginetest
