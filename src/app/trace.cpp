/*
 * Writes what happens in a run as lines of JSON, each stamped with frame and time. The constructor
 * hooks into the log and the world's event and scene callbacks, which all end in Write; other code
 * can call Write directly.
 */
#include "app/trace.h"

#include <cmath>

#include "platform/core/codec.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace app {

Trace::Trace(const std::string& path, engine::World& world) : out_(path, std::ios::trunc), world_(world) {
  logSink_ = engine::Log::AddSink([this](engine::LogLevel level, std::string_view text) {
    Write("log", {{"level", engine::LogLevelName(level)}, {"text", std::string(text)}});
  });
  world_.onEventFired = [this](const engine::Component& c, const std::string& field) {
    Write("event", {{"object", c.gameObject().path()}, {"component", c.Type().name}, {"event", field}});
  };
  // The scene callback may already be taken, so the earlier one is kept and called after the line
  // is written.
  auto previous = world_.onSceneLoaded;
  world_.onSceneLoaded = [this, previous](const engine::Scene& s) {
    Write("scene", {{"name", s.name()}});
    if (previous) previous(s);
  };
}

Trace::~Trace() {
  engine::Log::RemoveSink(logSink_);
  world_.onEventFired = nullptr;
}

void Trace::Write(const std::string& kind, const engine::Json& fields) {
  engine::Json line = engine::Json::object();
  line["frame"] = world_.time().frameCount;
  // Rounded to milliseconds: 1.23456 becomes 1.235.
  line["time"] = std::round(world_.time().unscaledTime * 1000.0) / 1000.0;
  line["kind"] = kind;
  // Copied last, so a field named frame, time or kind would replace the stamp.
  for (auto it = fields.begin(); it != fields.end(); ++it) line[it.key()] = it.value();
  out_ << line.dump() << '\n';
}

}  // namespace app
