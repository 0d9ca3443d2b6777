/*
 * Checks how controller JSON becomes states, clips and events, and how bad text is turned down.
 * Faulty controllers sit in one table, and a parameterised test runs each through the fixture's
 * Parse, expecting a LoadError that gives the file, the path inside the JSON and the problem. The
 * remaining tests parse valid text and read the resulting const controller directly: derived clip
 * timing, frame lookup, event order and the end boundary for events. No runtime is stepped here,
 * so the results rest on parsing and the clip's own arithmetic.
 */
#include "platform/anim/animator_controller.h"

#include "anim_test_support.h"
#include "platform/core/load_error.h"

namespace {

using engine::LoadError;

// `name` becomes the last part of the test's name, so it must be unique in the table and keep to
// letters, digits and underscores, as GoogleTest requires.
struct ParseErrorCase {
  const char* name;
  const char* controller;
  // Compared whole with jsonPath(). Keys are joined with dots and array positions count from 0, so
  // the second sprite of Idle is `states.Idle.clip.frames[1]` and the operator of the first
  // condition is `transitions[0].when[0][1]`.
  const char* path;
  const char* problem;  // a fragment of the message
};

// A small valid controller with one piece replaced by each case.
const ParseErrorCase kErrors[] = {
    {"UnknownTargetState",
     R"({"states": {"Idle": {"clip": {"length": 1}}}, "transitions": [{"from": "Idle", "to": "Jump"}]})",
     "transitions[0].to", "unknown state \"Jump\""},
    {"UnknownSourceState",
     R"({"states": {"Idle": {"clip": {"length": 1}}}, "transitions": [{"from": "Jmp", "to": "Idle"}]})",
     "transitions[0].from", "unknown state \"Jmp\""},
    {"AnyIsNotATarget",
     R"({"states": {"Idle": {"clip": {"length": 1}}}, "transitions": [{"from": "Idle", "to": "Any"}]})",
     "transitions[0].to", "unknown state \"Any\""},
    {"BadOperator",
     R"({"parameters": {"action": 0}, "states": {"Idle": {"clip": {"length": 1}}},
         "transitions": [{"from": "Any", "to": "Idle", "when": [["action", ">=", 1]]}]})",
     "transitions[0].when[0][1]", "unknown operator \">=\""},
    {"UnknownParameter",
     R"({"parameters": {"isJump": false}, "states": {"Idle": {"clip": {"length": 1}}},
         "transitions": [{"from": "Any", "to": "Idle", "when": [["isJmup", "==", true]]}]})",
     "transitions[0].when[0][0]", "unknown parameter \"isJmup\""},
    {"OrderingABool",
     R"({"parameters": {"isJump": false}, "states": {"Idle": {"clip": {"length": 1}}},
         "transitions": [{"from": "Any", "to": "Idle", "when": [["isJump", ">", 0]]}]})",
     "transitions[0].when[0][1]", "is a bool"},
    {"BoolComparedWithANumber",
     R"({"parameters": {"isJump": false}, "states": {"Idle": {"clip": {"length": 1}}},
         "transitions": [{"from": "Any", "to": "Idle", "when": [["isJump", "==", 1]]}]})",
     "transitions[0].when[0][2]", "expected true or false"},
    {"ConditionNotATriple",
     R"({"parameters": {"isJump": false}, "states": {"Idle": {"clip": {"length": 1}}},
         "transitions": [{"from": "Any", "to": "Idle", "when": [["isJump", true]]}]})",
     "transitions[0].when[0]", "[parameter, operator, value]"},
    {"MissingFrames", R"({"states": {"Idle": {"clip": {"fps": 8, "loop": true}}}})", "states.Idle.clip",
     "missing frames"},
    {"EmptyFrames", R"({"states": {"Idle": {"clip": {"frames": []}}}})", "states.Idle.clip.frames", "frames is empty"},
    {"MissingSpriteFile", R"({"states": {"Idle": {"clip": {"frames": ["sprites/a.svg", "sprites/nope.svg"]}}}})",
     "states.Idle.clip.frames[1]", "missing asset file"},
    {"EventAfterTheEnd",
     R"({"states": {"Idle": {"clip": {"length": 0.5, "events": [{"time": 0.7, "method": "Hit"}]}}}})",
     "states.Idle.clip.events[0].time", "outside the clip"},
    {"EventBeforeTheStart",
     R"({"states": {"Idle": {"clip": {"frames": ["sprites/a.svg"], "fps": 4, "events": [{"time": -0.1, "method": "Hit"}]}}}})",
     "states.Idle.clip.events[0].time", "outside the clip"},
    {"EventWithoutMethod", R"({"states": {"Idle": {"clip": {"length": 1, "events": [{"time": 0.5}]}}}})",
     "states.Idle.clip.events[0]", "missing \"method\""},
    {"EventArgObject",
     R"({"states": {"Idle": {"clip": {"length": 1, "events": [{"time": 0.5, "method": "A", "arg": {"ref": "/X"}}]}}}})",
     "states.Idle.clip.events[0].arg", "bool, a number or a string"},
    {"UnknownClipKey", R"({"states": {"Idle": {"clip": {"length": 1, "lop": true}}}})", "states.Idle.clip.lop",
     "unknown key \"lop\""},
    {"ZeroFps", R"({"states": {"Idle": {"clip": {"frames": ["sprites/a.svg"], "fps": 0}}}})", "states.Idle.clip.fps",
     "above 0"},
    {"KeyframeGoingBack",
     R"({"states": {"Idle": {"clip": {"length": 1, "tweens": {"scale": [[0.5, [1, 1]], [0.2, [2, 2]]]}}}}})",
     "states.Idle.clip.tweens.scale[1][0]", "must not go back"},
    {"KeyframeBadValue",
     R"({"states": {"Idle": {"clip": {"length": 1, "tweens": {"offset": [[0, [1]]]}}}}})",
     "states.Idle.clip.tweens.offset[0][1]", ""},
    {"UnknownTween", R"({"states": {"Idle": {"clip": {"length": 1, "tweens": {"alpha": [[0, 1]]}}}}})",
     "states.Idle.clip.tweens.alpha", "unknown key"},
    {"UnknownEntry", R"({"entry": "Idel", "states": {"Idle": {"clip": {"length": 1}}}})", "entry",
     "unknown state \"Idel\""},
    {"NoStates", R"({"states": {}})", "states", "at least one state"},
    {"MissingStates", R"({"parameters": {}})", "", "missing \"states\""},
    {"StateNamedAny", R"({"states": {"Any": {"clip": {"length": 1}}}})", "states.Any", "Any"},
    {"BadParameterValue", R"({"parameters": {"mode": "fast"}, "states": {"Idle": {"clip": {"length": 1}}}})",
     "parameters.mode", "\"trigger\""},
};

// Joins the test world with a table row; GoogleTest builds a new fixture, and so a new world, for
// each row.
class ControllerParseErrors : public anim_test::WorldTest, public ::testing::WithParamInterface<ParseErrorCase> {};

TEST_P(ControllerParseErrors, NameFilePathAndProblem) {
  const ParseErrorCase& c = GetParam();
  try {
    // Has to throw, so the returned controller is dropped. An exception of another type gets past
    // the catch below and fails the test.
    Parse(c.controller);
    FAIL() << "parsed without error";
  } catch (const LoadError& e) {
    // This name comes from the ReadContext built in WorldTest::Parse, not from a file on disk.
    EXPECT_EQ(e.file(), "test.json");
    EXPECT_EQ(e.jsonPath(), c.path) << e.what();
    // Only the fragment has to appear, so the wording around it may change without touching the
    // table.
    EXPECT_NE(e.problem().find(c.problem), std::string::npos) << e.what();
  }
}

// The row's name replaces the default index, which gives names such as
// Table/ControllerParseErrors.NameFilePathAndProblem/ZeroFps.
INSTANTIATE_TEST_SUITE_P(Table, ControllerParseErrors, ::testing::ValuesIn(kErrors),
                         [](const auto& info) { return std::string(info.param.name); });

using ControllerParse = anim_test::WorldTest;

// Frame count, fps and length are tied by length = frames / fps, and the parser fills in the one
// left out: 3 / 10 gives 0.3 s, and 3 / 0.6 gives 5 fps.
TEST_F(ControllerParse, ClipTimingDefaults) {
  auto c = Parse(R"({"states": {
      "ByFps": {"clip": {"frames": ["sprites/a.svg", "sprites/b.svg", "sprites/c.svg"], "fps": 10}},
      "ByLength": {"clip": {"frames": ["sprites/a.svg", "sprites/b.svg", "sprites/c.svg"], "length": 0.6}},
      "Default": {"clip": {"frames": ["sprites/a.svg", "sprites/b.svg", "sprites/c.svg"]}},
      "NoSprites": {"clip": {"length": 2, "loop": true}}}})");
  const auto& s = c->states();
  EXPECT_FLOAT_EQ(s[0].clip.length, 0.3f);
  EXPECT_FLOAT_EQ(s[1].clip.fps, 5.0f);
  EXPECT_FLOAT_EQ(s[2].clip.length, 0.25f);  // 12 frames per second
  EXPECT_FALSE(s[2].clip.loop);
  // -1 means no frame: a clip may have a length and no sprites.
  EXPECT_EQ(s[3].clip.FrameAt(1.0f), -1);
  EXPECT_TRUE(s[3].clip.loop);
  EXPECT_EQ(c->entry(), 0);  // the first state listed
}

// The index is time * fps rounded down and capped at the last frame: 0.2 * 4 = 0.8 gives 0, 0.25 *
// 4 = 1 gives 1, and 0.9 * 4 = 3.6 would give 3 but is held at 1. The explicit length wins over
// the 2 / 4 = 0.5 s that the frames alone would fill.
TEST_F(ControllerParse, FrameIndexFollowsFpsAndHoldsTheLastFrame) {
  auto c = Parse(R"({"states": {"A": {"clip": {"frames": ["sprites/a.svg", "sprites/b.svg"], "fps": 4, "length": 1}}}})");
  const engine::Clip& clip = c->states()[0].clip;
  EXPECT_EQ(clip.FrameAt(0.0f), 0);
  EXPECT_EQ(clip.FrameAt(0.2f), 0);
  EXPECT_EQ(clip.FrameAt(0.25f), 1);
  EXPECT_EQ(clip.FrameAt(0.9f), 1);  // the clip runs past its frames: the last one holds
}

// B and C share 0.5 s, so the order B, C holds only if sorting keeps equal times as listed. A is
// listed second and must move to the front.
TEST_F(ControllerParse, EventsSortedByTimeKeepingListedOrderAndArgs) {
  auto c = Parse(R"({"states": {"A": {"clip": {"length": 1, "events": [
      {"time": 0.5, "method": "B"}, {"time": 0.1, "method": "A", "arg": 3},
      {"time": 0.5, "method": "C", "arg": "x"}, {"time": 1, "method": "D", "arg": 0.25}]}}}})");
  const auto& ev = c->states()[0].clip.events;
  ASSERT_EQ(ev.size(), 4u);
  EXPECT_EQ(ev[0].method, "A");
  EXPECT_EQ(ev[0].arg.AsInt(), 3);
  EXPECT_EQ(ev[1].method, "B");
  EXPECT_TRUE(ev[1].arg.empty());
  EXPECT_EQ(ev[2].arg.AsString(), "x");
  EXPECT_FLOAT_EQ(ev[3].arg.AsFloat(), 0.25f);
}

// An event exactly on the end belongs to the clip, while a later one is an error, as the
// EventAfterTheEnd row shows. The length is worked out from frames and fps here, so rounding must
// not leave the event beyond it.
TEST_F(ControllerParse, EventAtTheComputedEndIsInside) {
  // 3 frames at 12 fps: a length of 0.25 s that the event names as written.
  auto c = Parse(R"({"states": {"A": {"clip": {"frames": ["sprites/a.svg", "sprites/b.svg", "sprites/c.svg"],
      "events": [{"time": 0.25, "method": "End"}]}}}})");
  EXPECT_LE(c->states()[0].clip.events[0].time, c->states()[0].clip.length);
}

}  // namespace
