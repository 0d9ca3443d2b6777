/*
 * Filters each log line by level, prints it to stderr and hands it to the attached sinks. All of
 * this works on one shared LogState, so a level or sink set anywhere applies everywhere.
 * LogCapture is a sink that stores the lines written while it lives and can be searched for a
 * fragment.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

struct LogState {
  LogLevel minLevel = LogLevel::Info;
  bool toStderr = true;
  int nextId = 1;
  std::vector<std::pair<int, Log::Sink>> sinks;
};

// The log is process-wide by nature: every part of the game writes to the same one.
LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "info";
}

void Log::Write(LogLevel level, std::string_view text) {
  LogState& s = State();
  // The level check comes first, so a dropped line reaches neither stderr nor a sink.
  if (level < s.minLevel) return;
  if (s.toStderr) {
    // A string_view need not end in a zero byte, so its length is passed as the precision.
    std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()), text.data());
  }
  // Copy so a sink may add or remove sinks while being called.
  auto sinks = s.sinks;
  for (auto& [id, sink] : sinks) sink(level, text);
}

void Log::SetMinLevel(LogLevel level) { State().minLevel = level; }
LogLevel Log::MinLevel() { return State().minLevel; }
void Log::SetStderr(bool on) { State().toStderr = on; }

int Log::AddSink(Sink sink) {
  LogState& s = State();
  // Ids only count up, so a removed sink's id is not handed out again.
  int id = s.nextId++;
  s.sinks.emplace_back(id, std::move(sink));
  return id;
}

void Log::RemoveSink(int id) {
  auto& sinks = State().sinks;
  for (auto it = sinks.begin(); it != sinks.end(); ++it) {
    if (it->first == id) {
      sinks.erase(it);
      return;
    }
  }
}

LogCapture::LogCapture() {
  // The sink holds a pointer to this capture, which is why the destructor must remove it.
  id_ = Log::AddSink([this](LogLevel level, std::string_view text) { lines_.push_back({level, std::string(text)}); });
}

LogCapture::~LogCapture() { Log::RemoveSink(id_); }

bool LogCapture::Contains(std::string_view fragment, LogLevel level) const {
  for (const Line& l : lines_) {
    if (l.level == level && l.text.find(fragment) != std::string::npos) return true;
  }
  return false;
}

bool LogCapture::Contains(std::string_view fragment) const {
  for (const Line& l : lines_) {
    if (l.text.find(fragment) != std::string::npos) return true;
  }
  return false;
}

}  // namespace engine
