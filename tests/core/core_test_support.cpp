/*
 * Builds the world that each core test runs in and takes it apart afterwards. The fixture sets the
 * process-wide game status, creates a world from the test data's project, registers the component
 * types and collects the names of fired events. Tests then move time on in fixed frames.
 */
#include "core_test_support.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/register_core_types.h"
#include "platform/core/codec.h"
#include "platform/core/log.h"
#include "platform/store/store_service.h"
#include "platform/ui/ui_types.h"

namespace core_test {

HT_DEFINE_COMPONENT(FakeScreens)
void FakeScreens::Describe(engine::TypeBuilder<FakeScreens>&) {}

HT_DEFINE_COMPONENT(FakeDormant)
void FakeDormant::Describe(engine::TypeBuilder<FakeDormant>&) {}

engine::Project TestProject() {
  const std::string file = std::string(HEROTRIO_TEST_DATA) + "/project.json";
  engine::Assets assets(HEROTRIO_TEST_DATA);
  return engine::Project::FromJson(*engine::World::ParseJson(*assets.ReadText("project.json"), file), file);
}

CoreWorldTest::CoreWorldTest() {
  engine::Log::SetStderr(false);
  // Two calls, because each one moves the current status into gameStatusOld: afterwards both are
  // MenuGame, whatever an earlier test left in these statics.
  SetStatuses({Enum::GameStatus::MenuGame, Enum::GameStatus::MenuGame});
  world = std::make_unique<engine::World>(TestProject(), engine::Assets(HEROTRIO_TEST_DATA));
  engine::RegisterUiTypes(world->types());
  RegisterGameCoreTypes(world->types());
  world->onEventFired = [this](const engine::Component&, const std::string& field) { firedEvents.push_back(field); };
}

CoreWorldTest::~CoreWorldTest() {
  // Members are destroyed in reverse order, so firedEvents would go before world. Resetting here
  // keeps the list alive for an event fired during teardown.
  world.reset();
  GameManager::onStatusChanged = nullptr;
  engine::Log::SetStderr(true);
}

engine::KeyValueStore& CoreWorldTest::store() { return engine::StoreOf(*world); }

void CoreWorldTest::Run(float seconds) {
  // Rounded to whole frames: 1.1 s gives 66. Truncating could drop a frame to float error.
  const long frames = std::lround(seconds * 60.0f);
  for (long i = 0; i < frames; ++i) world->Tick(1.0f / 60.0f);
}

void CoreWorldTest::SetStatuses(std::initializer_list<Enum::GameStatus> statuses) {
  for (Enum::GameStatus s : statuses) GameManager::ChangeStatusGame(s);
}

int CoreWorldTest::Fired(const std::string& field) const {
  return static_cast<int>(std::count(firedEvents.begin(), firedEvents.end(), field));
}

}  // namespace core_test
