// Level data as a hostile or careless editor writes it: every file is refused with one line
// naming the file, the JSON path and the problem, never a crash or a bad number let through.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/core/json_file.h"
#include "platform/core/load_error.h"
#include "platform/core/load_limits.h"
#include "test_components.h"

namespace enginetest {
namespace {

namespace limits = engine::load_limits;

std::string Repeat(const std::string& s, size_t n) {
  std::string out;
  // Reserved up front because some callers build several megabytes this way.
  out.reserve(s.size() * n);
  for (size_t i = 0; i < n; ++i) out += s;
  return out;
}

// An object nested `depth` deep through children: {"name": "N", "children": [{...}]}.
std::string NestedObjects(size_t depth) {
  // Needs a depth of at least 1, since depth - 1 would wrap around at 0. Depth 3 gives two
  // openers, the innermost object and two closers, so the innermost path has two ".children[0]"
  // parts.
  return Repeat(R"({"name": "N", "children": [)", depth - 1) + R"({"name": "N"})" + Repeat("]}", depth - 1);
}

std::string Scene(const std::string& objects) { return R"({"objects": [)" + objects + "]}"; }

std::string WithComponent(const std::string& component) {
  return Scene(R"({"name": "A", "components": [)" + component + "]}");
}

void Write(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  // The temporary stream closes at the end of the statement, so the text is on disk before
  // anything loads it. Binary mode keeps the bytes exactly as given.
  std::ofstream(path, std::ios::binary) << text;
}

struct BadFile {
  const char* what;
  std::string json;
  std::string path;     // the JSON path the error names
  std::string problem;  // a fragment of the problem
};

class HostileData : public ::testing::Test {
 protected:
  void SetUp() override {
    world = MakeWorld();
    // Gives the world a known open scene, so that LoadBad can tell whether a refused file has
    // disturbed it.
    world->LoadSceneFileNow("scenes/empty.json");
  }

  // Loads `json` as a scene file and returns the error it gives.
  engine::LoadError LoadBad(const std::string& json) {
    const std::string path = File();
    Write(path, json);
    try {
      world->LoadScenePathNow(path);
    } catch (const engine::LoadError& e) {
      EXPECT_EQ(world->activeScene()->name(), "Empty");  // the open scene stays
      return e;
    }
    // ADD_FAILURE does not stop the test. The blank error then fails the caller's comparisons too,
    // and the remaining cases still run.
    ADD_FAILURE() << "loaded";
    return engine::LoadError("", "", "");
  }

  void ExpectRefused(const std::vector<BadFile>& cases) {
    for (const auto& tc : cases) {
      SCOPED_TRACE(tc.what);
      engine::LoadError e = LoadBad(tc.json);
      // jsonPath() and problem() give the data as it was read, while what() is the escaped and
      // shortened line for people. That is why the line break and length checks look at what()
      // alone.
      const std::string line = e.what();
      EXPECT_EQ(e.file(), File());
      EXPECT_EQ(e.jsonPath(), tc.path) << line;
      EXPECT_NE(e.problem().find(tc.problem), std::string::npos) << line;
      EXPECT_EQ(line.find('\n'), std::string::npos) << line;
      EXPECT_LT(line.size(), 1200u);
    }
  }

  // One file per test: ctest runs the cases as parallel processes.
  static std::string File() {
    return ::testing::TempDir() + "hostile_" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json";
  }

  std::unique_ptr<engine::World> world;
};

TEST_F(HostileData, DeepOrHugeJsonIsRefusedBeforeAnythingIsBuilt) {
  // The root object is level 1 and the "objects" list level 2, so 255 more "[0]" parts reach level
  // 257, the first one past the bound of 256.
  const std::string deepPath = "objects" + Repeat("[0]", limits::kMaxJsonDepth - 1);
  // The paths name the first spot past a bound. Nested children add two levels each, an object and
  // a list: objects[0] is level 3, and 3 + 2 * 127 = 257. For too many values, the root and 181818
  // inner lists of 11 values each make 1999999; the next list is number 2000000 and its first item
  // goes over. In the malformed text the stray brace is the 14th character.
  ExpectRefused({
      {"100,000 nested lists", Scene(Repeat("[", 100000) + Repeat("]", 100000)), deepPath, "nested more than 256 deep"},
      {"20,000 objects nested through children", Scene(NestedObjects(20000)),
       "objects[0]" + Repeat(".children[0]", 127), "nested more than 256 deep"},
      {"a list too long", Scene(R"({"name": "A", "x": [)" + Repeat("0,", limits::kMaxListItems) + "0]}"),
       "objects[0].x", "a list of more than 1000000 items"},
      {"too many keys", Scene(R"({"name": "A", "x": {)" + [] {
                                std::string keys;
                                // The <= makes one key more than allowed, and the running number
                                // keeps them distinct, so that none replaces another.
                                for (size_t i = 0; i <= limits::kMaxObjectKeys; ++i) keys += "\"k" + std::to_string(i) + "\": 0,";
                                // Drops the trailing comma, which would make the text malformed
                                // and hide the key count.
                                keys.pop_back();
                                return keys;
                              }() + "}}"),
       "objects[0].x", "an object with more than 100000 keys"},
      {"too many values", "[" + Repeat("[0,0,0,0,0,0,0,0,0,0],", limits::kMaxJsonValues / 10) + "0]", "[181818][0]",
       "more than 2000000 values"},
      {"a string too long", Scene(R"({"name": ")" + std::string(limits::kMaxStringBytes + 1, 'n') + "\"}"),
       "objects[0].name", "a string longer than 1048576 bytes"},
      {"a number no double holds", Scene(R"({"name": "A", "position": [1e400, 0]})"), "objects[0].position[0]",
       "number out of range"},
      {"malformed", R"({"objects": [})", "", "malformed JSON at line 1, column 14"},
  });
}

TEST_F(HostileData, ObjectsNestTooDeepThroughChildrenAndTemplates) {
  // JSON within its bounds, objects not: 100 deep through children.
  ExpectRefused({{"children", Scene(NestedObjects(100)), "objects[0]" + Repeat(".children[0]", limits::kMaxObjectDepth),
                  "objects nested more than 64 deep"}});

  // Templates add their own depth: 40 levels of a template under 30 levels of a scene.
  const std::filesystem::path root = ::testing::TempDir() + "hostile_assets";
  Write(root / "prefabs/tall.json", NestedObjects(40));
  // T sits on level 31, so the 40 levels of its template pass 64 although neither file does so
  // alone.
  std::string scene = Repeat(R"({"name": "N", "children": [)", 30) + R"({"name": "T", "prefab": "prefabs/tall.json"})" +
                      Repeat("]}", 30);
  Write(root / "scenes/tall.json", Scene(scene));
  engine::Project project = engine::Project::FromJson(engine::Json::object(), "test project");
  // A world of its own, because template paths are looked up under the asset root given here.
  engine::World w(std::move(project), engine::Assets(root));
  try {
    w.LoadSceneFileNow("scenes/tall.json");
    ADD_FAILURE() << "loaded";
  } catch (const engine::LoadError& e) {
    // The error names the template in which the bound was passed, not the scene that was asked
    // for.
    EXPECT_EQ(e.file(), "prefabs/tall.json") << e.what();
    EXPECT_NE(e.problem().find("objects nested more than 64 deep"), std::string::npos) << e.what();
  }
}

TEST_F(HostileData, TemplatesThatMultiplyStopAtTheObjectBound) {
  // Each level holds its template ten times: 10^6 objects from 60 short lines.
  const std::filesystem::path root = ::testing::TempDir() + "hostile_fan";
  Write(root / "prefabs/t0.json", R"({"name": "Leaf"})");
  // Each t(i) refers to ten copies of t(i-1), down to the leaf t0. The tree is only seven levels
  // deep, so the depth bound stays out of the way and the object count has to stop the build.
  for (int i = 1; i <= 6; ++i) {
    std::string kids;
    for (int k = 0; k < 10; ++k) {
      // The comma goes before every child but the first, which keeps the list valid JSON.
      kids += std::string(k ? "," : "") + R"({"name": "C)" + std::to_string(k) + R"(", "prefab": "prefabs/t)" +
              std::to_string(i - 1) + R"(.json"})";
    }
    Write(root / ("prefabs/t" + std::to_string(i) + ".json"), R"({"name": "T", "children": [)" + kids + "]}");
  }
  Write(root / "scenes/fan.json", Scene(R"({"name": "Root", "prefab": "prefabs/t6.json"})"));
  engine::World w(engine::Project::FromJson(engine::Json::object(), "test project"), engine::Assets(root));
  try {
    w.LoadSceneFileNow("scenes/fan.json");
    ADD_FAILURE() << "loaded";
  } catch (const engine::LoadError& e) {
    EXPECT_NE(e.problem().find("more than 200000 objects in one build"), std::string::npos) << e.what();
  }
}

TEST_F(HostileData, NumbersAreCheckedAgainstTheFieldsType) {
  // Range checks must come before a value is narrowed. 4294967299 is 2^32 + 3 and would become 3
  // in 32 bits, 4294967297 would become layer 1, and 2^40 would become 0. 1e39 is beyond the
  // largest float, about 3.4e38, while 3e38 fits a float and is refused only by the position
  // bound. 1e10 counts as a whole number despite its notation and fails on range; 2.5 fails as not
  // whole.
  ExpectRefused({
      {"start point far left", Scene(R"({"name": "A", "position": [-3e38, 0]})"), "objects[0].position[0]",
       "-3e+38 is out of range (-1000000 to 1000000)"},
      {"start point far up", Scene(R"({"name": "A", "position": [0, 3e38, 0]})"), "objects[0].position[1]",
       "out of range"},
      {"rotation beyond a float", Scene(R"({"name": "A", "rotation": 1e39})"), "objects[0].rotation", "out of range"},
      {"scale", Scene(R"({"name": "A", "scale": [1, 2e6]})"), "objects[0].scale[1]", "out of range"},
      {"float field", WithComponent(R"({"type": "Recorder", "speed": 1e39})"), "objects[0].components[0].speed",
       "1e+39 is out of range"},
      {"record field inside a list", WithComponent(R"({"type": "Walker", "route": [{"point": [0, 1]}, {"point": [0, -1e7]}]})"),
       "objects[0].components[0].route[1].point[1]", "out of range"},
      {"whole number 1e10", WithComponent(R"({"type": "Recorder", "pings": 1e10})"), "objects[0].components[0].pings",
       "10000000000 is out of range (-2147483648 to 2147483647)"},
      {"whole number 2^40", WithComponent(R"({"type": "Recorder", "pings": 1099511627776})"),
       "objects[0].components[0].pings", "1099511627776 is out of range"},
      {"whole number above int64", WithComponent(R"({"type": "Recorder", "pings": 18446744073709551615})"),
       "objects[0].components[0].pings", "out of range"},
      {"whole number with a fraction", WithComponent(R"({"type": "Recorder", "pings": 2.5})"),
       "objects[0].components[0].pings", "expected a whole number, got a number"},
      {"enum by a number that wraps to one", WithComponent(R"({"type": "Walker", "mood": 4294967299})"),
       "objects[0].components[0].mood", "out of range"},
      {"layer index that wraps", Scene(R"({"name": "A", "layer": 4294967297})"), "objects[0].layer",
       "out of range (0 to 31)"},
      {"event argument", WithComponent(R"({"type": "Recorder", "onValue": [{"method": "TakeValue", "arg": 1e39}]})"),
       "objects[0].components[0].onValue[0].arg", "out of range"},
  });
}

TEST_F(HostileData, EchoedDataStaysOnOneLine) {
  const std::string longKey(5000, 'k');
  ExpectRefused({
      {"newline in a key", Scene(R"({"name": "A", "bad\nkey": 1})"), "objects[0].bad\nkey", "unknown key \"bad\nkey\""},
      {"control character in a type", WithComponent(R"({"type": "Recorder\u0001\r"})"), "objects[0].components[0].type",
       "unknown component class"},
      {"a key 5000 long", Scene(R"({"name": "A", ")" + longKey + R"(": 1})"), "objects[0]." + longKey, "unknown key"},
      {"an asset path 300 long", Scene(R"({"name": "A", "prefab": "prefabs/)" + std::string(300, 'p') + R"(.json"})"),
       "objects[0].prefab", "missing asset file"},
      {"an asset path 2000 long", Scene(R"({"name": "A", "prefab": ")" + Repeat("p/", 1000) + R"("})"),
       "objects[0].prefab", "asset path longer than 1024 bytes"},
      {"NUL in an asset path", Scene(R"({"name": "A", "prefab": "prefabs/walker.json\u0000x"})"), "objects[0].prefab",
       "holds a control character"},
  });
  engine::LoadError e = LoadBad(Scene(R"({"name": "A", "bad\nkey\u001b": 1})"));
  // Here the doubled backslashes stand for visible escapes: the printed line shows \n and \x1B as
  // plain characters, in the path as well as in the problem.
  EXPECT_NE(std::string(e.what()).find("objects[0].bad\\nkey\\x1B: unknown key \"bad\\nkey\\x1B\""), std::string::npos)
      << e.what();
}

TEST(SafeText, EscapesControlCharactersAndBadBytesAndCutsInTheMiddle) {
  struct Case {
    std::string in;
    // Counts bytes of the input, not of the result: three bad bytes with a limit of 10 come out
    // uncut as 12 characters, and the three dots of a cut are extra as well.
    size_t max;
    std::string out;
  };
  // In the last case two thirds of 5 bytes would end inside the second two-byte character, so the
  // front part backs up to one whole character.
  std::vector<Case> cases = {
      {"plain", 10, "plain"},
      {"a\nb\tc\rd", 20, "a\\nb\\tc\\rd"},
      {"\x01\x7f", 10, "\\x01\\x7F"},
      {"caf\xc3\xa9", 10, "caf\xc3\xa9"},              // UTF-8 kept
      {"\xff\xc3(", 10, "\\xFF\\xC3("},                // not UTF-8
      {"\xed\xa0\x80", 10, "\\xED\\xA0\\x80"},         // a surrogate
      {"0123456789abcdefghij", 9, "012345...hij"},     // two thirds before, a third after
      {"\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9", 5, "\xc3\xa9...\xc3\xa9"},  // never inside a character
  };
  for (const auto& c : cases) EXPECT_EQ(engine::SafeText(c.in, c.max), c.out) << c.in;
}

TEST(LevelJson, FilesAboveTheSizeBoundAreRefusedUnread) {
  // Blanks alone are not valid JSON either, so getting the size error shows that the size is
  // checked before parsing.
  std::string big(limits::kMaxFileBytes + 1, ' ');
  try {
    engine::ParseLevelJson(big, "big.json");
    ADD_FAILURE() << "parsed";
  } catch (const engine::LoadError& e) {
    // An error about the whole file has an empty JSON path, which the line prints as "(root)".
    EXPECT_EQ(std::string(e.what()), "big.json: (root): larger than 64 MiB");
  }
  EXPECT_EQ(engine::ParseLevelJson(R"({"a": [1, 2.5, "x"]})", "ok.json"), engine::Json::parse(R"({"a": [1, 2.5, "x"]})"));
}

struct Ranged {
  int count = 0;
  float rate = 1;
  engine::Vec2 size;
  std::vector<float> steps;
  bool flag = false;
  // Range applies to the Field named just before it, and to each number that field holds: both
  // parts of size and every item of steps. The bounds are inclusive, so rate may be exactly 60.
  static void DescribeRecord(engine::RecordBuilder<Ranged>& b) {
    b.Field("count", &Ranged::count)
        .Range(0, 100)
        .Field("rate", &Ranged::rate)
        .Range(0.5, 60)
        .Field("size", &Ranged::size)
        .Range(0, 10)
        .Field("steps", &Ranged::steps)
        .Range(-1, 1)
        .Field("flag", &Ranged::flag);
  }
};

TEST(FieldRange, EveryNumberOfARangedFieldIsChecked) {
  auto w = MakeWorld();
  struct Case {
    const char* json;
    const char* path;  // empty when it loads
    const char* problem;
  };
  std::vector<Case> cases = {
      {R"({"count": 0, "rate": 60, "size": [10, 0], "steps": [-1, 1], "flag": true})", "", ""},
      {R"({"count": 101})", "count", "101 is out of range (0 to 100)"},
      {R"({"count": -1})", "count", "out of range"},
      {R"({"rate": 0.25})", "rate", "0.25 is out of range (0.5 to 60)"},
      {R"({"rate": 1e-45})", "rate", "out of range"},
      {R"({"size": [1, 11]})", "size[1]", "11 is out of range (0 to 10)"},
      {R"({"steps": [0, 0.5, 2]})", "steps[2]", "2 is out of range (-1 to 1)"},
      {R"({"count": 1e10})", "count", "out of range (-2147483648 to 2147483647)"},  // the type comes first
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    // A fresh record for each case, so no value carries over from the one before.
    Ranged r;
    engine::ReadContext ctx(*w, nullptr, "ranged.json");
    try {
      engine::Codec<Ranged>::Read(engine::Json::parse(c.json), r, ctx);
      // Reached only when Read did not throw, so a case that names a path fails here.
      EXPECT_STREQ(c.path, "");
    } catch (const engine::LoadError& e) {
      EXPECT_EQ(e.jsonPath(), c.path) << e.what();
      EXPECT_NE(e.problem().find(c.problem), std::string::npos) << e.what();
    }
  }
  // A range on a field without numbers is a mistake in the description, found at start.
  engine::RecordInfo info;
  engine::RecordBuilder<Ranged> b(info);
  // This throws std::logic_error rather than LoadError, because the fault lies in code and not in
  // a data file.
  EXPECT_THROW(b.Field("flag", &Ranged::flag).Range(0, 1), std::logic_error);
}

TEST(ProjectSettings, NumbersTheEngineDividesByAreInRange) {
  struct Case {
    const char* json;
    const char* path;
  };
  // Zero is not the only bad divisor: 1e-45 is still above zero as a float, yet dividing a frame
  // time by it overflows. So physicsStep needs a real lower bound, not just a test for zero.
  std::vector<Case> cases = {
      {R"({"gravity": [0, 1e39]})", "gravity[1]"},
      {R"({"gravity": [-5000, 0]})", "gravity[0]"},
      {R"({"gravity": [0, "down"]})", "gravity[1]"},
      {R"({"physicsStep": 0})", "physicsStep"},
      {R"({"physicsStep": 1e-45})", "physicsStep"},
      {R"({"physicsStep": 10})", "physicsStep"},
      {R"({"referenceResolution": [0, 720]})", "referenceResolution[0]"},
      {R"({"referenceResolution": [1280, 1e9]})", "referenceResolution[1]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    try {
      engine::Project::FromJson(engine::Json::parse(c.json), "project.json");
      ADD_FAILURE() << "accepted";
    } catch (const engine::LoadError& e) {
      EXPECT_EQ(e.jsonPath(), c.path) << e.what();
    }
  }
  // Ordinary settings must still pass. 0.016666668 is 1/60 written to float precision.
  engine::Project p = engine::Project::FromJson(
      engine::Json::parse(R"({"gravity": [0, -9.8], "physicsStep": 0.016666668, "referenceResolution": [1280, 720]})"),
      "project.json");
  EXPECT_FLOAT_EQ(p.physicsStep(), 1.0f / 60.0f);
}

}  // namespace
}  // namespace enginetest
