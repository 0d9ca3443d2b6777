#pragma once
// The headless trace: one JSON object a line for every log line, designer-bound event, game
// status change, scene load, script command and advertising request or notification.

#include <fstream>
#include <string>

#include "platform/core/json.h"

namespace engine {
class World;
}

namespace app {

class Trace final {
 public:
  Trace(const std::string& path, engine::World& world);
  ~Trace();
  Trace(const Trace&) = delete;
  Trace& operator=(const Trace&) = delete;

  bool ok() const { return out_.good(); }
  // Adds "frame", "time" and "kind" before the fields given.
  void Write(const std::string& kind, const engine::Json& fields);

 private:
  std::ofstream out_;
  engine::World& world_;
  int logSink_ = 0;
};

}  // namespace app
