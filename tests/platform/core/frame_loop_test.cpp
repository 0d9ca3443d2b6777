/*
 * Checks how World::Tick drives components: scaled time feeds a capped number of fixed steps,
 * Update and LateUpdate run once a frame, and coroutines resume when their wait is over. The loop
 * tests build a world, tick it by hand with chosen frame times, then read the Recorder counters,
 * the world's clock or the steps a Sequencer has recorded. The last test needs no world and
 * compares two random generators with equal seeds.
 */
#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "test_components.h"

namespace enginetest {
namespace {

struct StepCase {
  const char* name;
  float timeScale;
  float frameTime;
  int frames;
  int expectedFixed;
};

TEST(FrameLoop, PhysicsStepsFollowScaledTimeWithACap) {
  std::vector<StepCase> cases = {
      {"one step a frame at 60 fps", 1, 1.0f / 60, 60, 60},
      {"two steps a frame at 30 fps", 1, 1.0f / 30, 30, 60},
      {"half speed", 0.5f, 1.0f / 60, 60, 30},
      {"paused: no physics step", 0, 1.0f / 60, 60, 0},
      {"a hitch is capped", 1, 5.0f, 1, 8},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.name);
    auto world = MakeWorld();
    world->CreateScene("T");
    auto* r = world->CreateObject("R").AddComponent<Recorder>();
    world->Tick(0);  // first frame: Start only
    // Set after the first tick, which already counts one Update and one LateUpdate; hence frames +
    // 1 below. At half speed 60 frames give 60 * 1/120 = 0.5 s, so 30 steps.
    world->time().timeScale = tc.timeScale;
    for (int i = 0; i < tc.frames; ++i) world->Tick(tc.frameTime);
    EXPECT_EQ(r->fixedUpdates, tc.expectedFixed);
    EXPECT_EQ(r->updates, tc.frames + 1);
    EXPECT_EQ(r->lateUpdates, tc.frames + 1);
  }
}

TEST(FrameLoop, ScaledAndUnscaledTime) {
  auto world = MakeWorld();
  world->time().timeScale = 0.5f;
  for (int i = 0; i < 60; ++i) world->Tick(1.0f / 60);
  EXPECT_NEAR(world->time().time, 0.5, 1e-4);
  EXPECT_NEAR(world->time().unscaledTime, 1.0, 1e-4);
  EXPECT_NEAR(world->time().deltaTime, 0.5f / 60, 1e-6);
  EXPECT_EQ(world->time().frameCount, 60);
}

// Counts frames and seconds in timed sequences.
class Sequencer final : public engine::Component {
  HT_COMPONENT(Sequencer, engine::Component)

 public:
  std::vector<std::string> steps;
  bool flag = false;
  engine::Coroutine Run() {
    steps.push_back("begin");
    co_await engine::NextFrame();
    steps.push_back("next frame");
    co_await engine::WaitSeconds(1.0f);
    steps.push_back("one second");
    co_await engine::WaitUntil([this] { return flag; });
    steps.push_back("flag");
  }
  engine::Coroutine RemoveOwnObject() {
    co_await engine::NextFrame();
    // The component goes with its object, so the push after the next wait would write to a member
    // that no longer exists.
    world().Destroy(gameObject());
    co_await engine::NextFrame();
    steps.push_back("after removal");
  }
};
HT_DEFINE_COMPONENT(Sequencer)
void Sequencer::Describe(engine::TypeBuilder<Sequencer>&) {}

TEST(TimedSequences, WaitsForFramesSecondsAndPredicates) {
  auto world = MakeWorld();
  world->CreateScene("T");
  auto* s = world->CreateObject("S").AddComponent<Sequencer>();
  s->StartCoroutine(s->Run());
  EXPECT_EQ(s->steps, (std::vector<std::string>{"begin"}));
  world->Tick(1.0f / 60);
  EXPECT_EQ(s->steps.size(), 2u);
  // These 59 frames add up to about 0.983 s. Two more ticks follow because sixty float frames can
  // sum to just under one second.
  for (int i = 0; i < 59; ++i) world->Tick(1.0f / 60);
  EXPECT_EQ(s->steps.size(), 2u);
  world->Tick(1.0f / 60);
  world->Tick(1.0f / 60);
  EXPECT_EQ(s->steps.size(), 3u);
  s->flag = true;
  world->Tick(1.0f / 60);
  EXPECT_EQ(s->steps.back(), "flag");
  EXPECT_EQ(world->scheduler().size(), 0u);
}

// The frame counts include one frame for NextFrame: 1 + 60 at full speed, 1 + 120 at half speed.
struct ScaleCase {
  float timeScale;
  int framesToOneSecond;  // -1: never
};

TEST(TimedSequences, SecondsAreScaledTime) {
  for (ScaleCase tc : {ScaleCase{1, 61}, ScaleCase{0.5f, 121}, ScaleCase{0, -1}}) {
    SCOPED_TRACE(tc.timeScale);
    auto world = MakeWorld();
    world->CreateScene("T");
    auto* s = world->CreateObject("S").AddComponent<Sequencer>();
    s->StartCoroutine(s->Run());
    world->time().timeScale = tc.timeScale;
    int frames = 0;
    // Three steps mean the one-second wait is over. The 400 frame limit ends the paused case,
    // which would otherwise loop forever.
    while (s->steps.size() < 3 && frames < 400) {
      world->Tick(1.0f / 60);
      ++frames;
    }
    if (tc.framesToOneSecond < 0) {
      EXPECT_LT(s->steps.size(), 3u);
    } else {
      EXPECT_NEAR(frames, tc.framesToOneSecond, 1);
    }
  }
}

TEST(TimedSequences, EndWithTheirOwner) {
  auto world = MakeWorld();
  world->CreateScene("T");
  auto& o = world->CreateObject("S");
  auto* s = o.AddComponent<Sequencer>();
  s->StartCoroutine(s->Run());
  o.SetActive(false);
  // Deactivation drops the sequence at once, without a tick.
  EXPECT_EQ(world->scheduler().size(), 0u);
  o.SetActive(true);
  for (int i = 0; i < 200; ++i) world->Tick(1.0f / 60);
  EXPECT_EQ(s->steps.size(), 1u);  // disabled owners do not resume

  auto& o2 = world->CreateObject("S2");
  auto* s2 = o2.AddComponent<Sequencer>();
  s2->StartCoroutine(s2->RemoveOwnObject());
  for (int i = 0; i < 5; ++i) world->Tick(1.0f / 60);
  // s2 went with its object, so only the scheduler can be asked here.
  EXPECT_EQ(world->scheduler().size(), 0u);
}

TEST(TimedSequences, CannotStartOnAnInactiveComponent) {
  auto world = MakeWorld();
  world->CreateScene("T");
  auto& o = world->CreateObject("S");
  auto* s = o.AddComponent<Sequencer>();
  o.SetActive(false);
  engine::LogCapture logs;
  // A refused start returns 0. The capture must exist before this call to see the warning.
  EXPECT_EQ(s->StartCoroutine(s->Run()), 0u);
  EXPECT_TRUE(logs.Contains("inactive", engine::LogLevel::Warning));
}

TEST(RandomGenerator, SeededRangesAreRepeatableAndInBounds) {
  engine::Random a(7), b(7);
  for (int i = 0; i < 1000; ++i) {
    float f = a.Range(-2.0f, 3.0f);
    EXPECT_EQ(f, b.Range(-2.0f, 3.0f));
    EXPECT_GE(f, -2.0f);
    EXPECT_LE(f, 3.0f);
    int n = a.Range(0, 4);
    // Both generators must make the same draws in the same order, or their sequences drift apart.
    EXPECT_EQ(n, b.Range(0, 4));
    EXPECT_GE(n, 0);
    EXPECT_LT(n, 4);
  }
  // An empty whole-number range returns its lower bound.
  EXPECT_EQ(a.Range(5, 5), 5);
}

}  // namespace
}  // namespace enginetest
