/*
 * Checks the settings JSON and turns it into a Project, and answers questions about layers. A
 * layer's index in the name list is also its row and its bit in the collision matrix, so both have
 * room for 32. FromJson starts from the defaults and overwrites just the keys that are present.
 * The first bad value throws a LoadError with its JSON path, so a half-read Project is not
 * returned.
 */
#include "platform/core/project.h"

#include "platform/core/load_error.h"

namespace engine {

Project::Project() {
  layers_ = {"Default"};
  // Every layer starts out colliding with every other and with itself; noCollide entries then
  // clear bits.
  matrix_.fill(0xFFFFFFFFu);
}

// With a repeated name the first one wins.
int Project::LayerIndex(std::string_view name) const {
  for (size_t i = 0; i < layers_.size(); ++i) {
    if (layers_[i] == name) return static_cast<int>(i);
  }
  return -1;
}

// An index without a name comes back as its digits, so 7 gives "7" when fewer than eight layers
// are named.
std::string Project::LayerName(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= layers_.size()) return std::to_string(index);
  return layers_[static_cast<size_t>(index)];
}

bool Project::LayersCollide(int a, int b) const {
  // The range check also keeps the shift below within the 32 bits of a row, as a larger shift is
  // undefined.
  if (a < 0 || a >= 32 || b < 0 || b >= 32) return false;
  return (matrix_[static_cast<size_t>(a)] >> b) & 1u;
}

void Project::SetLayersCollide(int a, int b, bool collide) {
  if (a < 0 || a >= 32 || b < 0 || b >= 32) return;
  // The matrix must stay symmetric, so both rows change together. For layers 1 and 2 with collide
  // false, row 1 loses bit 2 (0xFFFFFFFB) and row 2 loses bit 1 (0xFFFFFFFD).
  uint32_t bitB = 1u << b, bitA = 1u << a;
  auto& ma = matrix_[static_cast<size_t>(a)];
  auto& mb = matrix_[static_cast<size_t>(b)];
  ma = collide ? (ma | bitB) : (ma & ~bitB);
  mb = collide ? (mb | bitA) : (mb & ~bitA);
}

namespace {

[[noreturn]] void Fail(const std::string& file, const std::string& path, const std::string& what) {
  throw LoadError(file, path, what);
}

std::vector<std::string> StringList(const Json& j, const std::string& file, const std::string& key) {
  if (!j.is_array()) Fail(file, key, "expected a list of names");
  std::vector<std::string> out;
  for (size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_string()) Fail(file, key + "[" + std::to_string(i) + "]", "expected a name");
    out.push_back(j[i].get<std::string>());
  }
  return out;
}

// A number of the settings: finite and inside [lo, hi].
float Number(const Json& j, const std::string& file, const std::string& key, double lo, double hi) {
  if (!j.is_number()) Fail(file, key, "expected a number");
  const double v = j.get<double>();
  // Written as a negated test so that NaN, which fails both comparisons, is refused too.
  if (!(v >= lo && v <= hi)) {
    Fail(file, key, NumberText(v) + " is out of range (" + NumberText(lo) + " to " + NumberText(hi) + ")");
  }
  return static_cast<float>(v);
}

Vec2 Pair(const Json& j, const std::string& file, const std::string& key, double lo, double hi) {
  if (!j.is_array() || j.size() != 2) Fail(file, key, "expected [x, y]");
  return {Number(j[0], file, key + "[0]", lo, hi), Number(j[1], file, key + "[1]", lo, hi)};
}

// Ranges of the settings the physics step and the screen layout divide by or allocate for.
constexpr double kMaxGravity = 1000;                        // world units per second squared
constexpr double kMinPhysicsStep = 0.001, kMaxPhysicsStep = 0.1;  // 1000 to 10 steps a second
constexpr double kMinResolution = 1, kMaxResolution = 16384;      // pixels

}  // namespace

Project Project::FromJson(const Json& json, const std::string& file) {
  Project p;
  if (!json.is_object()) Fail(file, "", "expected an object");
  if (json.contains("layers")) {
    p.layers_ = StringList(json["layers"], file, "layers");
    // The given list replaces "Default" rather than adding to it. An empty list is refused, and a
    // 33rd layer would have no row in the matrix.
    if (p.layers_.empty() || p.layers_.size() > 32) Fail(file, "layers", "expected 1 to 32 layers");
  }
  if (json.contains("noCollide")) {
    const Json& nc = json["noCollide"];
    if (!nc.is_array()) Fail(file, "noCollide", "expected a list of layer pairs");
    for (size_t i = 0; i < nc.size(); ++i) {
      std::string path = "noCollide[" + std::to_string(i) + "]";
      auto pair = StringList(nc[i], file, path);
      if (pair.size() != 2) Fail(file, path, "expected two layer names");
      // Names are looked up in the layers read above, so "layers" has to be handled before
      // "noCollide". Naming the same layer twice is allowed and stops it colliding with itself.
      int a = p.LayerIndex(pair[0]), b = p.LayerIndex(pair[1]);
      if (a < 0) Fail(file, path, "unknown layer \"" + pair[0] + "\"");
      if (b < 0) Fail(file, path, "unknown layer \"" + pair[1] + "\"");
      p.SetLayersCollide(a, b, false);
    }
  }
  if (json.contains("tags")) p.tags_ = StringList(json["tags"], file, "tags");
  if (json.contains("gravity")) p.gravity_ = Pair(json["gravity"], file, "gravity", -kMaxGravity, kMaxGravity);
  if (json.contains("physicsStep")) {
    p.physicsStep_ = Number(json["physicsStep"], file, "physicsStep", kMinPhysicsStep, kMaxPhysicsStep);
  }
  if (json.contains("referenceResolution")) {
    p.referenceResolution_ =
        Pair(json["referenceResolution"], file, "referenceResolution", kMinResolution, kMaxResolution);
  }
  if (json.contains("scenes")) {
    const Json& sc = json["scenes"];
    if (!sc.is_object()) Fail(file, "scenes", "expected an object of scene name -> file");
    for (auto it = sc.begin(); it != sc.end(); ++it) {
      if (!it.value().is_string()) Fail(file, "scenes." + it.key(), "expected a file path");
      p.scenes_[it.key()] = it.value().get<std::string>();
    }
  }
  if (json.contains("firstScene")) {
    if (!json["firstScene"].is_string()) Fail(file, "firstScene", "expected a scene name");
    p.firstScene_ = json["firstScene"].get<std::string>();
    // Checked against the table filled just above, so a firstScene without a matching "scenes"
    // entry fails. Without the key the name stays empty.
    if (!p.scenes_.count(p.firstScene_)) Fail(file, "firstScene", "no scene \"" + p.firstScene_ + "\" in scenes");
  }
  return p;
}

}  // namespace engine
