/*
 * Checks that rasters made ahead of time cover what a level or the menu then draws. Each drawing
 * test runs a preload, notes the texture cache's rasterisation count, plays some frames and
 * expects the same count afterwards. The remaining tests cover the cases where there is nothing to
 * preload and the factories give null.
 */
#include "platform/ui/raster_preload.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/game_setup.h"
#include "platform/core/world.h"
#include "platform/render/painter.h"
#include "platform/render/render_system.h"
#include "platform/store/key_value_store.h"

namespace engine::test {
namespace {

// The game's own data in a hidden window.
struct Game {
  Game() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    app::SetupOptions setup;
    setup.assets = HEROTRIO_ASSETS;
    setup.headless = false;
    world = app::CreateWorld(setup, KeyValueStore::Open(":memory:"));
    WindowOptions options;
    options.vsync = false;
    options.hidden = true;
    // The world takes ownership of the system; `render` only borrows it and must not be used once
    // the world is gone.
    render = world->AddSystem(std::make_unique<RenderSystem>(*world, options));
  }
  TextureCache& textures() { return render->painter().textures(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world->Tick(1.0f / 60.0f);
  }

  std::unique_ptr<World> world;
  RenderSystem* render = nullptr;
};

// After the preload, the first seconds of a level and the first showing of each of its
// dialogs draw from rasters made ahead: nothing is rasterised while they play.
TEST(RasterPreload, ALevelDrawsItsFirstFramesAndDialogsWithoutRasterising) {
  for (const char* scene : {"Level 1-1", "Level 1-2"}) {
    // A new game for each scene, so rasters held in memory for the first level cannot hide a gap
    // in the second one's list.
    Game game;
    std::unique_ptr<RasterPreload> preload = RasterPreload::ForScene(*game.world, scene);
    ASSERT_NE(preload, nullptr) << scene;
    EXPECT_GT(preload->total(), 0u);
    // Time-boxed steps add up to the whole list.
    int steps = 0;
    while (!preload->Step(0)) ++steps;
    // The loop counts only the steps that returned false; the last one returns true and is added
    // here. With three sprites the steps give false, false, true: `steps` is 2 and the total 3.
    EXPECT_EQ(steps + 1, static_cast<int>(preload->total())) << "one sprite a step at a zero budget";
    EXPECT_FLOAT_EQ(preload->progress(), 1);
    // Taken after the preload and before the scene loads, so that a raster missing from the list
    // shows up as a higher count.
    const int64_t before = game.textures().rasterisations();
    EXPECT_GT(before, 0);

    game.world->LoadSceneNow(scene);
    // 180 ticks of 1/60 s are three seconds of play.
    game.Frames(180);
    EXPECT_EQ(game.textures().rasterisations(), before) << scene << ": its first frames";
    for (const char* dialog : {"/UI/GUIDialogGamePause", "/UI/GUIDialogGameOver", "/UI/GUIDialogGameFinish",
                               "/UI/GUIShopGame"}) {
      GameObject* o = game.world->FindObject(dialog);
      ASSERT_NE(o, nullptr) << dialog;
      o->SetActive(true);
      game.Frames(30);
      EXPECT_EQ(game.textures().rasterisations(), before) << scene << ": " << dialog;
      // Closed again, with a tick to settle, so the next dialog is measured without this one on
      // screen.
      o->SetActive(false);
      game.Frames(1);
    }
  }
}

// The menu, open already: what shows comes first, the hidden boards after.
TEST(RasterPreload, TheOpenMenuShowsWithoutRasterising) {
  Game game;
  game.world->LoadSceneNow("Menu Game");
  std::unique_ptr<RasterPreload> preload = RasterPreload::ForOpenScenes(*game.world);
  ASSERT_NE(preload, nullptr);
  // Prepares just the part that is on screen; Finish below does the rest.
  preload->FinishShown();
  EXPECT_FALSE(preload->done()) << "hidden boards are left for later";
  const int64_t before = game.textures().rasterisations();
  game.Frames(3);
  EXPECT_EQ(game.textures().rasterisations(), before);
  preload->Finish();
  EXPECT_TRUE(preload->done());
}

// The test adds no RenderSystem to this world, and both factories answer null for it.
TEST(RasterPreload, NothingToDoWithoutAWindow) {
  app::SetupOptions setup;
  setup.assets = HEROTRIO_ASSETS;
  auto world = app::CreateWorld(setup, KeyValueStore::Open(":memory:"));
  EXPECT_EQ(RasterPreload::ForScene(*world, "Level 1-1"), nullptr);
  EXPECT_EQ(RasterPreload::ForOpenScenes(*world), nullptr);
}

TEST(RasterPreload, AnUnknownSceneHasNothingToPrepare) {
  Game game;
  EXPECT_EQ(RasterPreload::ForScene(*game.world, "No Such Level"), nullptr);
}

}  // namespace
}  // namespace engine::test
