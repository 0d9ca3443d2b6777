/*
 * Declares the components that scene tests load and inspect, with fields covering the kinds a file
 * can hold: numbers, handles, templates, events, lists, enums and records. Walker builds on
 * Recorder, so it also shows how inherited fields load.
 */
#pragma once
// Small components for engine tests: they record their lifecycle calls.

#include <string>
#include <vector>

#include "platform/core/codec.h"
#include "platform/core/world.h"

namespace enginetest {

using CallLog = std::vector<std::string>;

// Records "<object>.<call>" into the log that the test hands in through `log`.
class Recorder : public engine::Component {
  HT_COMPONENT(Recorder, engine::Component)

 public:
  // Shared by all recorders and null by default; a test that sets it must keep the log alive while
  // recorders can still write.
  static CallLog* log;
  int updates = 0, fixedUpdates = 0, lateUpdates = 0;
  float speed = 1;
  engine::Handle<engine::GameObject> target;
  engine::Handle<Recorder> peer;
  engine::ObjectTemplate spawn;
  engine::Event<> onPing;
  engine::Event<float> onValue;
  engine::Event<int> onCount{engine::EventSource::Code};
  std::vector<engine::Vec2> points;
  float lastValue = 0;
  int pings = 0;

  void Ping() { ++pings; }
  void TakeValue(float v) { lastValue = v; }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  // Steps that run each frame are counted, not logged, which keeps the log to lifecycle calls.
  void Update() override { ++updates; }
  void FixedUpdate() override { ++fixedUpdates; }
  void LateUpdate() override { ++lateUpdates; }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* what) {
    if (log) log->push_back(gameObject().name() + "." + what);
  }
};

// The gap between values shows a mix-up of index and value: Angry is second in the list but stored
// as 3.
enum class Mood { Calm = 0, Angry = 3 };

struct Waypoint {
  engine::Vec2 point;
  float wait = 0;
  // Describes a plain struct, so lists of it can be read and dumped field by field.
  static void DescribeRecord(engine::RecordBuilder<Waypoint>& b) {
    b.Field("point", &Waypoint::point).Field("wait", &Waypoint::wait);
  }
};

class Walker final : public Recorder {
  HT_COMPONENT(Walker, Recorder)

 public:
  Mood mood = Mood::Calm;
  std::vector<Waypoint> route;
  static int walkers;
};

// Fresh world over tests/platform/core/data/assets.
std::unique_ptr<engine::World> MakeWorld();

}  // namespace enginetest

HT_ENUM_NAMES(enginetest::Mood, {"Calm", 0}, {"Angry", 3})
