/*
 * Ticks animators in a world and checks what they cause: the sprite shown, the draw adjustments,
 * the calls made by clip events, the current state and the dump. Controllers come as JSON, handed
 * to the animator's controller field or read with a scene. A tick moves the clips on, and their
 * events call Receiver or Echo on the same object, whose counters the tests then read. The last
 * table loads faulty scenes and checks which file and path the error names.
 */
#include "platform/anim/animator.h"

#include "anim_test_support.h"
#include "platform/anim/anim_types.h"
#include "platform/anim/animation_system.h"
#include "platform/core/codec.h"
#include "platform/core/log.h"
#include "platform/core/scene_builder.h"
#include "platform/render/sprite_renderer.h"

namespace engine {

// Takes the calls a hero takes from its clips.
class Receiver final : public Component {
  HT_COMPONENT(Receiver, Component)

 public:
  int hits = 0, afters = 0, vanishes = 0;
  float taken = 0;
  void Hit() { ++hits; }
  void After() { ++afters; }
  void Take(float v) { taken += v; }
  // Switches off its own object while the animator is still working through the clip's events.
  void Vanish() {
    ++vanishes;
    gameObject().SetActive(false);
  }
};

// A second component with an operation of the same name.
class Echo final : public Component {
  HT_COMPONENT(Echo, Component)

 public:
  int hits = 0;
  void Hit() { ++hits; }
};

HT_DEFINE_COMPONENT(Receiver)
void Receiver::Describe(TypeBuilder<Receiver>& t) {
  t.Method("Hit", &Receiver::Hit);
  t.Method("After", &Receiver::After);
  t.Method("Take", &Receiver::Take);
  t.Method("Vanish", &Receiver::Vanish);
}

HT_DEFINE_COMPONENT(Echo)
void Echo::Describe(TypeBuilder<Echo>& t) { t.Method("Hit", &Echo::Hit); }

}  // namespace engine

namespace {

using namespace engine;

class AnimatorTest : public anim_test::WorldTest {
 protected:
  // The world owns the system. The types must be registered before a scene names them.
  AnimatorTest() {
    system = world.AddSystem(std::make_unique<AnimationSystem>());
    RegisterAnimTypes(world.types());
    world.types().Add<Receiver>();
    world.types().Add<Echo>();
  }

  // Hands the JSON to the reader registered for the "controller" field, so that field must keep
  // its name.
  void SetController(Animator& a, std::string_view json) {
    ReadContext ctx(world, nullptr, "test.json");
    Animator::StaticType().FindField("controller")->read(static_cast<Component*>(&a), Json::parse(json), ctx);
  }

  Animator& Animated(const char* name, std::string_view controller) {
    GameObject& o = world.CreateObject(name);
    auto* a = o.AddComponent<Animator>();
    SetController(*a, controller);
    return *a;
  }

  AnimationSystem* system = nullptr;
};

TEST_F(AnimatorTest, FramesDriveTheSpriteRenderer) {
  GameObject& o = world.CreateObject("Coin");
  auto* sr = o.AddComponent<SpriteRenderer>();
  auto* a = o.AddComponent<Animator>();
  SetController(*a, R"({"states": {"Turn": {"clip": {"frames": ["sprites/a.svg", "sprites/b.svg", "sprites/c.svg"],
      "fps": 5, "loop": true}}}})");
  std::vector<std::string> shown;
  for (int i = 0; i < 4; ++i) {
    // At 5 fps a frame lasts 0.2 s, so the first tick already shows the second image; the third
    // reaches 0.6, the clip's end, and wraps to a.svg.
    world.Tick(0.2f);
    shown.push_back(sr->sprite().path);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"sprites/b.svg", "sprites/c.svg", "sprites/a.svg", "sprites/b.svg"}));
}

// The rule of every call by name: the first component with the operation takes it, alone.
TEST_F(AnimatorTest, EventsReachTheFirstComponentThatHasTheOperation) {
  Animator& a = Animated("Hero", R"({"states": {"A": {"clip": {"length": 1, "events": [
      {"time": 0.1, "method": "Hit"}, {"time": 0.2, "method": "Take", "arg": 2.5}, {"time": 0.3, "method": "Missing"}]}}}})");
  auto* r = a.gameObject().AddComponent<Receiver>();
  auto* e = a.gameObject().AddComponent<Echo>();
  LogCapture log;
  // Two steps reach 0.4 and pass all three events. "Missing" has no taker and must go by without a
  // warning, though a scene file with such a name fails to load.
  for (int i = 0; i < 2; ++i) world.Tick(0.2f);
  EXPECT_EQ(r->hits, 1);
  EXPECT_EQ(e->hits, 0);
  EXPECT_FLOAT_EQ(r->taken, 2.5f);
  for (const auto& line : log.lines()) EXPECT_LT(line.level, LogLevel::Warning) << line.text;
}

TEST_F(AnimatorTest, DisablingTheObjectFromAnEventStopsItsClipOnly) {
  // Vanish and the second After share the time 0.1, so list order decides: After comes later and
  // is dropped once the object is off.
  const char* vanishing = R"({"states": {"A": {"clip": {"length": 1, "events": [
      {"time": 0, "method": "After"}, {"time": 0.1, "method": "Vanish"}, {"time": 0.1, "method": "After"}]}}}})";
  Animator& first = Animated("First", vanishing);
  auto* r1 = first.gameObject().AddComponent<Receiver>();
  Animator& second = Animated("Second", R"({"states": {"A": {"clip": {"length": 1, "events": [{"time": 0.1, "method": "Hit"}]}}}})");
  auto* r2 = second.gameObject().AddComponent<Receiver>();

  world.Tick(0.2f);
  EXPECT_EQ(r1->vanishes, 1);
  EXPECT_EQ(r1->afters, 1);  // the one at time 0 only
  EXPECT_EQ(r2->hits, 1);    // the next animator in the same pass still plays
  EXPECT_FALSE(first.gameObject().activeSelf());
  EXPECT_EQ(system->size(), 1u);

  first.gameObject().SetActive(true);  // back from the start of the entry clip
  EXPECT_FLOAT_EQ(first.normalizedTime(), 0.0f);
  // The restarted clip fires the event at 0 again and is cut off by Vanish at 0.1, hence 2 and 2.
  world.Tick(0.2f);
  EXPECT_EQ(r1->afters, 2);
  EXPECT_EQ(r1->vanishes, 2);
}

TEST_F(AnimatorTest, DisabledAnimatorIsNotSteppedAndRestartsWhenEnabled) {
  Animator& a = Animated("Hero", R"({"parameters": {"go": false}, "states": {
      "A": {"clip": {"length": 1, "loop": true, "events": [{"time": 0.1, "method": "Hit"}]}},
      "B": {"clip": {"length": 1, "loop": true}}},
      "transitions": [{"from": "A", "to": "B", "when": [["go", "==", true]]}]})");
  auto* r = a.gameObject().AddComponent<Receiver>();
  a.SetBool("go", true);
  world.Tick(0.05f);
  ASSERT_EQ(a.currentState(), "B");
  a.SetEnabled(false);
  // The reset comes with the disabling itself, before another tick.
  EXPECT_EQ(a.currentState(), "A");
  EXPECT_FALSE(a.GetBool("go"));  // parameters back to their defaults
  world.Tick(0.2f);
  EXPECT_EQ(r->hits, 0);
  a.SetEnabled(true);
  // From 0 to 0.2 clip A passes 0.1 once. This needs "go" back at false, or the transition to B
  // would be open again.
  world.Tick(0.2f);
  EXPECT_EQ(r->hits, 1);
}

TEST_F(AnimatorTest, TweensDriveTheDrawAdjustmentsAndClearWhenLeft) {
  GameObject& o = world.CreateObject("Pop");
  auto* sr = o.AddComponent<SpriteRenderer>();
  auto* a = o.AddComponent<Animator>();
  SetController(*a, R"({"states": {
      "Pop": {"clip": {"length": 0.5, "tweens": {"scale": [[0, [1, 1]], [0.5, [2, 3]]], "rotation": [[0, 0], [0.5, 90]],
              "offset": [[0, [0, 0]], [0.5, [0, 1]]], "color": [[0, "#FFFFFF"], [0.5, [0, 0, 0, 0]]]}}},
      "Rest": {"clip": {"length": 1, "loop": true}}},
      "transitions": [{"from": "Pop", "to": "Rest", "atEnd": true}]})");
  // Halfway through the 0.5 s clip the tweens are at their middle: scale (1 + 2) / 2 = 1.5 and (1
  // + 3) / 2 = 2, rotation 45, offset 0.5, alpha (1 + 0) / 2 = 0.5.
  world.Tick(0.25f);
  EXPECT_NEAR(sr->drawScale().x, 1.5f, 1e-5f);
  EXPECT_NEAR(sr->drawScale().y, 2.0f, 1e-5f);
  EXPECT_NEAR(sr->drawRotation(), 45.0f, 1e-4f);
  EXPECT_NEAR(sr->drawOffset().y, 0.5f, 1e-5f);
  EXPECT_NEAR(sr->tintMultiplier().a, 0.5f, 1e-5f);
  // 0.25 + 0.3 = 0.55 passes the end at 0.5 and opens the "atEnd" transition. Rest has no tweens,
  // so without a reset on leaving Pop its last scale and tint would stay on the sprite.
  world.Tick(0.3f);
  ASSERT_EQ(a->currentState(), "Rest");
  EXPECT_EQ(sr->drawScale(), (Vec2{1, 1}));
  EXPECT_EQ(sr->drawRotation(), 0.0f);
  EXPECT_EQ(sr->drawOffset(), (Vec2{0, 0}));
  EXPECT_EQ(sr->tintMultiplier(), Color{});
}

TEST_F(AnimatorTest, ClipTimeFollowsTheTimeScale) {
  Animator& a = Animated("Hero", R"({"states": {"A": {"clip": {"length": 1}}}})");
  world.time().timeScale = 0.5f;
  world.Tick(0.2f);
  // Half of 0.2 s is 0.1 s of a clip of length 1; a scale of 0 then adds nothing.
  EXPECT_NEAR(a.normalizedTime(), 0.1f, 1e-5f);
  world.time().timeScale = 0;
  world.Tick(0.2f);
  EXPECT_NEAR(a.normalizedTime(), 0.1f, 1e-5f);
}

TEST_F(AnimatorTest, SceneControllersByFileAndInlineAndTheirDump) {
  world.LoadSceneFileNow("scenes/animated.json");
  auto* hero = world.FindObject("/Hero")->GetComponent<Animator>();
  auto* coin = world.FindObject("/Coin")->GetComponent<Animator>();
  ASSERT_TRUE(hero && coin);
  EXPECT_EQ(hero->currentState(), "Idle");
  EXPECT_EQ(coin->currentState(), "Turn");
  hero->SetBool("isAttack", true);
  // The first tick takes the hero into Attack, the second plays that clip far enough for one Hit.
  world.Tick(0.05f);
  world.Tick(0.1f);
  EXPECT_EQ(hero->currentState(), "Attack");
  EXPECT_EQ(hero->gameObject().GetComponent<Receiver>()->hits, 1);

  WriteContext dump(WriteContext::Mode::Dump);
  // In a dump a controller read from a file appears as its path and one written in the scene as an
  // object, next to the live state and parameters.
  Json h = WriteComponent(*hero, dump);
  EXPECT_EQ(h["controller"], "anim/hero.json");
  EXPECT_EQ(h["state"], "Attack");
  EXPECT_EQ(h["parameters"], Json::parse(R"({"isAttack": true, "action": 0})"));
  Json c = WriteComponent(*coin, dump);
  EXPECT_TRUE(c["controller"].is_object());
  EXPECT_EQ(c["parameters"]["spin"], true);
}

TEST_F(AnimatorTest, CopiesShareTheControllerAndStartAtTheEntry) {
  world.LoadSceneFileNow("scenes/animated.json");
  GameObject* hero = world.FindObject("/Hero");
  auto* original = hero->GetComponent<Animator>();
  original->SetBool("isAttack", true);
  world.Tick(0.05f);
  ASSERT_EQ(original->currentState(), "Attack");
  // Made while the original is in Attack with its flag set: the copy takes the controller but none
  // of that running state.
  GameObject* copy = world.Instantiate(*hero);
  ASSERT_TRUE(copy);
  auto* a = copy->GetComponent<Animator>();
  EXPECT_EQ(a->controller(), original->controller());
  EXPECT_EQ(a->currentState(), "Idle");
  EXPECT_FALSE(a->GetBool("isAttack"));
}

// file differs from scene when the fault lies in a controller's own file. pathEnd is compared with
// the end of the JSON path, problem is looked for anywhere in the message.
struct SceneErrorCase {
  const char* scene;
  const char* file;
  const char* pathEnd;
  const char* problem;
};

// WithParamInterface and not TestWithParam, because AnimatorTest already brings in testing::Test
// and a second such base would be ambiguous.
class AnimatorSceneErrors : public AnimatorTest, public ::testing::WithParamInterface<SceneErrorCase> {};

TEST_P(AnimatorSceneErrors, NameTheFileAndPathOfTheProblem) {
  const SceneErrorCase& c = GetParam();
  try {
    world.LoadSceneFileNow(c.scene);
    FAIL() << "loaded without error";
  } catch (const LoadError& e) {
    EXPECT_EQ(e.file(), c.file);
    const std::string& path = e.jsonPath();
    const std::string end = c.pathEnd;
    // The length is checked first: for a path shorter than the end, the unsigned subtraction would
    // wrap and compare would throw std::out_of_range.
    EXPECT_TRUE(path.size() >= end.size() && path.compare(path.size() - end.size(), end.size(), end) == 0) << e.what();
    EXPECT_NE(e.problem().find(c.problem), std::string::npos) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, AnimatorSceneErrors,
    ::testing::Values(
        SceneErrorCase{"scenes/bad_file_controller.json", "anim/bad_transition.json", "transitions[0].to", "unknown state"},
        SceneErrorCase{"scenes/bad_inline_controller.json", "scenes/bad_inline_controller.json",
                       "controller.transitions[0].when[0][1]", "is a bool"},
        SceneErrorCase{"scenes/missing_controller.json", "scenes/missing_controller.json", "controller",
                       "missing asset file"},
        // A clip event must name an operation of its object (components after the animator count).
        SceneErrorCase{"scenes/misspelt_file_event.json", "anim/misspelt.json", "states.Attack.clip.events[2].method",
                       "no operation \"Hitt\" on /Hero"},
        SceneErrorCase{"scenes/misspelt_inline_event.json", "scenes/misspelt_inline_event.json",
                       "objects[1].components[1].controller.states.A.clip.events[1].method",
                       "no operation \"Vanishh\" on /Hero"}));

}  // namespace
