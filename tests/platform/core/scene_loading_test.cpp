/*
 * Loads scene JSON into a fresh world and checks what comes out: objects, fields, references and
 * event wiring, then copies made from templates and live objects, error texts, a background load
 * and the dump back to JSON. The JSON names its component classes as text, and the two used here,
 * Recorder and Walker, are known because MakeWorld adds them. Many expected values live in data
 * files such as scenes/level.json, so a change there has to be matched here.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/load_error.h"
#include "platform/core/state_dump.h"
#include "test_components.h"

namespace enginetest {
namespace {

class SceneLoading : public ::testing::Test {
 protected:
  void SetUp() override { world = MakeWorld(); }
  std::unique_ptr<engine::World> world;
};

TEST_F(SceneLoading, BuildsObjectsFieldsReferencesAndEvents) {
  engine::Scene& scene = world->LoadSceneFileNow("scenes/level.json");
  EXPECT_EQ(scene.name(), "Level");
  auto* spawner = scene.Find("/Spawner")->GetComponent<Recorder>();
  engine::GameObject* hero = scene.Find("/Hero");
  // Compares addresses: the reference in the file must resolve to the very object that Find
  // returns.
  EXPECT_EQ(spawner->target.get(), hero);
  EXPECT_EQ(hero->tag(), "Hero Red");
  EXPECT_EQ(hero->transform().position(), (engine::Vec2{3, 4}));
  ASSERT_EQ(spawner->points.size(), 2u);
  spawner->onValue.Invoke(2.5f);  // an event carrying its own value passes it on
  // TakeValue stores what it is given, so 2.5 here shows that the listener named in the file was
  // bound and got the argument. 2.5 is exact in binary, so plain equality works.
  EXPECT_EQ(hero->GetComponent<Recorder>()->lastValue, 2.5f);
}

TEST_F(SceneLoading, TemplateReferencesPointIntoEachCopy) {
  engine::Scene& scene = world->LoadSceneFileNow("scenes/level.json");
  auto* pack = scene.Find("/Pack");
  auto* walker = pack->GetComponent<Walker>();
  EXPECT_EQ(walker->target.get(), pack->FindChild("Eye"));
  EXPECT_EQ(walker->peer.get(), pack->FindChild("Eye")->GetComponent<Recorder>());
  EXPECT_EQ(walker->mood, Mood::Angry);
  // Layers are kept by index: in MakeWorld's list "Default" is 0 and "Player" is 1.
  EXPECT_EQ(pack->layer(), 1);

  auto* spawner = scene.Find("/Spawner")->GetComponent<Recorder>();
  // Two copies of one template are needed: with only one, a reference shared between copies would
  // go unnoticed.
  engine::GameObject* a = world->Instantiate(spawner->spawn, {10, 0}, 0);
  engine::GameObject* b = world->Instantiate(spawner->spawn);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->name(), "WalkerFast");
  EXPECT_EQ(a->transform().position(), (engine::Vec2{10, 0}));
  EXPECT_EQ(a->GetComponent<Walker>()->speed, 9);                         // override of the template
  EXPECT_EQ(a->FindChild("Eye")->GetComponent<Recorder>()->speed, 8);    // merged child
  EXPECT_NE(a->FindChild("Tail"), nullptr);                              // added child
  EXPECT_EQ(a->GetComponent<Walker>()->target.get(), a->FindChild("Eye"));
  EXPECT_EQ(b->GetComponent<Walker>()->target.get(), b->FindChild("Eye"));
  // Fired on a alone. A listener still bound to a shared target would leave a's Eye at 0 or raise
  // b's count as well.
  a->GetComponent<Walker>()->onPing.Invoke();
  EXPECT_EQ(a->FindChild("Eye")->GetComponent<Recorder>()->pings, 1);
  EXPECT_EQ(b->FindChild("Eye")->GetComponent<Recorder>()->pings, 0);
}

TEST_F(SceneLoading, CopiesOfLiveObjectsKeepInnerAndOuterReferences) {
  engine::Scene& scene = world->LoadSceneFileNow("scenes/level.json");
  engine::GameObject* pack = scene.Find("/Pack");
  // Changed after loading, so a copy that shows 5 was taken from the live object and not from its
  // template.
  pack->GetComponent<Walker>()->speed = 5;
  auto* outer = pack->GetComponent<Walker>();
  // Points peer at Hero, outside the pack, while target still points at the pack's own Eye. One
  // copy then covers both kinds of reference.
  outer->peer = scene.Find("/Hero")->GetComponent<Recorder>()->handle<Recorder>();
  engine::GameObject* copy = world->Instantiate(*pack);
  ASSERT_NE(copy, nullptr);
  auto* w = copy->GetComponent<Walker>();
  EXPECT_EQ(w->speed, 5);
  EXPECT_EQ(w->target.get(), copy->FindChild("Eye"));                          // inner: into the copy
  EXPECT_EQ(w->peer.get(), scene.Find("/Hero")->GetComponent<Recorder>());      // outer: same object
  EXPECT_EQ(w->route.size(), 1u);
}

struct BadScene {
  const char* what;
  const char* json;
  const char* expected;  // fragment of "file: path: problem"
};

TEST_F(SceneLoading, EachErrorNamesTheFilePathAndProblem) {
  // Paths count from zero: in the unknown class case the faulty object is the second, hence
  // objects[1], and its only component is components[0]. The first case also checks the file name;
  // the others match from the JSON path or the problem onwards, so the temporary folder never
  // matters.
  std::vector<BadScene> cases = {
      {"malformed JSON", R"({"scene": "X", "objects": [)", "bad.json: (root): malformed JSON at line 1"},
      {"unknown class", R"({"objects": [{"name": "A"}, {"name": "B", "components": [{"type": "Nope"}]}]})",
       "objects[1].components[0].type: unknown component class \"Nope\""},
      {"unknown field", R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "sped": 1}]}]})",
       "objects[0].components[0].sped: unknown field \"sped\" of Recorder"},
      {"wrong value type", R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "speed": "fast"}]}]})",
       "objects[0].components[0].speed: expected a number, got a string"},
      {"unknown enum name", R"({"objects": [{"name": "A", "components": [{"type": "Walker", "mood": "Sad"}]}]})",
       "objects[0].components[0].mood: unknown value \"Sad\" (expected Calm, Angry)"},
      {"dangling reference", R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "target": {"ref": "/Ghost"}}]}]})",
       "objects[0].components[0].target: dangling reference \"/Ghost\""},
      {"missing asset", R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "spawn": {"template": "prefabs/none.json"}}]}]})",
       "objects[0].components[0].spawn: missing asset file \"prefabs/none.json\""},
      {"template cycle", R"({"objects": [{"name": "A", "prefab": "prefabs/cycle_a.json"}]})",
       "template cycle: prefabs/cycle_a.json -> prefabs/cycle_b.json -> prefabs/cycle_a.json"},
      {"path out of the assets", R"({"objects": [{"name": "A", "prefab": "../secret.json"}]})",
       "objects[0].prefab: asset path \"../secret.json\" leads out of the assets folder"},
      {"unknown operation", R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "onPing": [{"method": "Jump"}]}]}]})",
       "objects[0].components[0].onPing[0]: no operation \"Jump\" on /A"},
      {"unknown layer", R"({"objects": [{"name": "A", "layer": "Water"}]})", "objects[0].layer: unknown layer \"Water\""},
      {"record field", R"({"objects": [{"name": "A", "components": [{"type": "Walker", "route": [{"point": [1]}]}]}]})",
       "objects[0].components[0].route[0].point: expected a list of 2 numbers"},
  };
  // Gives the world a known open scene, so that the check after each failed load has a name to
  // compare.
  world->LoadSceneFileNow("scenes/empty.json");
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.what);
    // The same file serves every case; opening it for output drops the previous text.
    std::string path = ::testing::TempDir() + "bad.json";
    {
      // The inner block ends the stream's life, which flushes and closes the file before the
      // loader reads it.
      std::ofstream out(path);
      out << tc.json;
    }
    try {
      world->LoadScenePathNow(path);
      // Reached only when nothing was thrown. An exception of another type is not caught here and
      // fails the test through the framework.
      ADD_FAILURE() << "loaded";
    } catch (const engine::LoadError& e) {
      EXPECT_NE(std::string(e.what()).find(tc.expected), std::string::npos) << e.what();
    }
    // A bad file loses nothing: the open scene stays.
    EXPECT_EQ(world->activeScene()->name(), "Empty");
  }
}

TEST_F(SceneLoading, BackgroundLoadReportsProgressThenSwaps) {
  // LoadSceneAsync is given a scene name, not a file, so the name is tied to its path first.
  world->project().AddScene("Level", "scenes/level.json");
  world->LoadSceneFileNow("scenes/empty.json");
  auto op = world->LoadSceneAsync("Level");
  // Starts below zero so that a first progress of 0 passes the check that progress never falls.
  float last = -1;
  int frames = 0;
  // The cap of 20 frames turns a load that never finishes into a failed check instead of a hang.
  while (!op->isDone() && frames < 20) {
    // Checked before each tick while the load is unfinished: the old scene must stay active up to
    // the swap.
    EXPECT_EQ(world->activeScene()->name(), "Empty");
    world->Tick(1.0f / 60);
    EXPECT_GE(op->progress(), last);
    last = op->progress();
    ++frames;
  }
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(world->activeScene()->name(), "Level");
  // At least two ticks are required, so a load done whole in one frame would fail.
  EXPECT_GT(frames, 1);
}

TEST_F(SceneLoading, DumpShowsFieldsByNameAndStatics) {
  world->LoadSceneFileNow("scenes/level.json");
  // The static belongs to the class and not to the world, so the 3 outlives this test.
  Walker::walkers = 3;
  engine::Json d = engine::DumpWorld(*world);
  EXPECT_EQ(d["scene"], "Level");
  EXPECT_EQ(d["statics"]["Walker"]["walkers"], 3);
  // Picked by position, so reordering the objects in level.json breaks this; the path check below
  // shows which object was really read.
  const engine::Json& pack = d["objects"][2];
  EXPECT_EQ(pack["path"], "/Pack");
  // The dump writes names where memory holds numbers: layer 1 becomes "Player", and mood 3 becomes
  // "Angry".
  EXPECT_EQ(pack["layer"], "Player");
  const engine::Json& walker = pack["components"][0];
  EXPECT_EQ(walker["type"], "Walker");
  EXPECT_EQ(walker["enabled"], true);
  EXPECT_EQ(walker["mood"], "Angry");
  // References are dumped in the shape the loader reads, an object with a "ref" path; templates
  // likewise use "template".
  EXPECT_EQ(walker["target"]["ref"], "/Pack/Eye");
  EXPECT_EQ(walker["route"][0]["wait"], 0.5);
  EXPECT_EQ(d["objects"][0]["components"][0]["spawn"]["template"], "prefabs/walker_fast.json");
}

}  // namespace
}  // namespace enginetest
