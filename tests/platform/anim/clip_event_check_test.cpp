// The game refuses a controller whose clip event names no operation of the hero: the headless
// runner stops with one line naming the controller file and the event's JSON path.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string Slurp(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The shipped assets, with one string of one file replaced.
fs::path AssetsWith(const std::string& file, const std::string& from, const std::string& to) {
  const fs::path root = fs::path(::testing::TempDir()) / "clip_event_assets";
  fs::remove_all(root);
  fs::copy(HEROTRIO_ASSETS, root, fs::copy_options::recursive);
  std::string text = Slurp(root / file);
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  std::ofstream(root / file) << text;
  return root;
}

TEST(ClipEventCheck, MisspeltHeroJumpStopsTheHeadlessRunner) {
  // The red hero's operation really is spelt CharacerJump; the "corrected" name exists nowhere.
  const fs::path assets = AssetsWith("anim/hero_red.json", "\"CharacerJump\"", "\"CharacterJump\"");
  const fs::path err = fs::path(::testing::TempDir()) / "clip_event_stderr.txt";
  const std::string cmd = std::string("'") + HEROTRIO_BINARY + "' --headless --scene 'Level 1-1' --frames 1 --assets '" +
                          assets.string() + "' 2>'" + err.string() + "' >/dev/null";
  const int raw = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(raw));
  EXPECT_EQ(WEXITSTATUS(raw), 2);
  const std::string line = Slurp(err);
  EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << line;
  EXPECT_NE(line.find("anim/hero_red.json: states."), std::string::npos) << line;
  EXPECT_NE(line.find(".clip.events[0].method: no operation \"CharacterJump\" on /PlayerManager/HeroRed"),
            std::string::npos)
      << line;
  fs::remove_all(assets);
}

}  // namespace
