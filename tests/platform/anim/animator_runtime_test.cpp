/*
 * Drives AnimatorRuntime over small controllers and checks which events fire, which state it ends
 * in and what its clock reads. The usual path is to parse a controller, hand it to SetController,
 * set parameters, then call Step with a Recorder that collects event names and may call back into
 * the runtime. The expectations fix an order within a step: the current clip advances and fires
 * its events first, and transitions are weighed after that. Tables cover frame rates, condition
 * operators and stops from inside a handler, and single tests cover wraps, holding, Reset,
 * parameters and tween sampling.
 */
#include "platform/anim/animator_runtime.h"

#include <map>
#include <utility>

#include "anim_test_support.h"

namespace {

using anim_test::Recorder;
using engine::AnimatorRuntime;
using engine::ClipEvent;

// One scenario with a single set of expected counts for every frame rate it is run at.
struct EventCase {
  const char* name;
  const char* controller;
  // Applied through SetValue before the first step, over the controller's defaults; a bool or
  // trigger is set with 1.
  std::vector<std::pair<const char*, float>> initial;
  // Parameter set to 0 when the named event fires (a handler re-entering the runtime).
  const char* clearOnEvent;
  // Read only when `clearOnEvent` is set, so both are null or both are given.
  const char* clearParameter;
  // Keep the end clear of event times. Rows that leave Idle through a transition enter the next
  // state at the end of the first frame, up to 0.2 s in at 5 fps, and the counts have to hold with
  // that delay too.
  float seconds;
  // A count of 0 demands that the event never fires; events missing from the map are not checked.
  std::map<std::string, int> counts;
  const char* finalState;
};

// Counts come from listing event times. In the first row Start falls at 0, 0.5, 1, 1.5 and 2 s,
// hence 5, while Mid falls at 0.25, 0.75, 1.25 and 1.75 s, hence 4, its next time being 2.25 s,
// past the 2.2 s run. With the bool held true, Attack entered at 0.2 s shoots at 0.3, 0.7, 1.1,
// 1.5 and 1.9 s, which is 5, and an entry near 0 also gives 5 within 2 s.
const EventCase kEventCases[] = {
    {"loop fires each event once per wrap",
     R"({"states": {"Spin": {"clip": {"length": 0.5, "loop": true, "events": [
          {"time": 0, "method": "Start"}, {"time": 0.25, "method": "Mid"}, {"time": 0.5, "method": "End"}]}}}})",
     {}, nullptr, nullptr, 2.2f, {{"Start", 5}, {"Mid", 4}, {"End", 4}}, "Spin"},
    {"non-looping clip fires once and holds",
     R"({"states": {"Once": {"clip": {"length": 0.5, "events": [
          {"time": 0, "method": "Start"}, {"time": 0.3, "method": "Mid"}, {"time": 0.5, "method": "End"}]}}}})",
     {}, nullptr, nullptr, 2.2f, {{"Start", 1}, {"Mid", 1}, {"End", 1}}, "Once"},
    {"atEnd leaves a non-looping clip; the next clip's time-0 event fires on entry",
     R"({"entry": "Attack", "states": {
          "Attack": {"clip": {"length": 0.4, "events": [{"time": 0.1, "method": "Shoot"}, {"time": 0.4, "method": "Done"}]}},
          "Idle": {"clip": {"length": 0.5, "loop": true, "events": [{"time": 0, "method": "Tick"}]}}},
        "transitions": [{"from": "Attack", "to": "Idle", "atEnd": true}]})",
     {}, nullptr, nullptr, 1.2f, {{"Shoot", 1}, {"Done", 1}, {"Tick", 2}}, "Idle"},
    {"an event clearing the bool leaves the clip and it is not replayed",
     R"({"parameters": {"isAttack": false}, "states": {
          "Idle": {"clip": {"length": 0.5, "loop": true}},
          "Attack": {"clip": {"length": 0.4, "loop": true, "events": [{"time": 0.1, "method": "Shoot"}, {"time": 0.2, "method": "Release"}]}}},
        "transitions": [{"from": "Any", "to": "Attack", "when": [["isAttack", "==", true]]},
                        {"from": "Attack", "to": "Idle", "when": [["isAttack", "==", false]]}]})",
     {{"isAttack", 1}}, "Release", "isAttack", 2.2f, {{"Shoot", 1}, {"Release", 1}}, "Idle"},
    {"the bool held true replays a looping clip",
     R"({"parameters": {"isAttack": false}, "states": {
          "Idle": {"clip": {"length": 0.5, "loop": true}},
          "Attack": {"clip": {"length": 0.4, "loop": true, "events": [{"time": 0.1, "method": "Shoot"}]}}},
        "transitions": [{"from": "Any", "to": "Attack", "when": [["isAttack", "==", true]]},
                        {"from": "Attack", "to": "Idle", "when": [["isAttack", "==", false]]}]})",
     {{"isAttack", 1}}, nullptr, nullptr, 2.0f, {{"Shoot", 5}}, "Attack"},
    {"Any never re-enters its own target",
     R"({"parameters": {"hit": false}, "states": {
          "Idle": {"clip": {"length": 0.5, "loop": true}},
          "Hurt": {"clip": {"length": 0.3, "events": [{"time": 0, "method": "Ouch"}]}}},
        "transitions": [{"from": "Any", "to": "Hurt", "when": [["hit", "==", true]]}]})",
     {{"hit", 1}}, nullptr, nullptr, 2.2f, {{"Ouch", 1}}, "Hurt"},
    {"a trigger is used up by the transition that reads it",
     R"({"parameters": {"hit": "trigger"}, "states": {
          "Idle": {"clip": {"length": 0.5, "loop": true}},
          "Hurt": {"clip": {"length": 0.3, "events": [{"time": 0, "method": "Ouch"}]}}},
        "transitions": [{"from": "Any", "to": "Hurt", "when": [["hit", "==", true]]},
                        {"from": "Hurt", "to": "Idle", "atEnd": true}]})",
     {{"hit", 1}}, nullptr, nullptr, 2.2f, {{"Ouch", 1}}, "Idle"},
    {"the first transition that holds wins",
     R"({"parameters": {"action": 2}, "states": {
          "Idle": {"clip": {"length": 0.5, "loop": true}},
          "Run": {"clip": {"length": 0.5, "loop": true, "events": [{"time": 0, "method": "Run"}]}},
          "Walk": {"clip": {"length": 0.5, "loop": true, "events": [{"time": 0, "method": "Walk"}]}}},
        "transitions": [{"from": "Idle", "to": "Run", "when": [["action", ">", 1.5]]},
                        {"from": "Idle", "to": "Walk", "when": [["action", ">", 0.5]]}]})",
     {}, nullptr, nullptr, 0.8f, {{"Run", 2}, {"Walk", 0}}, "Run"},
};

class RuntimeEvents : public anim_test::WorldTest, public ::testing::WithParamInterface<EventCase> {};

// Frames of 0.2 s can pass several events at once, while those of 1/240 s rarely pass more than
// one, so equal counts show that events are neither skipped nor doubled by the step size.
TEST_P(RuntimeEvents, SameCountsAtLowAndHighFrameRates) {
  const EventCase& c = GetParam();
  auto controller = Parse(c.controller);
  // The const controller is shared by the three runs; parameters, state and clock live in the
  // runtime, which is made anew for each rate.
  for (float fps : {5.0f, 60.0f, 240.0f}) {
    SCOPED_TRACE(fps);
    AnimatorRuntime r;
    r.SetController(controller);
    // SetValue returns false for an unknown name, so a misspelt parameter in the table stops the
    // test here.
    for (const auto& [name, value] : c.initial) ASSERT_TRUE(r.SetValue(name, value));
    Recorder rec;
    if (c.clearOnEvent) {
      // Runs inside Step, while the clip is still firing. The changed parameter is seen by the
      // transition check that follows, which is how Attack is left before it can loop.
      rec.handler = [&](const ClipEvent& e) {
        if (e.method == c.clearOnEvent) r.SetValue(c.clearParameter, 0);
      };
    }
    anim_test::Run(r, rec, c.seconds, fps);
    for (const auto& [method, count] : c.counts) EXPECT_EQ(rec.Count(method), count) << method;
    EXPECT_EQ(r.stateName(), c.finalState);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, RuntimeEvents, ::testing::ValuesIn(kEventCases),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           // GoogleTest allows no spaces or punctuation in test names, so each
                           // such character becomes an underscore. The cast is needed because
                           // isalnum is undefined for negative char values.
                           for (char& ch : n) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                           return n;
                         });

using Runtime = anim_test::WorldTest;

// The events are listed backwards to show that firing goes by time. A step of 1.2 s covers two
// wraps of 0.5 s, and at each wrap End of the old pass comes before Start of the new one.
TEST_F(Runtime, LongFrameFiresEveryPassedEventInTimeOrderAcrossWraps) {
  AnimatorRuntime r;
  r.SetController(Parse(R"({"states": {"Spin": {"clip": {"length": 0.5, "loop": true, "events": [
      {"time": 0.5, "method": "End"}, {"time": 0.25, "method": "Mid"}, {"time": 0, "method": "Start"}]}}}})"));
  Recorder rec;
  r.Step(1.2f, rec);
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"Start", "Mid", "End", "Start", "Mid", "End", "Start"}));
  EXPECT_NEAR(r.time(), 0.2f, 1e-5f);
  // Counts whole passes as well as the current one: 1.2 / 0.5 = 2.4, while time() is only the 0.2
  // s into the third pass.
  EXPECT_NEAR(r.normalizedTime(), 2.4f, 1e-4f);
  r.Step(0.0f, rec);  // nothing passes in an empty frame
  EXPECT_EQ(rec.calls.size(), 7u);
}

// Three frames at 10 fps make a 0.3 s clip. At 0.15 s the index is 1; a further 1 s runs well past
// the end, where frame 2 stays and normalizedTime() stops at 1 and does not go on counting.
TEST_F(Runtime, NonLoopingClipHoldsItsLastFrameAndReportsEnded) {
  AnimatorRuntime r;
  r.SetController(Parse(R"({"states": {"Die": {"clip": {"frames": ["sprites/a.svg", "sprites/b.svg", "sprites/c.svg"], "fps": 10}}}})"));
  Recorder rec;
  r.Step(0.15f, rec);
  EXPECT_EQ(r.frame(), 1);
  EXPECT_FALSE(r.ended());
  r.Step(1.0f, rec);
  EXPECT_EQ(r.frame(), 2);
  EXPECT_TRUE(r.ended());
  EXPECT_FLOAT_EQ(r.normalizedTime(), 1.0f);
}

// A looping clip has no final end, so atEnd holds once the clip has wrapped: not at 0.4 s, but at
// 0.6 s. The 0.1 s left over past the wrap is not passed on to B.
TEST_F(Runtime, AtEndOnALoopingClipWaitsForTheFirstWrap) {
  AnimatorRuntime r;
  r.SetController(Parse(R"({"states": {"A": {"clip": {"length": 0.5, "loop": true}}, "B": {"clip": {"length": 1}}},
                            "transitions": [{"from": "A", "to": "B", "atEnd": true}]})"));
  Recorder rec;
  r.Step(0.4f, rec);
  EXPECT_EQ(r.stateName(), "A");
  r.Step(0.2f, rec);
  EXPECT_EQ(r.stateName(), "B");
  EXPECT_FLOAT_EQ(r.time(), 0.0f);  // an entered state starts its clip at 0
}

struct ConditionCase {
  // JSON text of the whole condition list, pasted into the controller as it stands.
  const char* when;
  float action;
  bool flag;
  bool taken;
};

class RuntimeConditions : public anim_test::WorldTest, public ::testing::WithParamInterface<ConditionCase> {};

// The conditions in one list are joined by "and": with flag true and action 2, the pair flag ==
// true, action < 1 fails on its second half. The rows with action exactly 1 pin `>` and `<` as
// strict.
TEST_P(RuntimeConditions, TransitionTakenOnlyWhenAllHold) {
  const ConditionCase& c = GetParam();
  AnimatorRuntime r;
  r.SetController(Parse(std::string(R"({"parameters": {"action": 0, "flag": false},
      "states": {"A": {"clip": {"length": 1, "loop": true}}, "B": {"clip": {"length": 1, "loop": true}}},
      "transitions": [{"from": "A", "to": "B", "when": )") + c.when + "}]}"));
  r.SetValue("action", c.action);
  r.SetValue("flag", c.flag ? 1.0f : 0.0f);
  Recorder rec;
  // Far shorter than the 1 s clips, so no wrap can play a part and the conditions alone decide.
  r.Step(0.01f, rec);
  EXPECT_EQ(r.stateName(), c.taken ? "B" : "A") << c.when << " action=" << c.action << " flag=" << c.flag;
}

// With no name generator these tests are numbered from 0, so the failure message above prints the
// condition and both values.
INSTANTIATE_TEST_SUITE_P(Operators, RuntimeConditions,
                         ::testing::Values(ConditionCase{R"([["action", "==", 1]])", 1, false, true},
                                           ConditionCase{R"([["action", "==", 1]])", 0.5f, false, false},
                                           ConditionCase{R"([["action", "!=", 1]])", 0, false, true},
                                           ConditionCase{R"([["action", "!=", 1]])", 1, false, false},
                                           ConditionCase{R"([["action", ">", 1]])", 1.5f, false, true},
                                           ConditionCase{R"([["action", ">", 1]])", 1, false, false},
                                           ConditionCase{R"([["action", "<", 1]])", 0.5f, false, true},
                                           ConditionCase{R"([["action", "<", 1]])", 1, false, false},
                                           ConditionCase{R"([["flag", "==", true]])", 0, true, true},
                                           ConditionCase{R"([["flag", "!=", true]])", 0, true, false},
                                           ConditionCase{R"([["flag", "==", true], ["action", "<", 1]])", 2, true, false},
                                           ConditionCase{R"([["flag", "==", true], ["action", "<", 1]])", 0, true, true}));

// A handler that resets the runtime (its object was disabled) or stops the listener ends the step.
struct StopCase {
  const char* name;
  // True makes the handler call Reset on the runtime; false makes the Recorder's Running() return
  // false.
  bool reset;
};

class RuntimeReentry : public anim_test::WorldTest, public ::testing::WithParamInterface<StopCase> {};

// The 0.5 s step passes all three events of A, and `go` is true by default, so B would be entered
// too. Seeing only Stop means that the step ends at once: Same is dropped though it shares Stop's
// time, Later is dropped, and no transition is taken.
TEST_P(RuntimeReentry, StopsFiringWhenStoppedByAnEvent) {
  AnimatorRuntime r;
  r.SetController(Parse(R"({"parameters": {"go": true}, "states": {
      "A": {"clip": {"length": 1, "events": [{"time": 0.1, "method": "Stop"}, {"time": 0.1, "method": "Same"}, {"time": 0.2, "method": "Later"}]}},
      "B": {"clip": {"length": 1, "events": [{"time": 0, "method": "EnterB"}]}}},
      "transitions": [{"from": "A", "to": "B", "when": [["go", "==", true]]}]})"));
  Recorder rec;
  rec.handler = [&](const ClipEvent& e) {
    if (e.method != "Stop") return;
    // Reset puts `go` back to its default, true, so the way to B is still open; staying in A shows
    // that the rest of the step is given up.
    if (GetParam().reset) r.Reset();
    else rec.running = false;
  };
  r.Step(0.5f, rec);
  EXPECT_EQ(rec.calls, std::vector<std::string>{"Stop"});
  EXPECT_EQ(r.stateName(), "A");
}

INSTANTIATE_TEST_SUITE_P(Table, RuntimeReentry,
                         ::testing::Values(StopCase{"Reset", true}, StopCase{"ListenerStopped", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// EnterA is counted twice because the first step fires it in A before the transition to B is
// weighed, and the step after Reset starts A again from time 0.
TEST_F(Runtime, ResetRestoresDefaultsAndReplaysTheEntry) {
  AnimatorRuntime r;
  r.SetController(Parse(R"({"parameters": {"go": false, "speed": 2}, "states": {
      "A": {"clip": {"length": 1, "loop": true, "events": [{"time": 0, "method": "EnterA"}]}},
      "B": {"clip": {"length": 1, "loop": true}}},
      "transitions": [{"from": "A", "to": "B", "when": [["go", "==", true]]}]})"));
  Recorder rec;
  r.SetValue("go", 1);
  r.SetValue("speed", 5);
  r.Step(0.1f, rec);
  ASSERT_EQ(r.stateName(), "B");
  r.Reset();
  EXPECT_EQ(r.stateName(), "A");
  EXPECT_EQ(r.GetValue("go"), 0.0f);
  EXPECT_EQ(r.GetValue("speed"), 2.0f);
  r.Step(0.1f, rec);
  EXPECT_EQ(rec.Count("EnterA"), 2);
}

// An unknown name is refused with false and changes nothing that is later read. For a bool any
// non-zero input such as 7 is stored as 1, while a number keeps its fraction.
TEST_F(Runtime, ParametersByNameAndTheirDump) {
  AnimatorRuntime r;
  r.SetController(Parse(R"({"parameters": {"isJump": false, "action": 0}, "states": {"A": {"clip": {"length": 1}}}})"));
  EXPECT_FALSE(r.SetValue("isJmp", 1));
  EXPECT_TRUE(r.SetValue("isJump", 7));  // a bool keeps 0 or 1
  EXPECT_EQ(r.GetValue("isJump"), 1.0f);
  EXPECT_TRUE(r.SetValue("action", 0.5f));
  // Parameters come out in the order they were declared, not by alphabet, and a bool is written as
  // true or false although GetValue gives 1 or 0.
  EXPECT_EQ(r.ParametersJson().dump(), R"({"isJump":true,"action":0.5})");
}

// Between two keys the value moves in proportion to time: 0.4 s is halfway from 0.2 to 0.6, so
// scale is (1.5, 2). Before the first key and after the last, the nearest key's value holds. At
// 0.75 s rotation is halfway from the second key at 0.5, -90, to 0, hence -45.
TEST_F(Runtime, TweensSampleLinearlyAndHoldOutsideTheirKeys) {
  auto c = Parse(R"({"states": {"A": {"clip": {"length": 1, "tweens": {
      "scale": [[0.2, [1, 1]], [0.6, [2, 3]]],
      "rotation": [[0, 0], [0.5, 90], [0.5, -90], [1, 0]],
      "color": [[0, "#FFFFFF"], [1, [0, 0, 0, 0]]]}}}}})");
  const engine::ClipTweens& tw = c->states()[0].clip.tweens;
  EXPECT_EQ(tw.scale.Sample(0.0f), (engine::Vec2{1, 1}));
  EXPECT_NEAR(tw.scale.Sample(0.4f).x, 1.5f, 1e-5f);
  EXPECT_NEAR(tw.scale.Sample(0.4f).y, 2.0f, 1e-5f);
  EXPECT_EQ(tw.scale.Sample(0.9f), (engine::Vec2{2, 3}));
  EXPECT_NEAR(tw.rotation.Sample(0.25f), 45.0f, 1e-4f);
  EXPECT_NEAR(tw.rotation.Sample(0.75f), -45.0f, 1e-4f);  // two keys at one time make a jump
  // A colour written with six hex digits has alpha 1, so halfway to alpha 0 it is 0.5.
  EXPECT_NEAR(tw.color.Sample(0.5f).a, 0.5f, 1e-5f);
  EXPECT_TRUE(tw.offset.empty());
}

}  // namespace
