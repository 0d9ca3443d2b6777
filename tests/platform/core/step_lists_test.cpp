// The frame loop calls only the components whose class overrides a step, in the order they
// were created, and follows enabling, disabling, adding and removing done during a frame.

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "test_components.h"

namespace enginetest {
namespace {

// Writes "<object>.<step>" into `log`.
class StepLogger : public engine::Component {
  HT_COMPONENT(StepLogger, engine::Component)

 public:
  static CallLog* log;

 protected:
  void Note(const char* step) { log->push_back(gameObject().name() + "." + step); }
};
CallLog* StepLogger::log = nullptr;
HT_DEFINE_COMPONENT(StepLogger)
void StepLogger::Describe(engine::TypeBuilder<StepLogger>&) {}

class UpdateOnly final : public StepLogger {
  HT_COMPONENT(UpdateOnly, StepLogger)

 public:
  std::function<void()> onUpdate;  // run once, at the next Update
  void Update() override {
    Note("Update");
    if (auto f = std::exchange(onUpdate, nullptr)) f();
  }
};
HT_DEFINE_COMPONENT(UpdateOnly)
void UpdateOnly::Describe(engine::TypeBuilder<UpdateOnly>&) {}

class FixedOnly final : public StepLogger {
  HT_COMPONENT(FixedOnly, StepLogger)

 public:
  void FixedUpdate() override { Note("FixedUpdate"); }
};
HT_DEFINE_COMPONENT(FixedOnly)
void FixedOnly::Describe(engine::TypeBuilder<FixedOnly>&) {}

class LateOnly final : public StepLogger {
  HT_COMPONENT(LateOnly, StepLogger)

 public:
  void LateUpdate() override { Note("LateUpdate"); }
};
HT_DEFINE_COMPONENT(LateOnly)
void LateOnly::Describe(engine::TypeBuilder<LateOnly>&) {}

class EveryStep final : public StepLogger {
  HT_COMPONENT(EveryStep, StepLogger)

 public:
  void Update() override { Note("Update"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void LateUpdate() override { Note("LateUpdate"); }
};
HT_DEFINE_COMPONENT(EveryStep)
void EveryStep::Describe(engine::TypeBuilder<EveryStep>&) {}

// An override the outside cannot name still counts.
class PrivateUpdate final : public StepLogger {
  HT_COMPONENT(PrivateUpdate, StepLogger)
  void Update() override { Note("Update"); }
};
HT_DEFINE_COMPONENT(PrivateUpdate)
void PrivateUpdate::Describe(engine::TypeBuilder<PrivateUpdate>&) {}

// Overrides what its described base does not, without a description of its own.
class Undescribed final : public StepLogger {
 public:
  void LateUpdate() override { Note("LateUpdate"); }
};

class StepLists : public ::testing::Test {
 protected:
  void SetUp() override {
    StepLogger::log = &log;
    world = MakeWorld();
    world->CreateScene("T");
  }
  void TearDown() override {
    world.reset();
    StepLogger::log = nullptr;
  }
  template <class T>
  T* Add(const char* name) {
    return world->CreateObject(name).AddComponent<T>();
  }
  // One frame with one physics step, its calls only.
  CallLog Frame() {
    log.clear();
    world->Tick(world->time().fixedDeltaTime);
    return log;
  }
  CallLog log;
  std::unique_ptr<engine::World> world;
};

TEST_F(StepLists, OnlyOverriddenStepsRunInCreationOrder) {
  Add<LateOnly>("a");
  Add<EveryStep>("b");
  Add<StepLogger>("quiet");
  Add<UpdateOnly>("c");
  Add<FixedOnly>("d");
  Add<PrivateUpdate>("e");
  Frame();  // starts
  EXPECT_EQ(Frame(), (CallLog{"b.FixedUpdate", "d.FixedUpdate", "b.Update", "c.Update", "e.Update", "a.LateUpdate",
                              "b.LateUpdate"}));
}

TEST(StepCalls, LearntFromTheClassOrAllWhenItHasNoDescription) {
  struct Case {
    const char* name;
    std::shared_ptr<engine::Component> component;
    uint8_t expected;
  };
  const std::vector<Case> cases = {
      {"no step", std::make_shared<StepLogger>(), 0},
      {"update", std::make_shared<UpdateOnly>(), engine::step_call::kUpdate},
      {"fixed update", std::make_shared<FixedOnly>(), engine::step_call::kFixedUpdate},
      {"every step", std::make_shared<EveryStep>(), engine::step_call::kAll},
      {"private override", std::make_shared<PrivateUpdate>(), engine::step_call::kUpdate},
      {"class without description", std::make_shared<Undescribed>(), engine::step_call::kAll},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.component->stepCalls(), c.expected);
  }
}

TEST_F(StepLists, ChangesDuringAFrameKeepTheOrder) {
  auto* driver = Add<UpdateOnly>("driver");
  auto* later = Add<EveryStep>("later");
  auto* reenabled = Add<UpdateOnly>("reenabled");
  auto* removed = Add<UpdateOnly>("removed");
  Frame();  // starts
  reenabled->SetEnabled(false);
  driver->onUpdate = [&] {
    later->SetEnabled(false);
    reenabled->SetEnabled(true);
    world->Destroy(*removed);
    driver->gameObject().AddComponent<UpdateOnly>();  // a second one on "driver"
  };
  // Disabled later in the pass: skipped; enabled again: runs; removed: goes at the frame's end;
  // added: starts next frame.
  EXPECT_EQ(Frame(), (CallLog{"later.FixedUpdate", "driver.Update", "reenabled.Update", "removed.Update"}));
  driver->onUpdate = [&] { later->SetEnabled(true); };
  // Back in its own place, ahead of the one added since.
  EXPECT_EQ(Frame(), (CallLog{"driver.Update", "later.Update", "reenabled.Update", "driver.Update", "later.LateUpdate"}));
  EXPECT_EQ(Frame(), (CallLog{"later.FixedUpdate", "driver.Update", "later.Update", "reenabled.Update",
                              "driver.Update", "later.LateUpdate"}));
}

}  // namespace
}  // namespace enginetest
