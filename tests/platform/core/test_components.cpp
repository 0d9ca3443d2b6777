/*
 * Binds the test components' members to the names used in scene files, dumps and error texts, and
 * builds the world that the tests share.
 */
#include "test_components.h"

namespace enginetest {

CallLog* Recorder::log = nullptr;
int Walker::walkers = 0;

HT_DEFINE_COMPONENT(Recorder)
void Recorder::Describe(engine::TypeBuilder<Recorder>& t) {
  // Renaming a string here breaks the JSON that uses it. Members left out, such as lastValue,
  // cannot be set from a file.
  t.Field("speed", &Recorder::speed)
      .Field("target", &Recorder::target)
      .Field("peer", &Recorder::peer)
      .Field("spawn", &Recorder::spawn)
      .Field("onPing", &Recorder::onPing)
      .Field("onValue", &Recorder::onValue)
      .Field("onCount", &Recorder::onCount)
      .Field("points", &Recorder::points)
      .Field("pings", &Recorder::pings)
      .Method("Ping", &Recorder::Ping)
      .Method("TakeValue", &Recorder::TakeValue);
}

HT_DEFINE_COMPONENT(Walker)
void Walker::Describe(engine::TypeBuilder<Walker>& t) {
  // Lists only Walker's own members; Recorder's fields come through the base class.
  t.Field("mood", &Walker::mood).Field("route", &Walker::route).Static("walkers", &Walker::walkers);
}

std::unique_ptr<engine::World> MakeWorld() {
  // Order matters: a layer's position is its index, so "Player" is 1.
  engine::Json settings = {{"layers", {"Default", "Player", "Ground"}}, {"tags", {"Hero Red"}}};
  engine::Project project = engine::Project::FromJson(settings, "test project");
  auto w = std::make_unique<engine::World>(std::move(project), engine::Assets(HEROTRIO_TEST_DATA "/assets"));
  w->types().Add<Recorder>();
  w->types().Add<Walker>();
  return w;
}

}  // namespace enginetest
