/*
 * Runs the real game binary without a window and judges it from outside, by its exit status, its
 * stderr and the files it leaves. Each test builds a command line, starts the game through the
 * shell and waits for it to end, then reads the JSON dump, the trace with one JSON object a line,
 * or the store. Tests share nothing in memory, only a temporary folder, so file names must not
 * clash between runs whose results are compared.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <algorithm>
#include <filesystem>
#include <set>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

#include "platform/core/json.h"
#include "support/game_run.h"

namespace {

using gametest::Quote;
using gametest::Slurp;
using gametest::Tmp;

// The status stays -1 unless the command ended by exiting.
struct RunResult {
  int status = -1;
  std::string err;
};

// The arguments go to a shell as they are, so callers must quote anything holding spaces. Stderr
// goes through a file because std::system returns only a status; each run overwrites that file, so
// it is read back before returning.
RunResult RunGame(const std::string& args) {
  std::string errFile = Tmp("stderr.txt");
  std::string cmd = std::string(HEROTRIO_BINARY) + " --headless --assets " + Quote(HEROTRIO_ASSETS) + " " + args +
                    " 2>" + Quote(errFile) + " >/dev/null";
  int raw = std::system(cmd.c_str());
  RunResult r;
  // The raw value is a wait status and not the exit code; WEXITSTATUS has a meaning only when
  // WIFEXITED is true.
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::ifstream in(errFile);
  std::stringstream ss;
  ss << in.rdbuf();
  r.err = ss.str();
  return r;
}



const std::string kScene = std::string("--scene-file ") + Quote(HEROTRIO_TEST_DATA "/falling.json");

// Both runs differ only in their output files, and the comparison is byte for byte, so even a
// change in key order or number format between runs fails. The ASSERTs keep files of a failed run
// from being compared.
TEST(HeadlessRunner, SameSceneScriptAndSeedGiveIdenticalDumpAndTrace) {
  std::string common = kScene + " --seconds 3 --seed 4 --input " + Quote(HEROTRIO_TEST_DATA "/script.txt");
  ASSERT_EQ(RunGame(common + " --dump " + Tmp("d1.json") + " --trace " + Tmp("t1.jsonl")).status, 0);
  ASSERT_EQ(RunGame(common + " --dump " + Tmp("d2.json") + " --trace " + Tmp("t2.jsonl")).status, 0);
  EXPECT_EQ(Slurp(Tmp("d1.json")), Slurp(Tmp("d2.json")));
  EXPECT_EQ(Slurp(Tmp("t1.jsonl")), Slurp(Tmp("t2.jsonl")));
}

// A whole level with its heroes, bullets, animations and screens, twice.
TEST(HeadlessRunner, ALevelPlayedTwiceByItsSolutionGivesTheSameBytes) {
  // The shell needs the single quotes because the scene name holds a space.
  std::string common = std::string("--scene 'Level 1-1' --seconds 25 --seed 9 --input ") +
                       Quote(std::string(HEROTRIO_ASSETS) + "/solutions/Level 1-1.txt");
  ASSERT_EQ(RunGame(common + " --dump " + Tmp("l1.json") + " --trace " + Tmp("l1.jsonl")).status, 0);
  ASSERT_EQ(RunGame(common + " --dump " + Tmp("l2.json") + " --trace " + Tmp("l2.jsonl")).status, 0);
  EXPECT_EQ(Slurp(Tmp("l1.json")), Slurp(Tmp("l2.json")));
  EXPECT_EQ(Slurp(Tmp("l1.jsonl")), Slurp(Tmp("l2.jsonl")));
  // Two empty traces would also be equal; the size shows that something was recorded.
  EXPECT_GT(Slurp(Tmp("l1.jsonl")).size(), 1000u);
}

// Settings given on the command line must show up in the dumped store as numbers; 0.5 is exact in
// binary, so plain equality works.
TEST(HeadlessRunner, DumpShowsObjectsBodiesAndStore) {
  ASSERT_EQ(RunGame(kScene + " --frames 120 --store-set gold=25 --store-set volumeBG=0.5 --dump " + Tmp("d.json")).status, 0);
  engine::Json d = engine::Json::parse(Slurp(Tmp("d.json")));
  EXPECT_EQ(d["frame"], 120);
  EXPECT_EQ(d["scene"], "Falling");
  EXPECT_EQ(d["store"]["gold"], 25);
  EXPECT_EQ(d["store"]["volumeBG"], 0.5);
  // Objects are found by path, so the test does not depend on their order in the dump.
  const engine::Json* crate = nullptr;
  for (const auto& o : d["objects"]) {
    if (o["path"] == "/Crate") crate = &o;
  }
  ASSERT_NE(crate, nullptr);
  EXPECT_EQ((*crate)["layer"], "Box");
  EXPECT_LT((*crate)["position"][1].get<double>(), 3.0);  // it fell
  EXPECT_GT((*crate)["position"][1].get<double>(), -0.6);  // onto the ground
  EXPECT_TRUE(crate->contains("velocity"));
  EXPECT_EQ((*crate)["components"][0]["type"], "Rigidbody2D");
}

// Each line must parse on its own and carry a "kind", since a line that does not throws and fails
// the test.
TEST(HeadlessRunner, TraceHasInputLogAndSceneLines) {
  ASSERT_EQ(RunGame(kScene + " --seconds 2 --input " + Quote(HEROTRIO_TEST_DATA "/script.txt") + " --trace " +
                Tmp("t.jsonl"))
                .status,
            0);
  std::istringstream lines(Slurp(Tmp("t.jsonl")));
  std::string line;
  std::set<std::string> kinds;
  bool sawTap = false;
  while (std::getline(lines, line)) {
    engine::Json j = engine::Json::parse(line);
    kinds.insert(j["kind"].get<std::string>());
    if (j["kind"] == "input" && j["command"] == "tap jump") {
      sawTap = true;
      EXPECT_EQ(j["frame"], 30);
    }
  }
  EXPECT_TRUE(sawTap);
  EXPECT_TRUE(kinds.count("scene"));
  EXPECT_TRUE(kinds.count("log"));  // the tap on a missing control warns
}

// The time goes between the file's stem and its extension: da.json at 0.5 becomes da.0.5.json. At
// 60 frames a second, 0.5 s is frame 30.
TEST(HeadlessRunner, DumpAtWritesOneFileATime) {
  ASSERT_EQ(RunGame(kScene + " --seconds 2 --dump " + Tmp("da.json") + " --dump-at 0.5,1.5").status, 0);
  EXPECT_TRUE(std::filesystem::exists(Tmp("da.0.5.json")));
  EXPECT_TRUE(std::filesystem::exists(Tmp("da.1.5.json")));
  engine::Json early = engine::Json::parse(Slurp(Tmp("da.0.5.json")));
  EXPECT_EQ(early["frame"], 30);
}

TEST(HeadlessRunner, StoreFileIsKeptAndReused) {
  std::string store = Tmp("kept.sqlite");
  // A store left by an earlier test run could already hold City_2 and hide a failure.
  std::filesystem::remove(store);
  ASSERT_EQ(RunGame(kScene + " --frames 2 --store " + store + " --store-set City_2=1").status, 0);
  // This run sets nothing, so the value in its dump can only come from the file the first run
  // wrote.
  ASSERT_EQ(RunGame(kScene + " --frames 2 --store " + store + " --dump " + Tmp("ds.json")).status, 0);
  EXPECT_EQ(engine::Json::parse(Slurp(Tmp("ds.json")))["store"]["City_2"], 1);
}

struct BadInput {
  const char* what;
  const char* file;     // written to a temp file
  const char* content;
  // True passes the file as the input script of the good scene; false makes it the scene itself.
  bool asScript;
  const char* expected;
};

// The script case expects only the end of the path, "bad_script.txt", because the temporary folder
// before it varies.
TEST(HeadlessRunner, BadLevelDataOrScriptExitsTwoWithOneLine) {
  std::vector<BadInput> cases = {
      {"malformed scene", "bad_scene.json", "{\"objects\": [", false, "malformed JSON"},
      {"unknown class", "bad_class.json", R"({"objects": [{"name": "A", "components": [{"type": "Hovercraft"}]}]})",
       false, "objects[0].components[0].type: unknown component class \"Hovercraft\""},
      {"wrong field type", "bad_field.json",
       R"({"objects": [{"name": "A", "components": [{"type": "BoxCollider2D", "size": 3}]}]})", false,
       "objects[0].components[0].size: expected a list of 2 numbers"},
      {"bad script", "bad_script.txt", "0.0 hold right\n1.0 jump\n", true, "bad_script.txt: line 2: unknown command"},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.what);
    std::string path = Tmp(tc.file);
    // The temporary stream closes at the semicolon, so the game finds the whole file.
    std::ofstream(path) << tc.content;
    RunResult r = tc.asScript ? RunGame(kScene + " --frames 1 --input " + path)
                              : RunGame("--scene-file " + path + " --frames 1");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(tc.expected), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
}

// The message must repeat the requested name, so a typing mistake can be seen.
TEST(HeadlessRunner, UnknownSceneNameExitsTwo) {
  RunResult r = RunGame("--scene 'No Such Level' --frames 1");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("No Such Level"), std::string::npos);
}

}  // namespace
