// Runs the real game binary headless and reads back what it wrote: the final dump, the dumps
// taken on the way, the trace and stderr.
#pragma once

#include <string>
#include <vector>

#include "platform/core/json.h"

namespace gametest {

using engine::Json;

std::string Quote(const std::string& s);
std::string Solution(const std::string& scene);
std::string Slurp(const std::string& path);
// A file of the current test's own folder (ctest runs the cases as parallel processes).
std::string Tmp(const std::string& name);
// "12.5" for 12.5, "3" for 3.0: the label --dump-at gives its files.
std::string Fixed(double t);

// How a run ended and what it wrote to stderr, for runs that are meant to be refused.
struct Refusal {
  int status = -1;
  std::string err;
};
// The binary headless with `args` only (no assets folder or dump added).
Refusal RunForStatus(const std::string& args);

struct GameRun {
  int status = -1;
  std::string err;
  Json dump;
  std::vector<Json> trace;
  std::string dumpFile;

  Json DumpAt(double t) const;
  std::vector<Json> Kind(const std::string& kind) const;
  // Names of the scenes loaded, in order.
  std::vector<std::string> Scenes() const;
  // "from->to" of every status change, in order.
  std::vector<std::string> Statuses() const;
  // Time of the first status change into `to`, or -1.
  double StatusTime(const std::string& to) const;
  // `what` of every ad line, in order.
  std::vector<std::string> Ads() const;
  bool HasAd(const std::string& what, const std::string& detail = "") const;
};

// `tag` names the run's files; earlier files under it are removed first.
GameRun Play(const std::string& tag, const std::string& args);

// The dump's object at `path`; a failure (and an empty object) when it is absent.
const Json& Object(const Json& dump, const std::string& path);
bool HasObject(const Json& dump, const std::string& path);
const Json& Component(const Json& dump, const std::string& path, const std::string& type);
bool Shown(const Json& dump, const std::string& path);
std::string Status(const Json& dump);
double X(const Json& dump, const std::string& path);

}  // namespace gametest
