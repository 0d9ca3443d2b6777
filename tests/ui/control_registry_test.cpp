// The pad's registry of controls: locks by key reach every entry's button, a repeated key is
// dropped keeping the first entry, and the level data's marks hold from the start.

#include <gtest/gtest.h>

#include <string>

#include "level_ui_fixture.h"
#include "platform/input/button.h"
#include "ui/gui_game_control.h"

namespace ui_level_test {
namespace {

class ControlRegistry : public testing::Test {
 protected:
  bool Locked(const char* name) const {
    return ui.Object(std::string("/UI/Pad/") + name).GetComponent<engine::Button>()->locked();
  }
  GUIGameControl& pad() const { return *ui.Object("/UI/Pad").GetComponent<GUIGameControl>(); }

  LevelUi ui{"registry.json"};
};

TEST_F(ControlRegistry, StartsAsTheLevelDataMarks) {
  EXPECT_FALSE(Locked("A"));
  EXPECT_FALSE(Locked("B"));
  EXPECT_TRUE(Locked("C"));
}

TEST_F(ControlRegistry, LockByKeyReachesEveryEntryWithIt) {
  pad().LockUIControl(Enum::UIControl::Jump);
  EXPECT_TRUE(Locked("A"));
  EXPECT_TRUE(Locked("B"));
  pad().UnlockUIControl(Enum::UIControl::Attack);
  EXPECT_FALSE(Locked("C"));
  pad().UnlockUIControl(Enum::UIControl::Jump);
  EXPECT_FALSE(Locked("A"));
  EXPECT_FALSE(Locked("B"));
}

TEST_F(ControlRegistry, RepeatedKeysKeepTheFirstEntry) {
  EXPECT_TRUE(pad().ContainKey(Enum::UIControl::Jump));
  EXPECT_FALSE(pad().ContainKey(Enum::UIControl::HeroRed));
  pad().CheckListUIControl();
  ASSERT_EQ(pad().controls().size(), 2u);
  EXPECT_EQ(pad().controls()[0].key, Enum::UIControl::Jump);
  EXPECT_EQ(pad().controls()[0].value.get(), &ui.Object("/UI/Pad/A"));
  EXPECT_EQ(pad().controls()[1].key, Enum::UIControl::Attack);
}

}  // namespace
}  // namespace ui_level_test
