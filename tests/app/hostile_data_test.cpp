// Hostile level data through the real binary: every bad file ends the run with exit 2 and one
// line on stderr naming the file, the JSON path and the problem (no crash, no Box2D abort, no
// library message).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "support/game_run.h"

namespace {

using gametest::Quote;
using gametest::Slurp;
using gametest::Tmp;

using gametest::Refusal;

// The frame limit is appended after the caller's options, so a run whose data is accepted still
// stays short.
Refusal RunHeadless(const std::string& args) { return gametest::RunForStatus(args + " --frames 2"); }

// Builds nesting far deeper than anyone could write out by hand; n of 0 gives an empty string.
std::string Repeat(const std::string& s, size_t n) {
  std::string out;
  for (size_t i = 0; i < n; ++i) out += s;
  return out;
}

// The text is pasted unparsed between the list brackets, so callers bring their own commas and may
// pass broken JSON on purpose. An empty string gives a valid scene with no objects.
std::string Scene(const std::string& objects) { return R"({"scene": "Hostile", "objects": [)" + objects + "]}"; }
// One object holding one component, which is why the expected paths of these cases begin with
// objects[0].components[0].
std::string WithComponent(const std::string& component) {
  return Scene(R"({"name": "A", "components": [)" + component + "]}");
}

// The folders are made first because an ofstream does not create them. Binary mode keeps the bytes
// as given. The stream is a temporary that closes at the end of its statement, so the file is
// complete before the game starts, and a second write to the same path replaces the first.
void Write(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// The JSON is an owned string because several cases are assembled at run time.
struct BadLevel {
  const char* what;
  std::string json;
  // Matched as a substring, so a case may stop early and leave out the allowed range or the rest
  // of a long path.
  std::string expected;  // "PATH: PROBLEM" as printed
};

// Searching backwards from position 0 can only match at the very start, so this is a prefix test.
// The single newline shows that the message ended its line and that nothing else was printed
// around it.
void ExpectOneLineExitTwo(const Refusal& r, const std::string& file, const std::string& expected) {
  EXPECT_EQ(r.status, 2) << r.err;
  EXPECT_EQ(r.err.rfind(file + ": ", 0), 0u) << r.err;  // the file first
  EXPECT_NE(r.err.find(expected), std::string::npos) << r.err;
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
}

TEST(HostileLevelData, EveryBadSceneFileExitsTwoWithOneLine) {
  // Each level opens an object and a list, and "]}" closes them in reverse order, so 20,000 levels
  // nest about 40,000 deep around the innermost object.
  const std::string deep = Repeat(R"({"name": "N", "children": [)", 20000) + R"({"name": "N"})" + Repeat("]}", 20000);
  // Several values sit at a conversion edge. 3e38 still fits a float, so only a range check
  // refuses it, while 1e39 does not fit. 1e-45 fits only as the smallest float above zero, which
  // is why its message prints 1.401298464324817e-45. 2^40 has 32 zero low bits, so plain
  // truncation would turn it into a valid 0. 1e400 is beyond even a double and gets the parser's
  // own wording. In the last two cases the JSON escapes decode to real control characters, which
  // the message must escape again to stay on one line.
  std::vector<BadLevel> cases = {
      {"100,000 nested lists", Scene(Repeat("[", 100000) + Repeat("]", 100000)), "nested more than 256 deep"},
      {"objects 20,000 deep", Scene(deep), "nested more than 256 deep"},
      {"start point at x = -3e38", Scene(R"({"name": "Start", "position": [-3e38, 0]})"),
       "objects[0].position[0]: -3e+38 is out of range"},
      {"start point at y = 3e38", Scene(R"({"name": "Start", "position": [0, 3e38]})"),
       "objects[0].position[1]: 3e+38 is out of range"},
      {"tile cellSize 1e9",
       WithComponent(R"({"type": "TileMap", "cellSize": 1e9, "rows": ["#"], "legend": {"#": {"solid": true}}})"),
       "objects[0].components[0].cellSize: 1000000000 is out of range"},
      {"tile cellSize 500", WithComponent(R"({"type": "TileMap", "cellSize": 500, "rows": ["#"]})"),
       "objects[0].components[0].cellSize: 500 is out of range (0.01 to 100)"},
      {"tile cellSize 0", WithComponent(R"({"type": "TileMap", "cellSize": 0, "rows": ["#"]})"),
       "objects[0].components[0].cellSize: 0 is out of range"},
      {"box of negative size", WithComponent(R"({"type": "BoxCollider2D", "size": [1, -2]})"),
       "objects[0].components[0].size[1]: -2 is out of range (0 to 10000)"},
      {"camera of no size", WithComponent(R"({"type": "Camera", "orthographicSize": 0})"),
       "objects[0].components[0].orthographicSize: 0 is out of range"},
      {"animation fps 1e39",
       WithComponent(R"({"type": "Animator", "controller": {"states": {"Idle": {"clip": {"fps": 1e39, "length": 1}}}}})"),
       "objects[0].components[0].controller.states.Idle.clip.fps: 1e+39 is out of range"},
      {"animation fps 1e4",
       WithComponent(R"({"type": "Animator", "controller": {"states": {"Idle": {"clip": {"fps": 1e4, "length": 1}}}}})"),
       "objects[0].components[0].controller.states.Idle.clip.fps: fps must be above 0, from 0.01 to 1000, got 10000"},
      {"animation length 1e-45",
       WithComponent(R"({"type": "Animator", "controller": {"states": {"Idle": {"clip": {"length": 1e-45}}}}})"),
       "objects[0].components[0].controller.states.Idle.clip.length: length must be above 0, from 0.001 to 3600, got 1.401298464324817e-45"},
      {"whole number 1e10", WithComponent(R"({"type": "SpriteRenderer", "sortingOrder": 1e10})"),
       "objects[0].components[0].sortingOrder: 10000000000 is out of range (-2147483648 to 2147483647)"},
      {"whole number 2^40", WithComponent(R"({"type": "SpriteRenderer", "sortingOrder": 1099511627776})"),
       "objects[0].components[0].sortingOrder: 1099511627776 is out of range"},
      {"font size", WithComponent(R"({"type": "Text", "fontSize": 100000})"),
       "objects[0].components[0].fontSize: 100000 is out of range (0 to 1000)"},
      {"1e400", Scene(R"({"name": "A", "rotation": 1e400})"), "objects[0].rotation: number out of range"},
      {"a 300-character asset path", Scene(R"({"name": "A", "prefab": "prefabs/)" + std::string(300, 'x') + R"(.json"})"),
       "objects[0].prefab: missing asset file \"prefabs/xxx"},
      {"newline in a key", Scene(R"({"name": "A", "po\nsition": [0, 0]})"),
       "objects[0].po\\nsition: unknown key \"po\\nsition\" of an object"},
      {"control characters in a type name", WithComponent(R"({"type": "Box\u0007Collider2D\n"})"),
       "objects[0].components[0].type: unknown component class \"Box\\x07Collider2D\\n\""},
  };
  // All cases share one file name, since each run has ended before the next case overwrites it.
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.what);
    const std::string file = Tmp("hostile_level.json");
    Write(file, tc.json);
    ExpectOneLineExitTwo(RunHeadless("--assets " + Quote(HEROTRIO_ASSETS) + " --scene-file " + Quote(file)), file, tc.expected);
  }
}

// project.json is read before any scene: its numbers too.
TEST(HostileLevelData, BadProjectSettingsExitTwoWithOneLine) {
  // These paths have no objects[0] prefix because the settings sit at the top level of the file.
  std::vector<BadLevel> cases = {
      {"gravity beyond a float", R"({"gravity": [0, -1e39]})", "gravity[1]: -1e+39 is out of range"},
      {"no physics step", R"({"physicsStep": 1e-45})", "physicsStep: 1e-45 is out of range"},
      {"a reference resolution of zero", R"({"referenceResolution": [0, 720]})", "referenceResolution[0]: 0 is out of range"},
      {"1e400", R"({"physicsStep": 1e400})", "physicsStep: number out of range"},
  };
  // A separate assets folder lets project.json be broken without touching the shipped one. The
  // scene beside it is valid and empty, so the settings are the only thing to refuse.
  const std::filesystem::path assets = Tmp("hostile_assets");
  Write(assets / "scenes/empty.json", Scene(""));
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.what);
    const std::string project = (assets / "project.json").string();
    Write(project, tc.json);
    // The message must begin with the path of project.json, although the command line names only
    // its folder and the scene file.
    ExpectOneLineExitTwo(RunHeadless("--assets " + Quote(assets.string()) + " --scene-file " +
                             Quote((assets / "scenes/empty.json").string())),
                         project, tc.expected);
  }
}

// The bounds sit far above real data: everything the game ships loads under them.
TEST(HostileLevelData, EveryShippedSceneTemplateAndControllerStillLoads) {
  const std::filesystem::path assets = HEROTRIO_ASSETS;
  const std::string file = Tmp("shipped.json");
  // Uses EXPECT and not ASSERT, so one run reports every asset that fails to load, each under its
  // own name.
  auto loads = [&](const std::string& what, const std::string& args) {
    SCOPED_TRACE(what);
    Refusal r = RunHeadless("--assets " + Quote(assets.string()) + " " + args);
    EXPECT_EQ(r.status, 0) << r.err;
  };
  // Controllers load with the objects that play them (their clip events are checked against
  // those objects' operations): through the templates here and the scenes below.
  for (const auto& entry : std::filesystem::directory_iterator(assets / "prefabs")) {
    // A template is not a scene, so each one is wrapped in a scene whose single object refers to
    // it by a path relative to the assets folder.
    const std::string rel = "prefabs/" + entry.path().filename().string();
    Write(file, Scene(R"({"name": "X", "prefab": ")" + rel + "\"}"));
    loads(rel, "--scene-file " + Quote(file));
  }
  // The parsed document needs a name of its own: items() refers into it, and a temporary could be
  // gone before the loop body runs.
  const engine::Json project = engine::Json::parse(Slurp((assets / "project.json").string()));
  // Scenes are started by their key in project.json, so this also covers the lookup from name to
  // path.
  for (const auto& [scene, path] : project["scenes"].items()) loads(scene, "--scene " + Quote(scene));
}

}  // namespace
