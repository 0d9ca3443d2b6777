/*
 * Runs the game's binary headless as a child process and reads back what it left: a JSON dump of
 * the world, a trace with one JSON value per line, and its stderr. Play gathers these into a
 * GameRun, whose methods filter the trace, while the free functions look up objects in a dump by
 * path. Output files go into a directory named after the running test and the process, so the
 * runners only work inside a test. Failed lookups of dumps, objects and components are recorded as
 * test failures and yield an empty object.
 */
#include "support/game_run.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace gametest {

// Single quotes keep spaces and dollar signs from the shell; `s` itself must contain no single
// quote.
std::string Quote(const std::string& s) { return "'" + s + "'"; }
std::string Solution(const std::string& scene) { return std::string(HEROTRIO_ASSETS) + "/solutions/" + scene + ".txt"; }

// A file that cannot be opened reads as an empty string, so a run that wrote no trace simply has
// no trace entries.
std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::string Tmp(const std::string& name) {
  // The process id too: the same test may run at once from another checkout on this machine.
  std::string dir = ::testing::TempDir() + "herotrio_flow_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
                    std::to_string(getpid()) + "/";
  std::filesystem::create_directories(dir);
  return dir + name;
}

// Has to match the way the game names its timed dumps. Trailing zeros go first, then a bare point:
// 0.25 gives "0.25", and 10 goes from "10.000" through "10." to "10". The point stops the loop, so
// zeros of the whole part survive.
std::string Fixed(double t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3f", t);
  std::string s = buf;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

Json GameRun::DumpAt(double t) const {
  // "run.json" at 2.5 s -> "run.2.5.json".
  std::string f = dumpFile.substr(0, dumpFile.size() - 5);
  f += '.';
  f += Fixed(t);
  f += ".json";
  if (!std::filesystem::exists(f)) {
    ADD_FAILURE() << "no dump at " << t;
    return Json::object();
  }
  return Json::parse(Slurp(f));
}

std::vector<Json> GameRun::Kind(const std::string& kind) const {
  std::vector<Json> out;
  for (const Json& j : trace) {
    if (j["kind"] == kind) out.push_back(j);
  }
  return out;
}

std::vector<std::string> GameRun::Scenes() const {
  std::vector<std::string> out;
  for (const Json& j : Kind("scene")) out.push_back(j["name"].get<std::string>());
  return out;
}

std::vector<std::string> GameRun::Statuses() const {
  std::vector<std::string> out;
  for (const Json& j : Kind("status")) out.push_back(j["from"].get<std::string>() + "->" + j["to"].get<std::string>());
  return out;
}

// Gives the first time the status was entered, or -1 if it never was; check for -1 before
// comparing, since it is less than any real time.
double GameRun::StatusTime(const std::string& to) const {
  for (const Json& j : Kind("status")) {
    if (j["to"] == to) return j["time"].get<double>();
  }
  return -1;
}

std::vector<std::string> GameRun::Ads() const {
  std::vector<std::string> out;
  for (const Json& j : Kind("ad")) out.push_back(j["what"].get<std::string>());
  return out;
}

// An empty `detail` matches every ad event of that name.
bool GameRun::HasAd(const std::string& what, const std::string& detail) const {
  for (const Json& j : Kind("ad")) {
    if (j["what"] == what && (detail.empty() || j["detail"] == detail)) return true;
  }
  return false;
}

GameRun Play(const std::string& tag, const std::string& args) {
  // Files of an earlier run must not pass for this one's.
  const std::string prefix = tag + ".";
  // Tmp also creates the directory, so it can be listed even on a first run. The dot in the prefix
  // removes timed dumps such as "effects.0.25.json" but spares a tag that merely starts the same.
  const std::filesystem::path dir = std::filesystem::path(Tmp(tag)).parent_path();
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().filename().string().rfind(prefix, 0) == 0) std::filesystem::remove(entry.path());
  }
  GameRun r;
  r.dumpFile = Tmp(tag + ".json");
  const std::string traceFile = Tmp(tag + ".jsonl"), errFile = Tmp(tag + ".err");
  const std::string cmd = std::string(HEROTRIO_BINARY) + " --headless --assets " + Quote(HEROTRIO_ASSETS) + " " +
                          args + " --dump " + Quote(r.dumpFile) + " --trace " + Quote(traceFile) + " 2>" +
                          Quote(errFile) + " >/dev/null";
  const int raw = std::system(cmd.c_str());
  // system() returns a wait status, not an exit code; a child ended by a signal is reported as -1.
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  r.err = Slurp(errFile);
  // A game that stopped early may have written no dump; `dump` then keeps its initial value.
  if (std::filesystem::exists(r.dumpFile)) r.dump = Json::parse(Slurp(r.dumpFile));
  std::istringstream lines(Slurp(traceFile));
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty()) r.trace.push_back(Json::parse(line));
  }
  return r;
}

// Adds no assets, dump or trace options, so `args` must bring whatever the run needs. The shell
// truncates the error file each time, so nothing old has to be removed.
Refusal RunForStatus(const std::string& args) {
  const std::string errFile = Tmp("refusal_stderr.txt");
  const std::string cmd =
      std::string(HEROTRIO_BINARY) + " --headless " + args + " 2>" + Quote(errFile) + " >/dev/null";
  const int raw = std::system(cmd.c_str());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Slurp(errFile)};
}

// Unlike Object, this records no failure, so a test can use it to check that something is absent.
bool HasObject(const Json& dump, const std::string& path) {
  if (!dump.contains("objects")) return false;
  for (const Json& o : dump["objects"]) {
    if (o["path"] == path) return true;
  }
  return false;
}

// The result refers into `dump`, which must outlive it. The fallback is static for the same
// reason: the reference has to stay valid after the return.
const Json& Object(const Json& dump, const std::string& path) {
  if (dump.contains("objects")) {
    for (const Json& o : dump["objects"]) {
      if (o["path"] == path) return o;
    }
  }
  static const Json kMissing = Json::object();
  ADD_FAILURE() << "no object " << path;
  return kMissing;
}

// When the object itself is missing, two failures are recorded, one by Object and one here.
const Json& Component(const Json& dump, const std::string& path, const std::string& type) {
  const Json& o = Object(dump, path);
  if (o.contains("components")) {
    for (const Json& c : o["components"]) {
      if (c["type"] == type) return c;
    }
  }
  static const Json kMissing = Json::object();
  ADD_FAILURE() << "no " << type << " on " << path;
  return kMissing;
}

// Uses the state that includes the parents, so an active object under an inactive parent is not
// shown.
bool Shown(const Json& dump, const std::string& path) {
  const Json& o = Object(dump, path);
  return o.contains("activeInHierarchy") && o["activeInHierarchy"].get<bool>();
}

std::string Status(const Json& dump) { return dump["statics"]["GameManager"]["gameStatus"].get<std::string>(); }

double X(const Json& dump, const std::string& path) { return Object(dump, path)["position"][0].get<double>(); }

}  // namespace gametest
