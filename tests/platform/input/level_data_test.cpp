// A button set up by level data.

#include <gtest/gtest.h>

#include "platform/core/read_context.h"
#include "platform/core/scene_builder.h"
#include "platform/input/input_types.h"
#include "ui_fixture.h"

namespace engine::test {
namespace {

// Follows the button from scene file to dump: the Recorder hears through calls bound by method
// name in buttons.json, and the dump at the end reads the loaded fields back out.
TEST(ButtonLevelData, FieldsAndBoundCallsComeFromTheScene) {
  World world(Project(), Assets(HEROTRIO_TEST_DATA));
  RegisterInputTypes(world.types());
  world.types().Add<Canvas>();
  world.types().Add<RectTransform>();
  world.types().Add<Image>();
  world.types().Add<Recorder>();
  auto* input = world.AddSystem(std::make_unique<InputSystem>(world));
  world.LoadSceneFileNow("buttons.json");
  GameObject* jump = world.FindObject("/Canvas/Jump");
  ASSERT_NE(jump, nullptr);
  std::vector<std::string> log;
  jump->GetComponent<Recorder>()->log = &log;

  // A tap inside the padding, then the second listed key.
  SDL_Event e{};
  // One event serves both halves of the tap with just its type changed, so the lift lands where
  // the finger went down. Touch y counts from the top, so 0.9 is 72 units above the bottom of a
  // canvas 720 high.
  e.type = SDL_FINGERDOWN;
  e.tfinger.x = 1105.0f / 1280.0f;
  e.tfinger.y = 0.9f;
  input->HandleSdlEvent(e);
  e.type = SDL_FINGERUP;
  input->HandleSdlEvent(e);
  EXPECT_TRUE(input->ScriptTap("jump"));
  input->ScriptKeyDown("W");
  input->ScriptKeyUp("W");
  // A single tick applies all that was sent, in order: finger, script tap, W key. Each gives a
  // full enter, exit and press.
  world.Tick(1.0f / 60.0f);
  std::string heard;
  for (const std::string& l : log) heard += l + " ";
  EXPECT_EQ(heard, "Jump+ Jump- Jump! Jump+ Jump- Jump! Jump+ Jump- Jump! ");

  const Json dumped = WriteComponent(*jump->GetComponent<Button>(), WriteContext(WriteContext::Mode::Dump));
  EXPECT_EQ(dumped["control"], "jump");
  EXPECT_EQ(dumped["keys"], Json::array({"Space", "W"}));
  EXPECT_EQ(dumped["padButtons"], Json::array({"a"}));
  EXPECT_EQ(dumped["hitPadding"], 10);
  EXPECT_EQ(dumped["onClick"].size(), 1u);
}

}  // namespace
}  // namespace engine::test
