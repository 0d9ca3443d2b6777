/*
 * Fires events whose listeners add, remove, replace or call again while the event is running, and
 * compares a log of who was called with what value. One table carries these cases, each on a new
 * event fired twice: with 1 and then with 2. The other tests cover listeners tied to an owner
 * component, the allocations of a settled list, and how an event held by a component loads, dumps
 * and copies.
 */
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <functional>

#include "allocation_counter.h"
#include "platform/core/event.h"
#include "platform/core/load_error.h"
#include "platform/core/state_dump.h"
#include "test_components.h"

namespace enginetest {
namespace {

// Listeners that change the list they are called from. The closures are sized on purpose: a
// big one lives on the heap (freed by a Clear or Remove under it), a small one inside the
// list's own storage (moved away when the list grows under it). Under AddressSanitizer the
// old list reported heap-use-after-free for both.
using Big = std::array<int, 16>;

// Tag('a', 1) gives "a1", so a log shows both the order and the value.
std::string Tag(char who, int value) {
  std::string s(1, who);
  s.append(std::to_string(value));
  return s;
}

// firstCall is the log of Invoke(1), secondCall that of Invoke(2) alone, and sizeAfter the
// listeners left after both.
struct Reentrancy {
  const char* what;
  std::function<void(engine::Event<int>&, const engine::Component&, std::vector<std::string>&)> build;
  std::vector<std::string> firstCall, secondCall;
  size_t sizeAfter;
};

class EventListeners : public ::testing::Test {
 protected:
  void SetUp() override {
    world = MakeWorld();
    world->LoadSceneFileNow("scenes/empty.json");
    owner = world->CreateObject("Owner").AddComponent<Recorder>();
  }
  std::unique_ptr<engine::World> world;
  Recorder* owner = nullptr;
};

TEST_F(EventListeners, ListenersMayChangeTheListWhileItFires) {
  std::vector<Reentrancy> cases = {
      {"clear: the rest is not called, the running one survives",
       [](engine::Event<int>& e, const engine::Component&, std::vector<std::string>& log) {
         // Read after the Clear below, so the closure must still be alive then; its zeros leave
         // the tag unchanged.
         Big big{};
         e.Add([&e, &log, big](int v) {
           e.Clear();
           log.push_back(Tag('a', v + big[0]));
         });
         e.Add([&log](int v) { log.push_back(Tag('b', v)); });
       },
       {"a1"}, {}, 0},
      {"add: the new listener waits for the next call",
       [](engine::Event<int>& e, const engine::Component&, std::vector<std::string>& log) {
         e.Add([&e, &log](int v) {
           // Runs on both calls: 1 + 8 + 8 = 17 listeners at the end, while the second call logs
           // just the first 8, as i * 10 + 2.
           for (int i = 0; i < 8; ++i) e.Add([&log, i](int w) { log.push_back(Tag('n', i * 10 + w)); });
           log.push_back(Tag('a', v));
         });
       },
       {"a1"}, {"a2", "n2", "n12", "n22", "n32", "n42", "n52", "n62", "n72"}, 17},
      {"self-removal by owner: called once more with the farewell value, then never",
       [](engine::Event<int>& e, const engine::Component& o, std::vector<std::string>& log) {
         Big big{};
         e.Add(o, [&e, &o, &log, big](int v) {
           log.push_back(Tag('a', v + big[0]));
           // Remove calls the owner's listener once more with -1 before dropping it, which logs
           // "a-1" between a1 and b1. The test for v > 0 keeps that farewell from removing again.
           if (v > 0) e.Remove(o, -1);
         });
         e.Add([&log](int v) { log.push_back(Tag('b', v)); });
       },
       {"a1", "a-1", "b1"}, {"b2"}, 1},
      {"nested call: the inner one runs every listener, the outer one goes on",
       [](engine::Event<int>& e, const engine::Component&, std::vector<std::string>& log) {
         e.Add([&e, &log](int v) {
           log.push_back(Tag('a', v));
           // The bound stops the nesting at one level: 1 fires 11, and 11 fires nothing further.
           if (v < 10) e.Invoke(v + 10);
         });
         e.Add([&e, &log](int v) {
           log.push_back(Tag('b', v));
           // Added in the inner call, c misses the rest of both running calls. In the second round
           // c12 and c2 come from the first c; the one added then waits, which leaves a, b and two
           // c: 4.
           if (v >= 10) e.Add([&log](int w) { log.push_back(Tag('c', w)); });
         });
       },
       {"a1", "a11", "b11", "b1"}, {"a2", "a12", "b12", "c12", "b2", "c2"}, 4},
      {"silent self-unsubscribe: not called again, the others go on",
       [](engine::Event<int>& e, const engine::Component& o, std::vector<std::string>& log) {
         Big big{};
         e.Add(o, [&e, &o, &log, big](int v) {
           log.push_back(Tag('a', v + big[0]));
           // Unlike Remove, this leaves without a farewell call, so a is logged once.
           e.Unsubscribe(o);
         });
         e.Add([&log](int v) { log.push_back(Tag('b', v)); });
       },
       {"a1", "b1"}, {"b2"}, 1},
      {"set: replaces everyone, the replacement waits for the next call",
       [](engine::Event<int>& e, const engine::Component&, std::vector<std::string>& log) {
         Big big{};
         e.Add([&e, &log, big](int v) {
           // The running closure is replaced yet goes on to log its own tag; b, not yet reached,
           // is dropped.
           e.Set([&log](int w) { log.push_back(Tag('s', w)); });
           log.push_back(Tag('a', v + big[0]));
         });
         e.Add([&log](int v) { log.push_back(Tag('b', v)); });
       },
       {"a1"}, {"s2"}, 1},
  };
  for (const Reentrancy& tc : cases) {
    SCOPED_TRACE(tc.what);
    engine::Event<int> event(engine::EventSource::Code);
    std::vector<std::string> log;
    tc.build(event, *owner, log);
    event.Invoke(1);
    EXPECT_EQ(log, tc.firstCall);
    log.clear();
    event.Invoke(2);
    EXPECT_EQ(log, tc.secondCall);
    EXPECT_EQ(event.size(), tc.sizeAfter);
  }
}

TEST_F(EventListeners, OwnedListenersLeaveWithTheirOwner) {
  engine::Event<int> event(engine::EventSource::Code);
  Recorder* other = world->CreateObject("Other").AddComponent<Recorder>();
  std::vector<int> heard;
  event.Add(*owner, [&](int v) { heard.push_back(v); });
  event.Add(*other, [&](int v) { heard.push_back(100 + v); });

  EXPECT_FALSE(event.Remove(*world->CreateObject("Stranger").AddComponent<Recorder>(), 0));
  EXPECT_TRUE(event.Remove(*owner, 7));  // once more, with the value given
  event.Invoke(1);
  EXPECT_EQ(heard, (std::vector<int>{7, 101}));

  // Nothing removes this listener by hand: with its owner destroyed and a tick passed, it is gone.
  world->Destroy(other->gameObject());
  world->Tick(1.0f / 60);
  heard.clear();
  event.Invoke(2);
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(event.empty());
}

TEST_F(EventListeners, FiringASettledListAllocatesNothing) {
  engine::Event<int> event(engine::EventSource::Code);
  int sum = 0;
  Big big{};
  event.Add([&sum, big](int v) { sum += v + big[0]; });  // heap-held: a copy would allocate
  event.Add(*owner, [&sum](int v) { sum += v; });
  event.Invoke(1);  // settles anything the first call leaves behind
  // Taken after the first Invoke, so the Adds and any one-time work are not counted.
  const long before = AllocationCount();
  for (int i = 0; i < 100; ++i) event.Invoke(1);
  EXPECT_EQ(AllocationCount() - before, 0);
  // 101 calls, the first one included, times two listeners that add 1 each.
  EXPECT_EQ(sum, 202);
}

TEST_F(EventListeners, CodeEventsAreNotLevelDataAndDumpTheirListenerCount) {
  std::string path = ::testing::TempDir() + "code_event.json";
  {
    // The enclosing block closes the stream, so the text is written out before the load.
    std::ofstream out(path);
    out << R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "onCount": [{"method": "Ping"}]}]}]})";
  }
  try {
    world->LoadScenePathNow(path);
    ADD_FAILURE() << "loaded";
  } catch (const engine::LoadError& e) {
    // The refused load leaves the present scene alone: owner is still used below.
    EXPECT_EQ(e.jsonPath(), "objects[0].components[0].onCount");
    EXPECT_EQ(e.problem(), "is a callback list, subscribed by code, not set in level data");
  }

  owner->onCount.Add([](int) {});
  owner->onCount.Add(*owner, [](int) {});
  const engine::Json dump = engine::DumpWorld(*world);
  ASSERT_EQ(dump["objects"][0]["path"], "/Owner");
  // A listener without an owner and one with an owner count alike.
  EXPECT_EQ(dump["objects"][0]["components"][0]["onCount"], (engine::Json{{"listeners", 2}}));
  EXPECT_EQ(dump["objects"][0]["components"][0]["onPing"], engine::Json::array());

  // A copy of the live object carries none of the listeners.
  engine::GameObject* copy = world->Instantiate(owner->gameObject());
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->GetComponent<Recorder>()->onCount.empty());
}

}  // namespace
}  // namespace enginetest
